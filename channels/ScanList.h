#pragma once
// A scan list: member, priority and designated channels (32-byte records from 0x210).

#include <array>
#include <string>

#include "core/ControlFields.h"
#include "core/FieldTable.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class ChannelBook;

namespace ScanListRecord {

inline constexpr size_t kSize = 32;
inline constexpr size_t kMemberCount = 16;
inline constexpr size_t kMembersByte = 16;  // member k (1-based channel number) at 16 + k

// Bytes 0-3, 15 and the bits not named here are not edited; they read 0xFF in a new list.
inline constexpr std::array<Field, 25> kFields{{
    u8("entryCount", 4, 16),  // list 3943: number of members scanned
    bits("reserved5", 5, 0, 1, 0),
    bits("toneScanMode", 5, 1, 2, 3),        // list 3830
    bits("signallingScanMode", 5, 3, 2, 0),  // list 3832
    bits("priority1Mode", 6, 0, 2, 0),       // list 3834; code 1 uses priority1Channel
    bits("priority1DeleteAdd", 6, 2, 1, 0),
    bits("priority2Mode", 6, 3, 2, 0),  // list 3839; code 1 uses priority2Channel
    bits("priority2DeleteAdd", 6, 5, 1, 0),
    u8("prioritySweepTime", 7, 8),  // list 3844
    u8("priority1Channel", 8, 1),   // channel number, 255 = none
    u8("priority2Channel", 9, 1),
    bits("scanTxMode", 10, 0, 3, 0),  // list 3846; code 1 uses designatedChannel
    bits("talkback", 10, 3, 1, 1),
    u8("designatedChannel", 11, 1),
    u8("hangTime", 12, 3),  // list 3848
    bits("startAlert", 13, 0, 1, 1),
    bits("endAlert", 13, 1, 1, 1),
    bits("priorityAlert", 13, 2, 1, 1),
    bits("reserved13", 13, 3, 1, 1),
    bits("includeCurrent", 13, 4, 1, 0),
    bits("reserved13b", 13, 5, 2, 0),
    bits("nuisanceDelete", 13, 7, 1, 0),
    bits("nuisanceReset", 14, 0, 1, 0),
    bits("option14", 14, 1, 1, 1),  // no label; kept as a plain check state
    bytes("members", 16, 16),       // member k at 16 + k; defaults k + 1
}};
static_assert(validLayout(kFields, kSize));

// A field by name, for the constants below; a name missing from the table runs past its
// end and stops the compilation.
constexpr const Field& field(std::string_view name) {
    size_t i = 0;
    while (kFields[i].name != name)
        ++i;
    return kFields[i];
}

inline constexpr const Field& entryCount = field("entryCount");
inline constexpr const Field& priority1Mode = field("priority1Mode");
inline constexpr const Field& priority2Mode = field("priority2Mode");
inline constexpr const Field& priority1Channel = field("priority1Channel");
inline constexpr const Field& priority2Channel = field("priority2Channel");
inline constexpr const Field& scanTxMode = field("scanTxMode");
inline constexpr const Field& designatedChannel = field("designatedChannel");

// Fields stored as the code of the language list of their control.
inline constexpr std::array<ControlField, 7> kChoices{
    listControl(TextId::ToneScanModes, field("toneScanMode")),
    listControl(TextId::SignallingScanModes, field("signallingScanMode")),
    listControl(TextId::Priority1Modes, field("priority1Mode")),
    listControl(TextId::Priority2Modes, field("priority2Mode")),
    listControl(TextId::SweepTimes, field("prioritySweepTime")),
    listControl(TextId::ScanTxModes, field("scanTxMode")),
    listControl(TextId::HangTimes, field("hangTime")),
};

// Single-bit options and their check boxes (control 0: the bit has no check box).
inline constexpr std::array<ControlField, 10> kChecks{
    checkControl(3837, field("priority1DeleteAdd")),
    checkControl(3842, field("priority2DeleteAdd")),
    checkControl(3861, field("talkback")),        // Talkback Enable
    checkControl(3855, field("startAlert")),      // Scan Start Alert
    checkControl(3856, field("endAlert")),        // Scan End Alert
    checkControl(3860, field("priorityAlert")),   // Priority Scan Alert
    checkControl(3857, field("includeCurrent")),  // Include Current Channel
    checkControl(3854, field("nuisanceDelete")),
    checkControl(3853, field("nuisanceReset")),
    checkControl(0, field("option14")),
};

// Controls of the channel references; the log entries of broken references refer to them.
inline constexpr int kDesignatedControl = 3850;
inline constexpr int kPriority1Control = 3836;
inline constexpr int kPriority2Control = 3841;
inline constexpr int kFirstMemberControl = 3873;

// "Number of Entries in Scan List", stored as the code of its list entry.
inline constexpr std::array<ControlField, 1> kEntryCountControl{
    listControl(TextId::ScanEntryCounts, entryCount)};

}  // namespace ScanListRecord

// The editable form of a scan list. Choice texts and check states are in the order of
// ScanListRecord::kChoices and kChecks; look them up by control id with choice()/check().
struct ScanFields {
    std::array<std::string, ScanListRecord::kChoices.size()> choices;
    std::string holdTimeText;  // list 3852; the record has no place for it
    std::array<bool, ScanListRecord::kChecks.size()> checks{};
    int designatedId = 0;
    int priority1Id = 0;
    int priority2Id = 0;
    std::string entryCountText;  // list 3943
    std::array<int, ScanListRecord::kMemberCount> memberIds{};

    // nullptr for an id that is not a choice / check of the record.
    std::string* choice(int listId);
    bool* check(int controlId);
};

class ScanList : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x210;
    static constexpr size_t kSize = 32;
    static constexpr size_t kMaxCount = 2;
    static_assert(kSize == ScanListRecord::kSize);

    // A new scan list holds the defaults and resolves its links at once.
    explicit ScanList(ChannelBook& book);
    const char* className() const override { return "ScanList"; }

    // Channel numbers of the record to channel ids (afterLoad).
    void resolveLinks();
    // Channel ids back to the record's channel numbers (255 for a channel that is gone or
    // empty): the designated, priority and member bytes.
    void storeLinks();

    // "Scan configuration": choices, checks and the three channel references.
    ScanFields toFields() const;
    void fromFields(const ScanFields& fields);
    // "Channel list": entry count and members.
    void readMembers(ScanFields& fields) const;
    void writeMembers(const ScanFields& fields);

    // The channels an editor chose, by id (0: none); the record gets their channel numbers
    // (255 for a channel that is gone or empty). All 16 members are written.
    void setReferences(int designatedId, int priority1Id, int priority2Id);
    void setMembers(const std::array<int, ScanListRecord::kMemberCount>& memberIds);

    int designatedId() const { return designatedId_; }
    int priority1Id() const { return priority1Id_; }
    int priority2Id() const { return priority2Id_; }
    const std::array<int, ScanListRecord::kMemberCount>& memberIds() const { return memberIds_; }

    // 1-based number in the scan-list list, 0 when in none.
    int number() const;

    void afterLoad() override { resolveLinks(); }
    // On the validation pass and on a channel validity change: logs members within the
    // entry count and active priority/designated references that are not valid channels.
    void validate(const ImageChange& context) override;
    void withdraw() override;

private:
    ChannelBook& book_;
    int designatedId_ = 0;
    int priority1Id_ = 0;
    int priority2Id_ = 0;
    std::array<int, ScanListRecord::kMemberCount> memberIds_{};
};

}  // namespace mq
