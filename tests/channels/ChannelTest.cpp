/*
 * Tests the channel model without any page. It covers default records by position, radio type and
 * band; the field view that pages load and store through toFields, fromFields, readFlags and
 * writeFlags; tone table lookup and repair; and frequency clamping. It also covers personality
 * links as RadioImage and ChannelBook resolve them, and how a broken link is logged in the shared
 * InvalidEntryLog. SetUp selects a model, sets the log's suppression callback to answer false for
 * every id and clears the log, because that singleton keeps its entries from one test to the next.
 */
#include <gtest/gtest.h>

#include "channels/ChannelBook.h"
#include "core/InvalidEntryLog.h"
#include "image/RadioImage.h"
#include "tests/channels/ChannelTestSupport.h"

namespace mq {
namespace {

namespace CR = ChannelRecord;

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useModel("MQ-370", "400-470");
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
    }
    test::TempHome home;
};

TEST_F(ChannelTest, DefaultRecordsByPositionTypeAndRange) {
    struct Case {
        const char* type;
        const char* range;
        size_t position;
        const char* record;
    } cases[] = {
        // 400.325 MHz, CTCSS 123.0 Hz both ways, 6.25 kHz steps, power 2.
        {"MQ-370", "400-470", 0, "FF FF FF FF 00 25 03 40 00 25 03 40 14 50 14 50 33 20 00 00"},
        {"MQ-370", "400-470", 3, "FF FF FF FF 00 25 18 40 00 25 18 40 17 50 17 50 33 20 00 00"},
        {"MQ-370", "400-470", 8, "FF FF FF FF 00 25 43 40 00 25 43 40 1B 50 1B 50 33 20 00 00"},
        // Narrow grid: 6 MHz higher, 12.5 kHz steps, no tone from position 13 on.
        {"MQ-470", "400-470", 0, "FF FF FF FF 00 25 63 40 00 25 63 40 14 50 14 50 66 20 00 00"},
        {"MQ-470", "400-470", 13, "FF FF FF FF 00 25 28 41 00 25 28 41 21 10 21 10 66 20 00 00"},
        {"MQ-490", "400-470", 15, "FF FF FF FF 00 25 38 41 00 25 38 41 23 10 23 10 66 20 00 40"},
        // Fixed bands: the band's table, COMPANDOR on, Auto Start Scan on the last.
        {"MQ-370", "446-447", 0, "FF FF FF FF 75 43 60 44 75 43 60 44 FF 30 FF 30 33 00 00 08"},
        {"MQ-370", "446-447", 4, "FF FF FF FF 25 56 60 44 25 56 60 44 02 50 02 50 33 00 00 08"},
        {"MQ-370", "446-447", 7, "FF FF FF FF 75 43 60 44 75 43 60 44 6B 90 6B 90 33 00 00 08"},
        {"MQ-370", "446-447", 15, "FF FF FF FF 25 56 60 44 25 56 60 44 FF 30 FF 30 33 00 00 48"},
        {"MQ-370", "433-434", 15, "FF FF FF FF 00 50 34 43 00 50 34 43 FF 30 FF 30 33 00 00 48"},
        {"MQ-370", "448-450", 15, "FF FF FF FF 00 50 91 44 00 50 91 44 FF 30 FF 30 33 00 00 48"},
        {"MQ-470", "446-447", 0, "FF FF FF FF 75 43 60 44 75 43 60 44 FF 30 FF 30 33 00 00 00"},
    };
    for (const auto& c : cases) {
        test::useModel(c.type, c.range);
        // The limits come from the catalogue after useModel, so each default record is built for
        // the band under test.
        int lower = catalogue().lowerLimit(), upper = catalogue().upperLimit();
        EXPECT_EQ(test::hex(Channel::defaultRecord(c.position, c.type, lower, upper)), c.record)
            << c.type << " " << c.range << " position " << c.position;
    }
}

TEST_F(ChannelTest, ResetImageHoldsTheBandPlanOfA446Model) {
    test::useModel("MQ-370", "446-447");
    RadioImage img;
    img.resetToDefaults();
    // A reset 446 MHz image holds 16 channels taken from the band plan in a fixed order, not in
    // plan order. The checks also cover tones on channels 5 and 12 and the link from the first
    // channel to the first personality.
    ASSERT_EQ(img.channels().size(), 16u);
    std::string plan;
    img.channels().forEach([&](Channel& c) { plan += BcdFrequency::text(c.rxFrequency()) + " "; });
    EXPECT_EQ(plan,
              "446.04375 446.00625 446.09375 446.05625 446.05625 446.05625 446.04375 446.04375 "
              "446.09375 446.08125 446.00625 446.08125 446.01875 446.06875 446.00625 446.05625 ");
    auto f = img.channels()[5].toFields();
    EXPECT_EQ(f.rxTypeText, "CTCSS");
    EXPECT_EQ(f.rxCtcssText, "250.3");
    f = img.channels()[12].toFields();
    EXPECT_EQ(f.txTypeText, "CDCSS");
    EXPECT_EQ(f.txDcsText, "754");
    EXPECT_TRUE(img.channels()[0].isValid());
    EXPECT_EQ(img.channels()[0].personalityId(), img.personalities()[0].id());
}

