#pragma once
// Test frequencies used by the service functions (0x270-0x337).

#include "core/Record.h"

namespace mq {

class TestFreqData : public Section {
public:
    static constexpr uint16_t kAddress = 0x270;
    static constexpr size_t kSize = 200;

    TestFreqData();
    void setDefaults() override;
};

}  // namespace mq
