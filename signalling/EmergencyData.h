#pragma once
// Emergency settings (0x250-0x26F). Refers to a channel (the revert channel) and, for the
// emergency identity, to a DTMF system; both references are held as record ids, so a
// deleted record leaves a reference that no longer resolves rather than a dangling one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "channels/ChannelBook.h"
#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"
#include "signalling/DTMFSystemData.h"

namespace mq {

class EmergencyData : public Section, public CKNVViewProc {
public:
    static constexpr uint16_t kAddress = 0x250;
    static constexpr size_t kSize = 32;

    // Emergency ID types (byte 3 bits 0-2); any other value sends no ID.
    static constexpr int kIdDtmf = 2;      // up to four DTMF digits, one per byte
    static constexpr int kIdFourHex = 3;   // a 16-bit value shown as four hexadecimal digits
    static constexpr int kIdSixDigit = 4;  // a nibble and a 16-bit value, six digits

    static constexpr int kRevertControl = 7310;
    static constexpr int kSystemControl = 7318;
    static constexpr int kIdControl = 7320;
    // Keys of the invalid-entry log entries this record makes.
    static constexpr int64_t kRevertLogKey = 0x10000 + TextId::EmergencyRevertLabel;
    static constexpr int64_t kSystemLogKey = 0x10000 + TextId::EmergencySystemLabel;

    // Record layout.
    static constexpr Field kLongPress = u8("longPressDuration", 0, 10);
    static constexpr Field kRevertChannel = u8("revertChannel", 1, 0);
    static constexpr Field kPowerSwitch = bits("powerSwitchEnable", 2, 0, 1, 0);
    static constexpr Field kSecret = bits("secretEnable", 2, 1, 1, 0);
    static constexpr Field kSendMode = bits("sendMode", 2, 2, 1, 0);
    static constexpr Field kIdType = bits("idType", 3, 0, 3, kIdDtmf);
    static constexpr Field kSystem = bits("signallingSystem", 3, 3, 2, 0);
    static constexpr Field kIdData = u32("idData", 4, 0x03020100);
    static constexpr Field kIdDataHigh = mq::bytes("idDataHigh", 8, 4);
    static constexpr Field kIdFourHexValue = overlay(u16("idFourHex", 4));
    static constexpr Field kIdSixHigh = overlay(bits("idSixDigitHigh", 4, 0, 4));
    static constexpr Field kIdSixLow = overlay(u16("idSixDigitLow", 5));
    static constexpr Field kIdLength = u8("idLength", 12, 4);
    static constexpr Field kImpoliteTimes = u8("impoliteSendTimes", 13, 10);
    static constexpr Field kPoliteTimes = u8("politeSendTimes", 14, 10);
    static constexpr Field kAlarmMode = bits("alarmMode", 15, 0, 2, 0);
    static constexpr Field kAlarmCyclesMode = bits("alarmCyclesMode", 15, 2, 2, 2);
    static constexpr Field kAlarmCycles = u8("alarmCycles", 16, 10);
    static constexpr Field kAlarmDuration = u8("alarmDuration", 17, 10);
    static constexpr Field kVoiceCyclesMode = bits("voiceCyclesMode", 18, 0, 2, 2);
    static constexpr Field kVoiceCycles = u8("voiceCycles", 19, 10);
    static constexpr Field kSquelchMode = bits("squelchMode", 20, 0, 2, 1);
    static constexpr Field kBackgroundTone = bits("backgroundToneDuringTx", 20, 2, 1, 1);
    static constexpr Field kTxDuration = u8("txDuration", 21, 20);
    static constexpr Field kRxDuration = u8("rxDuration", 22, 20);
    static constexpr Field kReserved = mq::bytes("reserved", 23, 9);
    static constexpr std::array<Field, 26> kLayout{
        kLongPress,   kRevertChannel,   kPowerSwitch,    kSecret,        kSendMode,
        kIdType,      kSystem,          kIdData,         kIdDataHigh,    kIdFourHexValue,
        kIdSixHigh,   kIdSixLow,        kIdLength,       kImpoliteTimes, kPoliteTimes,
        kAlarmMode,   kAlarmCyclesMode, kAlarmCycles,    kAlarmDuration, kVoiceCyclesMode,
        kVoiceCycles, kSquelchMode,     kBackgroundTone, kTxDuration,    kRxDuration,
        kReserved};

