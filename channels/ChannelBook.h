#pragma once
// The channel, personality and scan lists of the image. Records of these lists refer to
// each other (a channel to its personality, a scan list to its member channels), so each
// element is created with the book it lives in.

#include "channels/Channel.h"
#include "channels/Personality.h"
#include "channels/ScanList.h"
#include "core/Record.h"

namespace mq {

using ChannelList = RecordList<Channel>;
using PersonalityList = RecordList<Personality>;
using ScanListList = RecordList<ScanList>;

class ChannelBook {
public:
    ChannelBook();
    ChannelBook(const ChannelBook&) = delete;
    ChannelBook& operator=(const ChannelBook&) = delete;

    ChannelList& channels() { return channels_; }
    PersonalityList& personalities() { return personalities_; }
    ScanListList& scanLists() { return scanLists_; }
    const ChannelList& channels() const { return channels_; }
    const PersonalityList& personalities() const { return personalities_; }
    const ScanListList& scanLists() const { return scanLists_; }

private:
    ChannelList channels_;
    PersonalityList personalities_;
    ScanListList scanLists_;
};

}  // namespace mq
