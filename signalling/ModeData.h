/*
 * Declares the two-byte operating-mode section at 0x127, which keeps the default Section
 * behaviour.
 */
#pragma once
// Operating modes (0x127-0x128).

#include "core/Record.h"

namespace mq {

class ModeData : public Section {
public:
    static constexpr uint16_t kAddress = 0x127;
    static constexpr size_t kSize = 2;

    ModeData();
    void setDefaults() override;
};

}  // namespace mq
