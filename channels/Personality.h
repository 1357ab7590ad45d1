#pragma once
// A personality: receive and transmit options shared by channels (8-byte records from 0x130).

#include <array>
#include <string>

#include "core/FieldTable.h"
#include "core/Record.h"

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

// Fields stored as the code of a language list (list id = control id), in the order of
// the "RXTX" page, then the "Signaling" page.
struct Choice {
    const Field* field;
    int listId;
};
inline constexpr std::array<Choice, 6> kChoices{{
    {&txTimeout, 2325},     // TX Time out Time(s)
    {&totPreAlert, 2327},   // TOT Pre-Alert Time(s)
    {&totRekey, 2329},      // TOT Re-key Time(s)
    {&totReset, 2331},      // TOT Reset Time (s)
    {&txAdmit, 2321},       // Tx Admit
    {&txSignalling, 2407},  // TX Optional Signaling
}};
inline constexpr size_t kRxTxChoices = 5;  // the first five belong to page "RXTX"

}  // namespace PersonalityRecord

// The editable form of a personality: choice texts in the order of kChoices, and the
// "Signaling" page's own values that the record does not hold.
struct PersonalityFields {
    std::array<std::string, PersonalityRecord::kChoices.size()> choices;
    std::string rxSignallingText;     // list 2402
    std::string decodeConditionText;  // list 2413
    int rxSystemIndex = -1;           // selections of the system-index lists
    int txSystemIndex = -1;

    std::string* choice(int listId);
};

class Personality : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x130;
    static constexpr size_t kSize = 8;
    static constexpr size_t kMaxCount = 16;
    static_assert(kSize == PersonalityRecord::kSize);

    explicit Personality(ChannelBook& book);
    const char* className() const override { return "Personality"; }

    PersonalityFields toFields() const;
    // Stores the "RXTX" choices (bytes 1 to 5).
    void storeRxTx(const PersonalityFields& fields);
    // Stores TX Optional Signaling (byte 6 bits 3-0; the other bits are kept).
    void storeSignalling(const PersonalityFields& fields);
    void fromFields(const PersonalityFields& fields) {
        storeRxTx(fields);
        storeSignalling(fields);
    }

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
