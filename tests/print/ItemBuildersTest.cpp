/*
 * Tests the print item builders: `buildItem` turns one item number into rows of a `Report` read
 * from a `RadioImage`, and `buildReport` does the same for every item in a print selection. The
 * helper `lines` flattens each row into one string so that a whole item can be checked as a short
 * list. Before each test the fixture sets the radio identity and resets the image to its defaults.
 * The identity's radio type decides some rows, so one test changes it and expects an extra row.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "print/ItemBuilders.h"
#include "tests/support/TempHome.h"

namespace mq::print {
namespace {

// A row as "<style>|<label>|<value>" for compact expectations.
std::vector<std::string> lines(const Report& r) {
    std::vector<std::string> out;
    for (const auto& row : r.rows()) {
        std::string s = std::to_string(static_cast<int>(row.style));
        // Only the first two cells are joined, so a row with one empty cell becomes a string such
        // as "0|" and any third cell is dropped.
        for (size_t i = 0; i < row.cells.size() && i < 2; ++i)
            s += "|" + row.cells[i];
        out.push_back(s);
    }
    return out;
}

class Items : public ::testing::Test {
protected:
    void SetUp() override {
        // `identity()` is reassigned before every test so that a test which changes `radioType`,
        // as the 1400 test does, cannot leak into the next test.
        identity() = {"MQ-370", "MQ-370U", "400-470", "5.01.01.001", 0, 1};
        img.clearLists();
        img.resetToDefaults();
    }
    Report build(int item) {
        Report r;
        buildItem(item, img, r);
        return r;
    }
    test::TempHome home;
    RadioImage img;
};

TEST_F(Items, SectionItemsOfADefaultCodeplug) {
    struct Case {
        int item;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {6601,
         {"1||Programmable Keys", "1||", "2|TK(short)|", "2|TK(long)|", "2|SK1(short)|",
          "2|SK1(long)|", "2|SK2(short)|", "2|SK2(long)|", "0|"}},
        {4420, {"1||VOX", "1||", "2|VOX Gain Level|", "2|VOX Delay Time[s]|", "0|"}},
        {4650,
         {"1||Mode", "1||", "2|Panel Test Mode|", "2|Clone Mode|", "2|Factory Clone Mode|",
          "2|Software Update Mode|", "0|"}},
    };
    for (const auto& c : cases) {
        auto got = lines(build(c.item));
        ASSERT_EQ(got.size(), c.rows.size()) << c.item;
        // Only a prefix as long as the expectation is compared, so "2|TK(short)|" matches that row
        // whatever value text follows it.
        for (size_t i = 0; i < got.size(); ++i)  // labels; values are checked below
            EXPECT_EQ(got[i].substr(0, c.rows[i].size()), c.rows[i]) << c.item << " row " << i;
    }
}

TEST_F(Items, ValuesAreTheEditorsTextsAndChecksPrintOnOrOff) {
    auto mode = build(4650).rows();
    // Indices 2 to 5 are the four option rows of item 4650 in the first test: they come after its
    // two title rows.
    for (size_t i = 2; i < 6; ++i)
        EXPECT_TRUE(mode[i].cells[1] == "On" || mode[i].cells[1] == "Off") << mode[i].cells[1];
    auto channels = lines(build(3655));
    // A style 4 row comes before each channel's block; the spacing value shows as the editor's
    // text, with its unit.
    EXPECT_EQ(channels[2], "4|Channel Basic - 1|");
    EXPECT_EQ(channels[3], "2|Channel Spacing|12.5 kHz");
}

TEST_F(Items, ChannelChangeBeepOnlyForTheRadioTypeThatHasIt) {
    EXPECT_EQ(build(1400).rows().size(), 9u);
    identity().radioType = "MQ-490";
    // The same item builds one more row once the identity names this radio type.
    EXPECT_EQ(build(1400).rows().size(), 10u);
}

TEST_F(Items, DtmfPrintsABasicAndAnAdvancedBlockEachWithItsTitle) {
    auto got = lines(build(5300));
    std::vector<std::string> want = {"1||DTMF System",
                                     "1||",
                                     "4|DTMF System Basic - 1|",
                                     "2|Primary ID|",
                                     "2|PTT ID Type|",
                                     "2|Side Tone|",
                                     "2|Short Beep|",
                                     "0|",
                                     "1||DTMF System",
                                     "1||",
                                     "4|DTMF System Advanced - 1|",
                                     "2|Pretime[ms]|",
                                     "2|Digit Duration[ms]|",
                                     "2|Digit Interval Duration[ms]|",
                                     "0|"};
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].substr(0, want[i].size()), want[i]) << i;
}

TEST_F(Items, ReceiveToneRowFollowsTheToneType) {
    auto& ch = img.channels()[0];
    // Each call writes a tone type into channel 1's record, rebuilds item 3655 and keeps the
    // labels that begin with "Receive RX". `rfind` at position 0 acts as a prefix test.
    auto rowsWithType = [&](uint32_t type) {
        setField(ch.bytes(), ChannelRecord::rxToneType, type);
        std::vector<std::string> labels;
        Report report = build(3655);
        for (const auto& row : report.rows())
            if (row.cells.size() > 1 && row.cells[0].rfind("Receive RX", 0) == 0)
                labels.push_back(row.cells[0]);
        return labels;
    };
    // Only channel 1 changes; the other 15 keep the default tone type.
    auto none = rowsWithType(0);
    auto ctcss = rowsWithType(1);
    auto dcs = rowsWithType(2);
    // Tone type 0 adds no receive-tone row for channel 1, while types 1 and 2 each add exactly
    // one.
    EXPECT_EQ(ctcss.size(), none.size() + 1);
    EXPECT_EQ(dcs.size(), none.size() + 1);
    EXPECT_NE(std::find(ctcss.begin(), ctcss.end(), "Receive RX CTCSS"), ctcss.end());
    EXPECT_NE(std::find(dcs.begin(), dcs.end(), "Receive RX CDCSS"), dcs.end());
}

TEST_F(Items, ReportHoldsTheSelectedItemsInTableOrder) {
    auto& sel = img.printSelection();
    // `reset` empties the selection first. Mode is selected before Radio Information, but the
    // report lists Radio Information first: rows follow the table order, not the order of
    // selection.
    sel.reset();
    sel.select(CommandId::Mode);
    sel.select(CommandId::RadioInformation);
    Report r;
    buildReport(sel, img, r);
    std::vector<std::string> titles;
    for (const auto& row : r.rows())
        if (row.style == RowStyle::Title && !row.cells[1].empty())
            titles.push_back(row.cells[1]);
    EXPECT_EQ(titles, (std::vector<std::string>{"Radio Information", "Mode"}));
}

}  // namespace
}  // namespace mq::print
