#pragma once
// Miscellaneous radio-wide settings (0x119-0x126): squelch level, battery save, LEDs, beeps.

#include <array>
#include <vector>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class MiscData : public Section, public CKNVViewProc {
public:
    static constexpr uint16_t kAddress = 0x119;
    static constexpr size_t kSize = 14;

    static constexpr Field kSquelchLevel = u8("carrierSquelchLevel", 0, 5);
    static constexpr Field kBatterySaveDelay = u8("batterySaveDelay", 5);        // per radio type
    static constexpr Field kBatterySaveMode = bits("batterySaveMode", 6, 0, 2);  // per radio type
    static constexpr Field kTailRevert = bits("ctcssTailRevert", 6, 2, 1, 1);
    static constexpr Field kUnused6 = bits("unused", 6, 3, 1, 0);
    static constexpr Field kPowerLed = bits("powerLed", 6, 4, 1);  // per radio type
    static constexpr Field kScanLed = bits("scanLed", 6, 5, 1, 1);
    static constexpr Field kChannelPlay = bits("channelPlay", 6, 6, 1, 0);
    static constexpr Field kChannelChangeBeep = bits("channelChangeBeep", 6, 7, 1, 0);
    // Where radios with older firmware keep the battery save delay (adapted before a write).
    static constexpr Field kOldBatterySaveDelay = u8("batterySaveDelayOldFirmware", 7);
    static constexpr Field kByte8 = u8("reserved8", 8, 10);
    static constexpr std::array<Field, 11> kLayout{kSquelchLevel,
                                                   kBatterySaveDelay,
                                                   kBatterySaveMode,
                                                   kTailRevert,
                                                   kUnused6,
                                                   kPowerLed,
                                                   kScanLed,
                                                   kChannelPlay,
                                                   kChannelChangeBeep,
                                                   kOldBatterySaveDelay,
                                                   kByte8};

    static constexpr std::array<ControlField, 8> kControls{
        listControl(TextId::SquelchLevels, kSquelchLevel, TextId::SquelchLevelsNarrow),
        listControl(TextId::CtcssTailRevertOptions, kTailRevert),
        listControl(TextId::BatterySaveModes, kBatterySaveMode),
        listControl(TextId::BatterySaveDelays, kBatterySaveDelay),
        checkControl(TextId::PowerLed, kPowerLed),
        checkControl(TextId::ScanLed, kScanLed),
        checkControl(TextId::ChannelPlay, kChannelPlay),
        checkControl(TextId::ChannelChangeBeep, kChannelChangeBeep)};

    MiscData();
    void setDefaults() override;
    const char* className() const override { return "MiscData"; }

    // The battery save mode choices: the narrow-grid radio types lack the entry at position 2.
    static std::vector<ListItem> batterySaveModeChoices();
    // The channel change beep is shown (and printed) for radio type 310 only.
    static bool showsChannelChangeBeep();
    // Battery save mode can be chosen only while a battery save delay is set.
    bool batterySaveModeEnabled() const { return getField(bytes(), kBatterySaveDelay) != 0; }

    void load(TextForm& form) const { loadControls(bytes(), kControls, form); }
    void store(const TextForm& form) { storeControls(bytes(), kControls, form); }
};

}  // namespace mq
