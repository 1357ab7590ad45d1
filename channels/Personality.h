#pragma once
// A personality: receive and transmit options shared by channels (8-byte records from 0x130).

#include <array>
#include <span>
#include <string>

#include "core/ControlFields.h"
#include "core/FieldTable.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class ChannelBook;

namespace PersonalityRecord {

inline constexpr size_t kSize = 8;

// Bytes 0 and 7 and byte 6 bits 7-6 are not edited; they read 0xFF in a new personality.
// Byte 1 also marks a stored personality: 0xFF there ends the table.
inline constexpr std::array<Field, 7> kFields{{
    u8("txAdmit", 1, 1),               // list 2321
    u8("txTimeout", 2, 60),            // list 2325
    u8("totPreAlert", 3, 0),           // list 2327
    u8("totRekey", 4, 0),              // list 2329
    u8("totReset", 5, 0),              // list 2331
    bits("txSignalling", 6, 0, 4, 0),  // list 2407
    bits("reserved6", 6, 4, 2, 0),
}};
static_assert(validLayout(kFields, kSize));

inline constexpr const Field& txAdmit = kFields[0];
inline constexpr const Field& txTimeout = kFields[1];
inline constexpr const Field& totPreAlert = kFields[2];
inline constexpr const Field& totRekey = kFields[3];
inline constexpr const Field& totReset = kFields[4];
inline constexpr const Field& txSignalling = kFields[5];

// Every edited field is the code of the language list of its control: the five lists of
// page "RXTX", then TX Optional Signaling of page "Signaling".
inline constexpr std::array<ControlField, 6> kControls{
    listControl(TextId::TxTimeouts, txTimeout),
    listControl(TextId::TotPreAlerts, totPreAlert),
    listControl(TextId::TotRekeys, totRekey),
    listControl(TextId::TotResets, totReset),
    listControl(TextId::TxAdmits, txAdmit),
    listControl(TextId::TxOptionalSignalling, txSignalling),
};
inline constexpr std::span<const ControlField> kRxTxControls{kControls.data(), 5};
inline constexpr std::span<const ControlField> kSignallingControls{kControls.data() + 5, 1};

}  // namespace PersonalityRecord

class Personality : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x130;
    static constexpr size_t kSize = 8;
    static constexpr size_t kMaxCount = 16;
    static_assert(kSize == PersonalityRecord::kSize);

    explicit Personality(ChannelBook& book);
    const char* className() const override { return "Personality"; }

    // Signalling systems chosen on the "Signaling" page; the record has no place for them.
    int rxSignallingSystemId = 0;
    int txSignallingSystemId = 0;

    // 1-based number in the personality list, 0 when in none.
    int number() const;

    // The "Signaling" page exists for one radio type only.
    static bool hasSignallingPage(const std::string& radioType);

private:
    ChannelBook& book_;
};

}  // namespace mq