    // Controls that map straight onto a field (lists by code, numeric edits by the value
    // range of their language entry, check boxes). The revert channel list, the signalling
    // system list and the ID edit have rules of their own.
    static constexpr std::array<ControlField, 17> kControls{
        editControl(TextId::EmergencyLongPress, kLongPress),
        checkControl(TextId::EmergencyPowerSwitch, kPowerSwitch),
        checkControl(TextId::EmergencySecret, kSecret),
        listControl(TextId::EmergencySendModes, kSendMode),
        listControl(TextId::EmergencyIdTypes, kIdType),
        listControl(TextId::EmergencyImpoliteTimes, kImpoliteTimes),
        listControl(TextId::EmergencyPoliteTimes, kPoliteTimes),
        listControl(TextId::EmergencyAlarmModes, kAlarmMode),
        listControl(TextId::EmergencyAlarmCyclesModes, kAlarmCyclesMode),
        editControl(TextId::EmergencyAlarmCycles, kAlarmCycles),
        editControl(TextId::EmergencyAlarmDuration, kAlarmDuration),
        listControl(TextId::EmergencyVoiceCyclesModes, kVoiceCyclesMode),
        editControl(TextId::EmergencyVoiceCycles, kVoiceCycles),
        listControl(TextId::EmergencySquelchModes, kSquelchMode),
        checkControl(TextId::EmergencyBackgroundTone, kBackgroundTone),
        editControl(TextId::EmergencyTxDuration, kTxDuration),
        editControl(TextId::EmergencyRxDuration, kRxDuration)};

    explicit EmergencyData(ChannelBook& book);
    void setDefaults() override;
    const char* className() const override { return "EmergencyData"; }

    // The DTMF systems the signalling system reference is resolved in (the image's list).
    void attachDtmfSystems(const DTMFSystemList* systems) { systems_ = systems; }

    // Resolves the revert channel (byte 1 = channel number n: channel n when it is in use)
    // and, for ID type 3, the signalling system (byte 3 bits 3-4: its position).
    void afterLoad() override;
    // On the validation pass (kind 5): a revert channel or signalling system that is no
    // longer an in-use record of its list is logged.
    void validate(const ImageChange& context) override;
    void withdraw() override;

    int revertChannelId() const { return revertChannelId_; }  // 0: none
    int signallingSystemId() const { return systemId_; }      // 0: none
    int idType() const { return static_cast<int>(getField(bytes(), kIdType)); }

    // The revert channel list: the first entry (text 7310, no channel), then every channel
    // in use, shown by its number in the channel list.
    struct RevertChoice {
        std::string text;
        int channelId = 0;  // 0: the first entry
        bool operator==(const RevertChoice&) const = default;
    };
    std::vector<RevertChoice> revertChoices() const;
    // Position of the entry that carries the reference: 0 without a reference, -1 when the
    // referenced channel is no longer offered.
    int revertSelection() const;
    // Takes an entry of the list (-1: nothing selected). A channel entry stores the channel's
    // number, the first entry 0 and no selection 0xFF.
    void selectRevert(int position);

    // The signalling system list: the DTMF systems by number, for ID type 2 only.
    std::vector<std::string> systemChoices() const;

    // The emergency ID as the ID edit shows it for the record's ID type (four characters
    // at most, six for type 4; empty for types without an ID).
    std::string idText() const;
    // Stores a type-2 ID: at most the first four characters, one digit code per byte, the
    // three bytes behind the last digit zeroed, the length in byte 12. Refused (false,
    // record unchanged) for a character that is not a DTMF digit.
    bool setDtmfId(std::string_view text);

    // Shown form of a four-hex-digit ID: a first digit E or F shows as D, later digits F as
    // E, and 0 as 1.
    static uint16_t clampFourHexId(uint16_t value);
    // What the ID edit holds after it loses focus, for types 3 and 4.
    static std::string normaliseFourHexText(std::string_view text);
    static std::string normaliseSixDigitText(std::string_view text);

    // The ID type choices for the radio's signalling type code: code 1 drops the entry at
    // position 3, code 2 the one at position 2.
    static std::vector<ListItem> idTypeChoices(int signalCode);
    // The one entry of the send mode list for an ID type (empty for types without one).
    static std::string sendModeChoice(int idType);

    // The page's text form. Storing applies the ID only when the ID type text is the DTMF
    // one (text 7358), keeps it for the two HDC types (7359, 7360) and otherwise sets the
    // length to 0. Returns false when an ID was refused (everything else is stored).
    void load(TextForm& form) const;
    bool store(const TextForm& form);

private:
    const Channel* liveChannel(int id) const;
    const DTMFSystemData* liveSystem(int id) const;

    ChannelBook& book_;
    const DTMFSystemList* systems_ = nullptr;
    int revertChannelId_ = 0;
    int systemId_ = 0;
};

}  // namespace mq
