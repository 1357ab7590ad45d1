#pragma once
// A DTMF system: the radio's DTMF identity and timing (16-byte records from 0x1B0; the
// radio holds one).
//
// The primary ID is eight DTMF digits, two per byte with the first digit in the high nibble
// of byte 0; byte 4 says how many are in use. Digits '0'-'9' and 'A'-'D' are their own
// hexadecimal values, '*' is 0xE and '#' is 0xF.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class DTMFSystemData : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x1B0;
    static constexpr size_t kSize = 16;
    static constexpr size_t kMaxCount = 1;

    static constexpr size_t kMaxIdDigits = 8;
    static constexpr int kIdControl = 5304;  // the ID edit of the Basic page

    // Record layout.
    static constexpr Field kIdDigits = mq::bytes("primaryId", 0, 4);
    static constexpr Field kIdLength = u8("primaryIdLength", 4, 8);
    static constexpr Field kPttIdType = u8("pttIdType", 5, 1);
    static constexpr Field kSideTone = bits("sideTone", 6, 0, 1, 0);
    static constexpr Field kShortBeep = bits("shortBeep", 6, 1, 1, 1);
    static constexpr Field kTransmitTone = bits("transmitCtcssCdcss", 6, 2, 1, 1);
    static constexpr Field kUnused = bits("unused", 6, 3, 3, 0);
    static constexpr Field kCountBits = bits("recordCountMinusOne", 6, 6, 2, 0);
    static constexpr Field kPretime = u8("pretime", 7, 25);
    static constexpr Field kDigitDuration = u8("digitDuration", 8, 5);
    static constexpr Field kDigitInterval = u8("digitInterval", 9, 5);
    static constexpr Field kReserved = mq::bytes("reserved", 10, 6);
    static constexpr std::array<Field, 12> kLayout{
        kIdDigits, kIdLength,  kPttIdType, kSideTone,      kShortBeep,     kTransmitTone,
        kUnused,   kCountBits, kPretime,   kDigitDuration, kDigitInterval, kReserved};

    // The controls of the Basic page besides the ID edit, and of the Advanced page.
    static constexpr std::array<ControlField, 4> kBasicControls{
        listControl(TextId::DtmfPttIdTypes, kPttIdType),
        checkControl(TextId::DtmfSideTone, kSideTone),
        checkControl(TextId::DtmfShortBeep, kShortBeep),
        checkControl(TextId::DtmfTransmitTone, kTransmitTone)};
    static constexpr std::array<ControlField, 3> kAdvancedControls{
        listControl(TextId::DtmfPretimes, kPretime),
        listControl(TextId::DtmfDigitDurations, kDigitDuration),
        listControl(TextId::DtmfDigitIntervals, kDigitInterval)};

    // A new record: erased, then the defaults (the ID "12345678").
    DTMFSystemData();
    const char* className() const override { return "DTMFSystemData"; }
    void setDefaults();

    // The ID as shown: the first `length` digits (all eight when the length byte is above
    // eight), '*' and '#' for the digit codes 0xE and 0xF.
    std::string idText() const;
    // Stores an ID typed by the user (blanks are ignored). An empty ID only sets the length
    // to 0 and keeps the digit bytes. A non-empty one rewrites the digit bytes, zero-filled
    // behind the last digit, and clears bits 3-7 of byte 6. Refused (false, record
    // unchanged) when it holds a character that is not a DTMF digit or more than 8 digits.
    bool setIdText(std::string_view text);

    // The editor's text form: the Basic page (ID edit, PTT ID type, three check boxes) and
    // the Advanced page (three timing lists).
    void loadBasic(TextForm& form) const;
    bool storeBasic(const TextForm& form);
    void loadAdvanced(TextForm& form) const;
    void storeAdvanced(const TextForm& form);

    // Helpers of the digit code: nullopt for a character that is no DTMF digit.
    static std::optional<uint8_t> digitCode(char c);
    static char digitChar(uint8_t code);
};

using DTMFSystemList = RecordList<DTMFSystemData>;

}  // namespace mq
