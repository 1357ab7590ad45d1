/*
 * Declares the 14-byte volume settings section at 0x083, which keeps the default Section
 * behaviour.
 */
#pragma once
// Volume settings (0x083-0x090).

#include "core/Record.h"

namespace mq {

class VolumeData : public Section {
public:
    static constexpr uint16_t kAddress = 0x083;
    static constexpr size_t kSize = 14;

    VolumeData();
    void setDefaults() override;
};

}  // namespace mq
