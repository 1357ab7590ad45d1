#pragma once
// A scan list: member, priority and designated channels (32-byte records from 0x210).

#include "core/Record.h"

namespace mq {

class ChannelBook;

class ScanList : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x210;
    static constexpr size_t kSize = 32;
    static constexpr size_t kMaxCount = 2;

    explicit ScanList(ChannelBook& book);
    const char* className() const override { return "ScanList"; }

private:
    ChannelBook& book_;
};

}  // namespace mq
