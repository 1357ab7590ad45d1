/*
 * Checks the channel code helpers: BCD frequency words and their text, snapping a frequency in 10
 * Hz units to a step grid with its step code, the CTCSS and DCS table lookups, and the bit fields
 * of a tone word. Each test works on fixed values alone, with no shared state.
 */
#include <gtest/gtest.h>

#include "channels/ChannelCodes.h"
#include "tests/channels/ChannelTestSupport.h"

namespace mq {
namespace {

TEST(BcdFrequency, TextUnitsAndWordsAgree) {
    // Each hex digit of the word is a decimal digit of the units, so 44600625 becomes 0x44600625.
    // The image stores this word little-endian.
    uint32_t word = BcdFrequency::fromUnits(44600625);
    EXPECT_EQ(word, 0x44600625u);
    uint8_t le[4];
    writeLe32(le, word);
    EXPECT_EQ(test::hex(le), "25 06 60 44");  // as stored in the image
    EXPECT_EQ(BcdFrequency::text(word), "446.00625");
    EXPECT_EQ(BcdFrequency::text(0x13600000u), "136.00000");
    EXPECT_EQ(BcdFrequency::text(BcdFrequency::kNone), "");
    EXPECT_EQ(BcdFrequency::fromMHz(470), 0x47000000u);
    // Words compare like frequencies.
    EXPECT_LT(BcdFrequency::fromMHz(400), BcdFrequency::fromUnits(40032500));
}

TEST(StepCode, NarrowGridAndOtherTypes) {
    struct Case {
        uint32_t units;
        bool narrow;
        uint32_t snapped;
        uint8_t code;
    } cases[] = {
        {44600700, true, 44600000, 6},   // 446.007 rounds down to 12.5 kHz
        {44600700, false, 44600625, 3},  // .. or to 6.25 kHz
        {44601000, true, 44601000, 7},   // 446.01 lies on the 10 kHz grid
        {44601000, false, 44601000, 2},  // .. and on the 5 kHz grid
        {44600625, true, 44600625, 3},  {44600500, true, 44600500, 2},
        {44601250, true, 44601250, 6},  {44601250, false, 44601250, 3},
    };
    for (const auto& c : cases) {
        auto g = StepCode::snapUnits(c.units, c.narrow);
        EXPECT_EQ(g.units, c.snapped) << c.units << (c.narrow ? " narrow" : " wide");
        EXPECT_EQ(g.code, c.code) << c.units << (c.narrow ? " narrow" : " wide");
    }
    // kNone passes through unchanged with code kNone. snap on a BCD word is expected to give the
    // same result as snapUnits.
    auto none = StepCode::snap(BcdFrequency::kNone, true);
    EXPECT_EQ(none.bcd, BcdFrequency::kNone);
    EXPECT_EQ(none.code, StepCode::kNone);
    EXPECT_EQ(StepCode::snap(0x44600700u, false).bcd, 0x44600625u);
}

TEST(ToneTables, IndexesTextsAndServiceEntries) {
    // CTCSS lookups take tenths of a hertz and give 1-based indexes. A value outside the table
    // gives kNotInTable, and tenths past the last index (52) gives 0.
    EXPECT_EQ(CtcssTable::indexOf(630), 1);
    EXPECT_EQ(CtcssTable::indexOf(670), 2);
    EXPECT_EQ(CtcssTable::indexOf(1230), 20);
    EXPECT_EQ(CtcssTable::indexOf(2541), 51);
    EXPECT_EQ(CtcssTable::indexOf(1005), ToneCode::kNotInTable);
    EXPECT_EQ(CtcssTable::text(CtcssTable::tenths(20)), "123.0");
    EXPECT_EQ(CtcssTable::tenths(52), 0);
    EXPECT_EQ(DcsTable::indexOf(17), 1);
    EXPECT_EQ(DcsTable::indexOf(23), 2);
    EXPECT_EQ(DcsTable::indexOf(754), 107);
    EXPECT_EQ(DcsTable::indexOf(777), ToneCode::kNotInTable);
    EXPECT_EQ(DcsTable::text(DcsTable::code(2)), "023");
    // Each table is expected to hold exactly one service-only entry.
    int serviceCtcss = 0, serviceDcs = 0;
    for (auto& e : CtcssTable::entries())
        serviceCtcss += e.serviceOnly;
    for (auto& e : DcsTable::entries())
        serviceDcs += e.serviceOnly;
    EXPECT_EQ(serviceCtcss, 1);
    EXPECT_EQ(serviceDcs, 1);
}

TEST(ToneCode, BitsOfTheWord) {
    // 0xB06B is index 0x06B, bit 12 kept, and 0xA000 from the DCS type plus the non-standard flag.
    // After the changes, 0x4000 from the CTCSS type remains with bit 12 and index 0xFFF.
    ToneCode t{0x1000};  // bit 12 is nobody's: it must survive every setter
    t.setType(ToneCode::kTypeDcs);
    t.setIndex(107);
    t.setNonStandard(true);
    EXPECT_EQ(t.word, 0xB06B);
    t.setNonStandard(false);
    t.setType(ToneCode::kTypeCtcss);
    t.setIndex(0x1FFF);  // only 12 bits are the index
    EXPECT_EQ(t.word, 0x5FFF);
    EXPECT_EQ(t.index(), 0xFFFu);
}

}  // namespace
}  // namespace mq