TEST_F(ChannelTest, WrapFollowsTheCurrentRangeNarrowAfterWide) {
    // 136-140 holds eight defaults (136.325 .. 139.825) before wrapping ...
    test::useModel("MQ-370", "136-140");
    ChannelBook book;
    for (int i = 0; i < 16; ++i)
        book.channels().create();
    // The defaults step 0.5 MHz from 136.325, so index 7 is 136.325 + 7 × 0.5 = 139.825. The next
    // default would be above 140, so index 8 starts again at 136.325.
    EXPECT_EQ(BcdFrequency::text(book.channels()[7].rxFrequency()), "139.82500");
    EXPECT_EQ(BcdFrequency::text(book.channels()[8].rxFrequency()), "136.32500");
    EXPECT_EQ(BcdFrequency::text(book.channels()[15].rxFrequency()), "139.82500");
    // ... and a later, narrower 136-137 document wraps after two, never above 137 MHz.
    test::useModel("MQ-370", "136-137");
    book.channels().clear();
    for (int i = 0; i < 16; ++i)
        book.channels().create();
    book.channels().forEach([&](Channel& c) {
        EXPECT_LE(c.rxFrequency(), BcdFrequency::fromMHz(137)) << book.channels().indexOf(&c);
    });
    // In 136 to 137 only 136.325 and 136.825 fit, so the frequencies repeat every two channels.
    EXPECT_EQ(BcdFrequency::text(book.channels()[2].rxFrequency()), "136.32500");
    EXPECT_EQ(BcdFrequency::text(book.channels()[3].rxFrequency()), "136.82500");
    // Tones keep following the position, not the wrapped slot.
    EXPECT_EQ(book.channels()[3].rxTone().index(), 23u);
    EXPECT_EQ(Channel::defaultWrapCount(kWideGridRules, 400, 470), 16u);
    // The narrow-grid defaults start 6 MHz higher, at 406.325, which is above 406, so no default
    // fits and the wrap count is 1.
    EXPECT_EQ(Channel::defaultWrapCount(kNarrowGridRules, 400, 406), 1u);  // nothing fits
}

TEST_F(ChannelTest, FieldViewOfADefaultChannel) {
    ChannelBook book;
    auto& c = book.channels().create();
    auto f = c.toFields();
    EXPECT_EQ(f.rxFrequency, 0x40032500u);
    EXPECT_EQ(f.spacingText, "12.5 kHz");
    EXPECT_EQ(f.powerText, "High");
    EXPECT_EQ(f.rxTypeText, "CTCSS");
    EXPECT_EQ(f.txTypeText, "CTCSS");
    EXPECT_EQ(f.rxCtcssText, "123.0");
    EXPECT_EQ(f.rxDcsText, "023");
    EXPECT_EQ(f.rxStepCode, 3);
    EXPECT_EQ(f.personalityIndex, 0);
    // Storing an unchanged view leaves the record as it was.
    auto before = std::vector<uint8_t>(c.bytes().begin(), c.bytes().end());
    // fromFields and writeFlags together store the whole view; the unchanged view must give back
    // the same bytes.
    c.fromFields(f);
    c.writeFlags(f);
    EXPECT_EQ(test::hex(c.bytes()), test::hex(before));
}

