/*
 * Declares the two-byte VOX settings section at 0x117, which keeps the default Section behaviour.
 */
#pragma once
// VOX settings (0x117-0x118).

#include "core/Record.h"

namespace mq {

class VoxData : public Section {
public:
    static constexpr uint16_t kAddress = 0x117;
    static constexpr size_t kSize = 2;

    VoxData();
    void setDefaults() override;
};

}  // namespace mq
