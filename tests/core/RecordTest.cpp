/*
 * Checks the field-table helpers at compile time and at run time, the numbering of CKNVViewProc
 * objects, how InvalidEntryLog filters duplicate and switched-off messages, and the order in which
 * ImageChangeHub calls views and validation. The log and the hub are process-wide instances, so
 * each test resets the parts it changes.
 */
#include <gtest/gtest.h>

#include "core/FieldTable.h"
#include "core/ImageChange.h"
#include "core/InvalidEntryLog.h"
#include "core/Record.h"
#include "core/Settings.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

// Describes a 6-byte record. A 16-bit word sits at offset 0, two 4-bit fields share byte 2 with
// defaults 5 and 0xA, a 3-byte name at offset 3 is filled with 0x20, and an overlay also covers
// byte 2.
constexpr std::array<Field, 5> kSample{u16("word", 0, 0x1234), bits("low", 2, 0, 4, 5),
                                       bits("high", 2, 4, 4, 0xA), bytes("name", 3, 3, 0x20),
                                       overlay(u8("whole", 2))};
// These static_asserts are evaluated when the test compiles. A u16 at 0 covers bytes 0-1, so a u8
// at 1 overlaps it. A u32 at 3 needs bytes 3-6, one past a 6-byte record.
static_assert(validLayout(kSample, 6));
static_assert(!fieldsDisjoint(std::array<Field, 2>{u16("a", 0), u8("b", 1)}));
static_assert(!fieldsFit(std::array<Field, 1>{u32("a", 3)}, 6));

TEST(FieldTable, ExplicitLittleEndianAndBitFields) {
    std::array<uint8_t, 6> rec{};
    applyDefaults(rec, kSample);
    // 0x1234 is stored low byte first as 0x34, 0x12. Byte 2 is 0xA5: the high nibble A and the low
    // nibble 5 from the two bit fields.
    EXPECT_EQ(rec, (std::array<uint8_t, 6>{0x34, 0x12, 0xA5, 0x20, 0x20, 0x20}));
    setField(rec, kSample[1], 0x3);
    // Setting the low field to 3 turns 0xA5 into 0xA3, so only that field's four bits change.
    EXPECT_EQ(rec[2], 0xA3);  // the high nibble is kept
    EXPECT_EQ(getField(rec, kSample[2]), 0xAu);
    EXPECT_EQ(getField(rec, kSample[0]), 0x1234u);
    EXPECT_EQ(findField(kSample, "name"), &kSample[3]);
}

TEST(CKNVViewProc, ListElementsAreNumberedInStepsOf200) {
    // The counter is process-wide, so the test reads the next id first instead of assuming a start
    // value.
    int next = CKNVViewProc::peekNextId();
    ListRecord a(4), b(4);
    CKNVViewProc section;  // sections that validate take no number
    EXPECT_EQ(a.id(), next);
    EXPECT_EQ(b.id(), next + 200);
    EXPECT_EQ(section.id(), 0);
    // For example, if a.id() is 65735, the log key is 134973.
    EXPECT_EQ(a.logKey(), a.id() + 69238);
    EXPECT_TRUE(a.isValid());
    // Ids are expected to lie on 65535 + 200·k whatever ids earlier tests used.
    EXPECT_EQ((next - 65535) % 200, 0);
}

TEST(InvalidEntryLog, DuplicateKeysAndSuppressedMessagesStayOut) {
    test::TempHome home(false);
    // The language file's [MQ-370] section carries S0003703=1, which the test expects to switch
    // message 3703 off while the radio type is MQ-370.
    home.write("KVN_E.lng", "[MQ-370]\nS0003703=1\n[Setting]\nLanguage=English\n");
    home.openSettings();
    identity().radioType = "MQ-470";
    auto& log = InvalidEntryLog::instance();
    // The log is a single shared instance, so any suppression function and entries left by another
    // test are cleared first.
    log.setSuppression(nullptr);
    log.clear();
    EXPECT_TRUE(log.add({"Channel", "1", 3703, 10, 0}));
    // Same id 3703 and same key 10 as the first entry, so it is refused as a duplicate.
    EXPECT_FALSE(log.add({"Channel", "again", 3703, 10, 0}));
    identity().radioType = "MQ-370";  // 3703 is switched off for this type
    // Key 11 is new, so this refusal comes only from the type now being MQ-370.
    EXPECT_FALSE(log.add({"Channel", "2", 3703, 11, 0}));
    EXPECT_EQ(log.entries().size(), 1u);
    // remove takes the key, 10, not the message id.
    log.remove(10);
    EXPECT_TRUE(log.isEmpty());
}

// The expected order shows that views get every announcement, and validation follows only when the
// second argument is true. Nothing is delivered to an unsubscribed view. Resetting validation to
// nullptr keeps the shared hub clean for other tests.
TEST(ImageChangeHub, DeliversToViewsThenValidatesOnRequest) {
    auto& hub = ImageChangeHub::instance();
    std::vector<std::string> order;
    int h = hub.subscribe([&](const ImageChange& c) {
        order.push_back("view" + std::to_string(static_cast<int>(c.kind)));
    });
    hub.setValidateEach([&](const ImageChange& c) {
        order.push_back("validate" + std::to_string(static_cast<int>(c.kind)));
    });
    hub.announce(ImageChange::ofKind(ChangeKind::FieldEdited), false);
    hub.announce(ImageChange::ofKind(ChangeKind::Deleted), true);
    hub.unsubscribe(h);
    hub.announce(ImageChange::ofKind(kindOf(NavCommand::Next)), false);
    hub.setValidateEach(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"view0", "view5", "validate5"}));
}

}  // namespace
}  // namespace mq
