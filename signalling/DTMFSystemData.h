#pragma once
// A DTMF system: the radio's DTMF identity and timing (16-byte records from 0x1B0; the
// radio holds one).

#include "core/Record.h"

namespace mq {

class DTMFSystemData : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x1B0;
    static constexpr size_t kSize = 16;
    static constexpr size_t kMaxCount = 1;

    DTMFSystemData();
    const char* className() const override { return "DTMFSystemData"; }
};

using DTMFSystemList = RecordList<DTMFSystemData>;

}  // namespace mq
