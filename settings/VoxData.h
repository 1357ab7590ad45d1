#pragma once
// VOX settings (0x117-0x118).

#include <array>

#include "core/ControlFields.h"
#include "core/ImageChange.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class VoxData : public Section {
public:
    static constexpr uint16_t kAddress = 0x117;
    static constexpr size_t kSize = 2;

    static constexpr Field kInhibitOnReceive = bits("inhibitOnReceive", 0, 0, 1, 1);
    static constexpr Field kGainLevel = bits("gainLevel", 0, 1, 3);  // per radio type; 0 = off
    static constexpr Field kProceedTone = bits("proceedTone", 0, 4, 1, 1);
    static constexpr Field kDelay = u8("delayTime", 1, 15);
    static constexpr std::array<Field, 4> kLayout{kInhibitOnReceive, kGainLevel, kProceedTone,
                                                  kDelay};

    static constexpr std::array<ControlField, 4> kControls{
        checkControl(TextId::VoxInhibitOnReceive, kInhibitOnReceive),
        listControl(TextId::VoxGainLevels, kGainLevel, TextId::VoxGainLevelsNarrow),
        checkControl(TextId::VoxProceedTone, kProceedTone), listControl(TextId::VoxDelays, kDelay)};

    VoxData();
    void setDefaults() override;

    int gainLevel() const { return static_cast<int>(getField(bytes(), kGainLevel)); }
    // The notice a gain change sends (kind 1140, the level as key). Announce it with the
    // validate-each pass on: that is how the key section hears of it.
    ImageChange gainChange() const {
        return ImageChange::ofKind(ChangeKind::VoxGainChanged, gainLevel());
    }

    void load(TextForm& form) const { loadControls(bytes(), kControls, form); }
    void store(const TextForm& form) { storeControls(bytes(), kControls, form); }
};

}  // namespace mq
