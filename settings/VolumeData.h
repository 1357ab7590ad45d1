/*
 * Maps a fixed-size section of the image onto one-byte fields and binds each field to a list
 * control by its text id. kLayout feeds the defaults and the compile-time size check in the source
 * file. kControls feeds load and store, which copy values between the section's bytes and a
 * TextForm. The layout names only offsets 0 to 8 of the 14 bytes, so the last five bytes belong to
 * no field here.
 */
#pragma once
// Volume settings (0x083-0x090): nine tone volumes, each the code of its own list.

#include <array>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class VolumeData : public Section {
public:
    static constexpr uint16_t kAddress = 0x083;
    static constexpr size_t kSize = 14;

    static constexpr Field kMin = u8("minVolume", 0, 1);
    static constexpr Field kMax = u8("maxVolume", 1, 127);
    static constexpr Field kAlertTone = u8("alertToneVolume", 2, 255);
    static constexpr Field kAlarm = u8("emergencyAlarmVolume", 3, 127);
    static constexpr Field kPowerOnTone = u8("powerOnToneVolume", 4, 15);
    static constexpr Field kKeyTone = u8("keyToneVolume", 5, 15);
    static constexpr Field kSideTone = u8("sideToneVolume", 6, 15);
    static constexpr Field kWarningTone = u8("warningToneVolume", 7, 15);
    static constexpr Field kLoneWorkerTone = u8("loneWorkerToneVolume", 8, 15);
    // A field left out of kLayout is not defaulted and not checked against kSize. A field left out
    // of kControls is defaulted but never reaches the form.
    static constexpr std::array<Field, 9> kLayout{kMin,      kMax,         kAlertTone,
                                                  kAlarm,    kPowerOnTone, kKeyTone,
                                                  kSideTone, kWarningTone, kLoneWorkerTone};

    // One list control per layout field, in the same order, each named by the text id of its
    // choices.
    static constexpr std::array<ControlField, 9> kControls{
        listControl(TextId::MinVolumes, kMin),
        listControl(TextId::MaxVolumes, kMax),
        listControl(TextId::AlertToneVolumes, kAlertTone),
        listControl(TextId::AlarmVolumes, kAlarm),
        listControl(TextId::PowerOnToneVolumes, kPowerOnTone),
        listControl(TextId::KeyToneVolumes, kKeyTone),
        listControl(TextId::SideToneVolumes, kSideTone),
        listControl(TextId::WarningToneVolumes, kWarningTone),
        listControl(TextId::LoneWorkerToneVolumes, kLoneWorkerTone)};

    VolumeData();
    void setDefaults() override;

    // Both directions go through the same control table, so a store writes back exactly the fields
    // a load filled.
    void load(TextForm& form) const { loadControls(bytes(), kControls, form); }
    void store(const TextForm& form) { storeControls(bytes(), kControls, form); }
};

}  // namespace mq
