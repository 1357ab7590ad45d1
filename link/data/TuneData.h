#pragma once
// Alignment (tuning) values and base-band registers (0x340-0x3FF).

#include "core/Record.h"

namespace mq {

class TuneData : public Section {
public:
    static constexpr uint16_t kAddress = 0x340;
    static constexpr size_t kSize = 192;

    TuneData();
    void setDefaults() override;
};

}  // namespace mq
