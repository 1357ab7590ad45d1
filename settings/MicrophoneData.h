#pragma once
// Microphone settings (0x111-0x116): the internal and external microphone gains.

#include <array>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class MicrophoneData : public Section {
public:
    static constexpr uint16_t kAddress = 0x111;
    static constexpr size_t kSize = 6;

    static constexpr Field kInternalGain = u16("internalGain", 0, 4);
    static constexpr Field kExternalGain = u16("externalGain", 2, 4);
    static constexpr std::array<Field, 2> kLayout{kInternalGain, kExternalGain};

    static constexpr std::array<ControlField, 2> kControls{
        listControl(TextId::MicGainsInternal, kInternalGain),
        listControl(TextId::MicGainsExternal, kExternalGain)};

    MicrophoneData();
    // Sets the two gains; bytes 4-5 have no default and keep what they hold.
    void setDefaults() override;

    void load(TextForm& form) const { loadControls(bytes(), kControls, form); }
    void store(const TextForm& form) { storeControls(bytes(), kControls, form); }
};

}  // namespace mq
