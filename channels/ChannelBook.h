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

    // Channel numbers as records store them (1-based, 255 = none) and channel ids as the
    // decoded records hold them (0 = none). Only valid (non-empty) channels resolve.
    static constexpr uint8_t kNoChannel = 255;
    int channelIdOfNumber(unsigned number) const;
    uint8_t numberOfChannelId(int id) const;
    // The valid personality with an id, or nullptr.
    const Personality* validPersonality(int id) const;

    // Removes a channel or personality (refused, with false, while only one remains or for
    // a position outside the list). The removed element withdraws its log entries first;
    // the records that refer to the renumbered list follow it: scan lists rewrite their
    // channel numbers, channels their personality index. References to the removed
    // element stay broken, so that the validation pass reports them.
    bool removeChannel(size_t index);
    bool removePersonality(size_t index);

private:
    ChannelList channels_;
    PersonalityList personalities_;
    ScanListList scanLists_;
};

}  // namespace mq
