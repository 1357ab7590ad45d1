#pragma once
// A personality: receive and transmit options shared by channels (8-byte records from 0x130).

#include "core/Record.h"

namespace mq {

class ChannelBook;

class Personality : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x130;
    static constexpr size_t kSize = 8;
    static constexpr size_t kMaxCount = 16;

    explicit Personality(ChannelBook& book);
    const char* className() const override { return "Personality"; }

private:
    ChannelBook& book_;
};

}  // namespace mq