TEST_F(ChannelTest, TonesOutsideTheTablesAreMarkedAndRepaired) {
    ChannelBook book;
    auto& c = book.channels().create();
    auto f = c.toFields();
    f.rxCtcssText = "100.5";  // not a standard tone
    f.txTypeText = "CDCSS";
    f.txDcsText = "999";  // looked up as 777, which is no code either
    // Texts found in no table store index 0xFF with the non-standard flag set, for CTCSS and DCS
    // alike.
    c.fromFields(f);
    EXPECT_EQ(c.rxTone().type(), 1u);
    EXPECT_EQ(c.rxTone().index(), 0xFFu);
    EXPECT_TRUE(c.rxTone().nonStandard());
    EXPECT_EQ(c.txTone().type(), 2u);
    EXPECT_EQ(c.txTone().index(), 0xFFu);
    EXPECT_TRUE(c.txTone().nonStandard());

    // Shown again, the unknown tone reads as table entry 1, and an editor loading the
    // channel repairs the record to that, the non-standard flag kept.
    f = c.toFields();
    EXPECT_EQ(f.rxCtcssText, "63.0");
    EXPECT_EQ(f.txDcsText, "017");
    EXPECT_EQ(c.toneIndexes(Channel::Direction::Transmit).dcs, 1u);
    EXPECT_EQ(c.rxTone().index(), 0xFFu);
    // The repair writes table entry 1 into both directions and keeps the non-standard flag.
    c.repairToneIndexes();
    EXPECT_EQ(c.rxTone().index(), 1u);
    EXPECT_EQ(c.txTone().index(), 1u);
    EXPECT_TRUE(c.rxTone().nonStandard());

    struct Case {
        const char* type;
        const char* ctcss;
        const char* dcs;
        unsigned index;
        bool nonStandard;
    } cases[] = {
        {"CTCSS", "123.0", "023", 20, false},        {"CTCSS", "67", "023", 2, false},
        {"CTCSS", "20.0", "023", 0xFF, true},  // raised to 40.0 Hz: no tone
        {"CDCSS Invert", "67.0", "754", 107, false}, {"CDCSS", "67.0", "017", 1, false},
        {"CDCSS", "67.0", "-23", 0xFF, true},
    };
    // "67" reads as 67.0 and finds entry 2. "20.0" is raised to 40.0, which is in no table. "CDCSS
    // Invert" 754 gives 107, and "-23" matches no code.
    for (const auto& k : cases) {
        f.rxTypeText = k.type;
        f.rxCtcssText = k.ctcss;
        f.rxDcsText = k.dcs;
        c.fromFields(f);
        EXPECT_EQ(c.rxTone().index(), k.index) << k.type << " " << k.ctcss << " " << k.dcs;
        EXPECT_EQ(c.rxTone().nonStandard(), k.nonStandard) << k.type << " " << k.dcs;
    }
    // Type "None" keeps the index bits as they are.
    unsigned kept = c.rxTone().word & 0x3FFFu;
    f.rxTypeText = "None";
    f.rxCtcssText = "100.5";
    c.fromFields(f);
    // With type None the word equals its own low 14 bits from before, so the index bits stay and
    // the bits above are cleared, whatever the CTCSS text says.
    EXPECT_EQ(c.rxTone().word, kept);
}

TEST_F(ChannelTest, FrequenciesAreClampedIntoTheRange) {
    ChannelBook book;
    auto& c = book.channels().create();
    auto f = c.toFields();
    struct Case {
        uint32_t rx, tx;
        uint32_t storedRx, storedTx;
        bool valid;
    } cases[] = {
        {0x48000000, 0x39000000, 0x47000000, 0x40000000, true},
        {0x45012500, 0x45012500, 0x45012500, 0x45012500, true},
        {0x48000000, BcdFrequency::kNone, 0x47000000, BcdFrequency::kNone, true},  // receive only
        {BcdFrequency::kNone, 0x45000000, BcdFrequency::kNone, BcdFrequency::kNone, false},
    };
    // A receive frequency above the range goes to 470 and a transmit frequency below it goes to
    // 400. Without a receive frequency the transmit frequency is cleared too and the channel is
    // invalid. Without a transmit frequency the channel stays valid as receive only.
    for (const auto& k : cases) {
        f.rxFrequency = k.rx;
        f.txFrequency = k.tx;
        c.fromFields(f);
        EXPECT_EQ(c.rxFrequency(), k.storedRx);
        EXPECT_EQ(c.txFrequency(), k.storedTx);
        EXPECT_EQ(c.isValid(), k.valid);
    }
    EXPECT_EQ(c.record()[16], 0xFF);  // no frequency, no step code
    f.rxFrequency = f.txFrequency = 0x44601000;
    f.rxStepCode = StepCode::k5k;
    f.txStepCode = StepCode::k10k;
    c.fromFields(f);
    // The receive code for 5 kHz is 2 in the low nibble and the transmit code for 10 kHz is 7 in
    // the high nibble.
    EXPECT_EQ(c.record()[16], 0x72);  // receive in the low nibble
}

TEST_F(ChannelTest, ListTextsStoreTheirCodes) {
    ChannelBook book;
    auto& c = book.channels().create();
    auto f = c.toFields();
    f.spacingText = "25 kHz";
    f.powerText = "Low";
    c.fromFields(f);
    // Byte 17 holds the spacing in the low nibble and the power in the high nibble: 25 kHz with
    // Low gives 0x01. A power text with no entry sets the whole high nibble, giving 0xF1.
    EXPECT_EQ(c.record()[17], 0x01);
    f.powerText = "Medium-ish";  // not an entry: every bit of the field set
    c.fromFields(f);
    EXPECT_EQ(c.record()[17], 0xF1);
}

