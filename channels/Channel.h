#pragma once
// A channel: frequencies, tones, power and options (20-byte records from 0x580, linked as a ring).

#include "core/Record.h"

namespace mq {

class ChannelBook;

class Channel : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x580;
    static constexpr size_t kSize = 20;
    static constexpr size_t kMaxCount = 16;

    explicit Channel(ChannelBook& book);
    const char* className() const override { return "Channel"; }

private:
    ChannelBook& book_;
};

}  // namespace mq
