/*
 * Checks the test-frequency section: defaults spread over a band, its byte layout, how test
 * channels are put on the channel grid, and how text is parsed. A Texts array carries every cell:
 * channel RX cells start at index 0, and the other three columns start at the kCTx, kPRx and kPTx
 * offsets. toTexts and fromTexts convert between that array and the stored words. A word's hex
 * digits spell the digits of its text, so "136.15000" is 0x13615000, stored little-endian as 00 50
 * 61 13.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "service/TestFreqData.h"
#include "tests/support/Hex.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hex;

using Texts = TestFreqData::Texts;
constexpr size_t kPRx = TestFreqData::kPointRxText, kPTx = TestFreqData::kPointTxText;
constexpr size_t kCTx = TestFreqData::kChannelTxText;

// For either band, the TX values of the five points and of the nine channels run from edge to edge
// in near-even steps. Each RX lies 0.15 MHz off its TX, and the top one sits below the upper edge:
// 173.85 under 174.00.
TEST(TestFreqData, DefaultsSpreadOverTheBand) {
    struct Case {
        int lower, upper;
        ChannelGrid grid;
        uint8_t code;
        std::vector<std::string> pointRx, pointTx, channelRx, channelTx;
    };
    const std::vector<Case> cases{
        {136,
         174,
         ChannelGrid::Standard,
         3,
         {"136.15000", "145.15000", "155.15000", "164.15000", "173.85000"},
         {"136.00000", "145.00000", "155.00000", "164.00000", "174.00000"},
         {"136.15000", "140.15000", "144.85000", "149.85000", "155.15000", "159.15000", "163.85000",
          "168.85000", "173.85000"},
         {"136.00000", "140.00000", "145.00000", "150.00000", "155.00000", "159.00000", "164.00000",
          "169.00000", "174.00000"}},
        {400,
         470,
         ChannelGrid::Narrow,
         6,
         {"400.15000", "417.15000", "435.15000", "452.15000", "469.85000"},
         {"400.00000", "417.00000", "435.00000", "452.00000", "470.00000"},
         {"400.15000", "408.15000", "416.85000", "425.85000", "435.15000", "443.15000", "451.85000",
          "460.85000", "469.85000"},
         {"400.00000", "408.00000", "417.00000", "426.00000", "435.00000", "443.00000", "452.00000",
          "461.00000", "470.00000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lower);
        TestFreqData data;
        data.setDefaultsFor(c.lower, c.upper, c.grid);
        Texts t = data.toTexts();
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(t[kPRx + k], c.pointRx[k]) << "point " << k;
            EXPECT_EQ(t[kPTx + k], c.pointTx[k]) << "point " << k;
        }
        // Only the first nine channels hold defaults, and each gets the grid's step code on both
        // sides: 3 for Standard, 6 for Narrow.
        for (size_t k = 0; k < 9; ++k) {
            EXPECT_EQ(t[k], c.channelRx[k]) << "channel " << k;
            EXPECT_EQ(t[kCTx + k], c.channelTx[k]) << "channel " << k;
            EXPECT_EQ(data.channelRxStep(k), c.code);
            EXPECT_EQ(data.channelTxStep(k), c.code);
        }
        // Channels 10 to 16 stay empty in both columns.
        for (size_t k = 9; k < 16; ++k)
            EXPECT_TRUE(t[k].empty() && t[kCTx + k].empty());
    }
}

// Each channel takes 10 bytes: the RX word, the TX word, the RX step code and the TX step code.
// Channel 9 starts at byte 80, and the seven empty channels fill bytes 90 to 159 with zeros. The
// point RX words follow from byte 160, four bytes each. Byte 196 holds the fifth point's TX word
// (174.00000), which puts the point TX words at byte 180.
TEST(TestFreqData, DefaultBytesOf136To174) {
    TestFreqData data;
    data.setDefaultsFor(136, 174, ChannelGrid::Standard);
    EXPECT_EQ(hex(data.bytes().subspan(0, 10)), "00 50 61 13 00 00 60 13 03 03");
    EXPECT_EQ(hex(data.bytes().subspan(80, 10)), "00 50 38 17 00 00 40 17 03 03");
    EXPECT_EQ(hex(data.bytes().subspan(90, 70)), hex(std::vector<uint8_t>(70, 0)));
    EXPECT_EQ(hex(data.bytes().subspan(160, 8)), "00 50 61 13 00 50 51 14");
    EXPECT_EQ(hex(data.bytes().subspan(196, 4)), "00 00 40 17");
}

TEST(TestFreqData, DefaultsFollowTheCurrentModel) {
    test::TempHome home;
    // A default-constructed section takes its band from identity().rangeText and its grid from
    // identity().radioType.
    identity().radioType = "MQ-470";
    identity().rangeText = "136-174";
    TestFreqData data;
    EXPECT_EQ(data.toTexts()[kPRx + 4], "173.85000");
    EXPECT_EQ(data.channelRxStep(0), 6);  // narrow-grid radio type

    // Without a usable band nothing is offered, and nothing goes below zero.
    for (auto [lo, hi] : std::vector<std::pair<int, int>>{{0, 0}, {174, 136}, {400, 1200}}) {
        data.setDefaultsFor(lo, hi, ChannelGrid::Standard);
        EXPECT_EQ(hex(data.bytes()), hex(std::vector<uint8_t>(TestFreqData::kSize, 0))) << lo;
    }
}

// Test channels are moved onto the grid when stored and take the step code of the grid they landed
// on. The same text in an alignment point is kept digit for digit. With Standard, 136.005 stays
// exact with code 2, but 136.0031 becomes 136.00000 with code 3. An empty cell stores nothing and
// gets code 0.
TEST(TestFreqData, StoringPutsTestChannelsOnTheGrid) {
    struct Case {
        const char* typed;
        ChannelGrid grid;
        const char* shown;
        uint8_t code;
        const char* pointShown;
    };
    for (auto c : std::vector<Case>{
             {"136.0031", ChannelGrid::Standard, "136.00000", 3, "136.00310"},
             {"136.005", ChannelGrid::Standard, "136.00500", 2, "136.00500"},
             {"136.0125", ChannelGrid::Standard, "136.01250", 3,
              "136.01250"},  // exact, not 10 Hz short
             {"446.007", ChannelGrid::Standard, "446.00625", 3, "446.00700"},
             {"446.007", ChannelGrid::Narrow, "446.00000", 6, "446.00700"},
             {"446.01", ChannelGrid::Standard, "446.01000", 2, "446.01000"},
             {"446.01", ChannelGrid::Narrow, "446.01000", 7, "446.01000"},
             {" 145.15 ", ChannelGrid::Narrow, "145.15000", 6, "145.15000"},
             {"", ChannelGrid::Standard, "", 0, ""},
         }) {
        SCOPED_TRACE(c.typed);
        TestFreqData data;
        Texts t = data.toTexts();
        t[3] = c.typed;
        t[kCTx + 3] = c.typed;
        t[kPRx + 1] = c.typed;  // alignment points are never rounded
        EXPECT_TRUE(data.fromTexts(t, c.grid));
        Texts back = data.toTexts();
        EXPECT_EQ(back[3], c.shown);
        EXPECT_EQ(back[kCTx + 3], c.shown);
        EXPECT_EQ(data.channelRxStep(3), c.code);
        EXPECT_EQ(data.channelTxStep(3), c.code);
        EXPECT_EQ(back[kPRx + 1], c.pointShown);
    }
    // Point words keep their last digit in 10 Hz units: 136.0031 becomes 0x13600310, stored as 10
    // 03 60 13 in the first point RX word.
    TestFreqData data;
    Texts t = data.toTexts();
    t[kPRx] = "136.0031";
    data.fromTexts(t, ChannelGrid::Standard);
    EXPECT_EQ(hex(data.bytes().subspan(160, 4)), "10 03 60 13");
}

// A round trip without edits rewrites the same bytes. A blank or whitespace-only cell stores a
// zero word, which reads back as an empty cell.
TEST(TestFreqData, TextFormRoundTripsAndEmptyCellsStoreZero) {
    TestFreqData data;
    data.setDefaultsFor(400, 470, ChannelGrid::Standard);
    std::vector<uint8_t> before(data.bytes().begin(), data.bytes().end());
    EXPECT_TRUE(data.fromTexts(data.toTexts(), ChannelGrid::Standard));
    EXPECT_EQ(hex(data.bytes()), hex(before));  // the empty test channels too

    Texts t = data.toTexts();
    t[0] = "";
    t[kPTx] = "   ";
    data.fromTexts(t, ChannelGrid::Standard);
    EXPECT_EQ(hex(data.bytes().subspan(0, 4)), "00 00 00 00");
    EXPECT_EQ(data.pointTx(0), 0u);
    EXPECT_EQ(data.toTexts()[0], "");
    EXPECT_EQ(data.toTexts()[kPTx], "");
    // A word whose hex digits are not decimal digits also shows as empty.
    EXPECT_EQ(testFrequencyText(0xFFFFFFFFu), "");
}

// parseTestFrequency returns 0 and clears ok for a negative value, 1000, letters, a bare point and
// nine integer digits. fromTexts then reports failure and stores zero only in the bad cell; other
// cells keep their values, such as channel 1 RX at 136.15000.
TEST(TestFreqData, TextThatIsNoFrequencyStoresEmptyAndIsReported) {
    for (const char* bad : {"-5", "1000", "abc", ".", "123456789"}) {
        bool ok = true;
        EXPECT_EQ(parseTestFrequency(bad, &ok), 0u) << bad;
        EXPECT_FALSE(ok) << bad;
        TestFreqData data;
        data.setDefaultsFor(136, 174, ChannelGrid::Standard);
        Texts t = data.toTexts();
        t[kCTx] = bad;
        EXPECT_FALSE(data.fromTexts(t, ChannelGrid::Standard));
        EXPECT_EQ(data.channelTx(0), 0u);
        EXPECT_EQ(data.channelRx(0), 0x13615000u);
    }
    // parseTestFrequency returns a plain count of 10 Hz units, not the hex-digit word. Extra
    // decimals are cut, so 999.999999 gives 99999999, and a trailing MHz is accepted.
    EXPECT_EQ(parseTestFrequency("999.999999"), 99999999u);
    EXPECT_EQ(parseTestFrequency("136.125MHz"), 13612500u);
}

}  // namespace
}  // namespace mq