TEST_F(ChannelTest, FlagsAndPersonalityIndex) {
    ChannelBook book;
    auto& c = book.channels().create();
    c.record()[CR::kFlagsByte] = 0x81;  // bits 0 and 7 have no editor
    ChannelFields f;
    c.readFlags(f);
    EXPECT_EQ(f.flags[7], 1);
    EXPECT_EQ(f.flags[1], 0);
    for (int bit = 1; bit <= 7; ++bit)
        f.flags[size_t(bit)] = bit == 7 ? 0 : 1;
    f.personalityIndex = 3;
    // writeFlags writes bits 1 to 6 and keeps bits 0 and 7. Bit 0 stays set from 0x81 and bit 7 is
    // not written, so the byte reads 0xFF; the personality index goes to byte 18.
    c.writeFlags(f);
    EXPECT_EQ(c.record()[CR::kFlagsByte], 0xFF);  // bit 7 is not written
    EXPECT_EQ(c.record()[18], 3);
    f.flags.fill(0);
    // Clearing every flag gives back 0x81, because bits 0 and 7 are kept.
    c.writeFlags(f);
    EXPECT_EQ(c.record()[CR::kFlagsByte], 0x81);
    EXPECT_TRUE(c.flag(0));
    EXPECT_FALSE(c.flag(CR::kFlagCompandor));
}

TEST_F(ChannelTest, BrokenPersonalityLinkIsLoggedAndWithdrawn) {
    RadioImage img;
    img.personalities().create();
    img.personalities().create();
    auto& a = img.channels().create();
    auto& b = img.channels().create();
    b.record()[18] = 5;  // no such personality
    // afterLoadAll turns each record's personality index into a personality id. Index 5, with only
    // two personalities, resolves to id 0.
    img.afterLoadAll();
    EXPECT_EQ(a.personalityId(), img.personalities()[0].id());
    EXPECT_EQ(b.personalityId(), 0);

    auto& log = InvalidEntryLog::instance();
    // Only the channel with the broken link is logged. Its entry names the control and page that
    // the user must change.
    EXPECT_FALSE(img.validateAll());  // false: an entry failed
    EXPECT_FALSE(log.contains(a.logKey()));
    ASSERT_TRUE(log.contains(b.logKey()));
    const InvalidEntry* entry = nullptr;
    for (const auto& e : log.entries())
        if (e.key == b.id() + 69238)
            entry = &e;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->column1, "Personality List");
    EXPECT_EQ(entry->column2, "Channel - 2 : Miscellaneous");
    EXPECT_EQ(entry->controlId, 3703);
    EXPECT_EQ(entry->messageId, 3703);
    // Mended, everything passes.
    b.record()[18] = 1;
    // afterLoad resolves the mended index again, so the next validation passes and leaves the log
    // empty.
    b.afterLoad();
    EXPECT_TRUE(img.validateAll());
    EXPECT_TRUE(log.isEmpty());

    // Only the validation pass checks; withdraw takes the entry back.
    log.clear();
    // A change of kind Added does not check the link; only Validation logs it, and withdraw takes
    // the entry back.
    b.validate(ImageChange::ofKind(ChangeKind::Added));
    EXPECT_TRUE(log.isEmpty());
    b.validate(ImageChange::ofKind(ChangeKind::Validation));
    b.withdraw();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ChannelTest, ChannelsFollowARemovedPersonality) {
    RadioImage img;
    for (int i = 0; i < 3; ++i)
        img.personalities().create();
    for (int i = 0; i < 3; ++i)
        img.channels().create().record()[18] = uint8_t(i);
    img.afterLoadAll();
    int third = img.personalities()[2].id();

    // Personality indexes shift down after the removal. The channel on index 2 now stores 1 but
    // keeps the same personality id; index 0 stays; the channel on index 1 keeps its broken link
    // until validation logs it.
    ASSERT_TRUE(img.book().removePersonality(1));
    // The channel on personality 3 now names its new position; the one on the removed
    // personality keeps its broken link for the validation pass.
    EXPECT_EQ(img.channels()[2].personalityIndexInRecord(), 1);
    EXPECT_EQ(img.channels()[2].personalityId(), third);
    EXPECT_EQ(img.channels()[0].personalityIndexInRecord(), 0);
    img.validateAll();
    EXPECT_TRUE(InvalidEntryLog::instance().contains(img.channels()[1].logKey()));
    EXPECT_FALSE(InvalidEntryLog::instance().contains(img.channels()[2].logKey()));

    EXPECT_TRUE(img.book().removePersonality(0));
    // Removing the only personality left fails, and so does removing channel 7 from a book of
    // three channels.
    EXPECT_FALSE(img.book().removePersonality(0));  // the last one stays
    EXPECT_FALSE(img.book().removeChannel(7));
}

}  // namespace
}  // namespace mq
