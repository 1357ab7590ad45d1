/*
 * Declares the six-byte microphone settings section at 0x111, which keeps the default Section
 * behaviour.
 */
#pragma once
// Microphone settings (0x111-0x116).

#include "core/Record.h"

namespace mq {

class MicrophoneData : public Section {
public:
    static constexpr uint16_t kAddress = 0x111;
    static constexpr size_t kSize = 6;

    MicrophoneData();
    void setDefaults() override;
};

}  // namespace mq
