// The test frequencies editor on the form model: headers and numbered rows, loading that
// puts every test channel on the channel grid once, and in-place edits by radio type.

#include <gtest/gtest.h>

#include "core/ImageChange.h"
#include "service/pages/TestFreqView.h"
#include "tests/channels/ChannelTestSupport.h"

namespace mq::pages {
namespace {

using namespace TestFreqId;

// open builds the editor over the caller's section and runs initialUpdate, which can rewrite that
// section.
class TestFreqViewTest : public ::testing::Test {
protected:
    std::unique_ptr<CViewTestFreq> open(TestFreqData& data) {
        auto view = std::make_unique<CViewTestFreq>(data);
        view->initialUpdate();
        return view;
    }
    test::TempHome home;
};

// Both grids share the three headers. The first cell of each row is its one-based number, and
// empty test channels show blank frequency cells.
TEST_F(TestFreqViewTest, GridsShowNumberedRowsUnderTheLanguageHeaders) {
    test::useModel("MQ-370", "136-174");
    TestFreqData data;
    data.setDefaultsFor(136, 174, ChannelGrid::Standard);
    auto view = open(data);
    const auto& f = view->form();
    for (int grid : {kChannelGrid, kPointGrid}) {
        EXPECT_EQ(f[grid].columns,
                  (std::vector<std::string>{"No.", "RX Frequency[MHz]", "TX Frequency[MHz]"}));
    }
    const auto& channels = f[kChannelGrid].cells;
    const auto& points = f[kPointGrid].cells;
    ASSERT_EQ(channels.size(), 16u);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(channels[0], (std::vector<std::string>{"1", "136.15000", "136.00000"}));
    EXPECT_EQ(channels[15], (std::vector<std::string>{"16", "", ""}));
    EXPECT_EQ(points[4], (std::vector<std::string>{"5", "173.85000", "174.00000"}));
    EXPECT_EQ(f.title(), "Test Frequencies");
}

TEST_F(TestFreqViewTest, LoadingPutsTestChannelsOnTheGridOnce) {
    test::useModel("MQ-370", "136-174");
    TestFreqData data;
    data.setDefaultsFor(136, 174, ChannelGrid::Standard);
    // Defaults are on the grid already: opening the editor changes nothing.
    const std::vector<uint8_t> defaults(data.bytes().begin(), data.bytes().end());
    open(data);
    EXPECT_TRUE(std::equal(defaults.begin(), defaults.end(), data.bytes().begin()));

    // 136.0031 MHz, off the grid, as channel 1 receive and as point 1 receive.
    for (size_t at : {size_t{0}, TestFreqData::kPointRxByte}) {
        const uint8_t word[] = {0x10, 0x03, 0x60, 0x13};
        std::copy(std::begin(word), std::end(word), data.bytes().begin() + at);
    }
    // Reopening moves channel 1 RX down to 136.00000 with the MQ-370 step code 3, and writes the
    // result back into the section.
    auto view = open(data);
    EXPECT_EQ(data.channelRx(0), 0x13600000u);
    EXPECT_EQ(data.channelRxStep(0), 3);
    EXPECT_EQ(data.pointRx(0), 0x13600310u);  // alignment points are never rounded
    EXPECT_EQ(view->form()[kChannelGrid].cells[0][kRxColumn], "136.00000");
    EXPECT_EQ(view->form()[kPointGrid].cells[0][kRxColumn], "136.00310");
}

TEST_F(TestFreqViewTest, CellEditsByRadioType) {
    struct Case {
        const char* type;
        int grid, column;
        const char* typed;
        const char* shown;
        uint32_t word;
        int step;  // test channels only
    };
    const Case cases[] = {
        {"MQ-370", kChannelGrid, kTxColumn, "136.0031", "136.00000", 0x13600000u, 3},
        {"MQ-470", kChannelGrid, kTxColumn, "136.0031", "136.00000", 0x13600000u, 6},
        {"MQ-370", kChannelGrid, kTxColumn, "136.005", "136.00500", 0x13600500u, 2},
        {"MQ-470", kPointGrid, kTxColumn, "136.0031", "136.00310", 0x13600310u, -1},
        {"MQ-370", kChannelGrid, kTxColumn, "", "", 0u, 0},
        {"MQ-370", kChannelGrid, kTxColumn, "abc", "140.00000", 0x14000000u, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.typed);
        test::useModel(c.type, "136-174");
        TestFreqData data;
        // Defaults use the radio type's own grid, so each case starts from a section that is
        // already on that grid.
        data.setDefaultsFor(136, 174, channelGridOf(c.type));
        auto view = open(data);
        std::vector<ImageChange> changes;
        // The subscription lasts only around the edit, because the callback appends to this
        // iteration's local vector.
        int sub = ImageChangeHub::instance().subscribe(
            [&](const ImageChange& change) { changes.push_back(change); });
        view->form().userEditCell(c.grid, 1, c.column, c.typed);
        ImageChangeHub::instance().unsubscribe(sub);
        EXPECT_EQ(view->form()[c.grid].cells[1][static_cast<size_t>(c.column)], c.shown);
        if (c.grid == kChannelGrid) {
            EXPECT_EQ(data.channelTx(1), c.word);
            EXPECT_EQ(data.channelTxStep(1), c.step);
        } else {
            EXPECT_EQ(data.pointTx(1), c.word);
        }
        // Edits that changed the section are announced, with the row as key.
        const bool changed = std::string(c.typed) != "abc";
        ASSERT_EQ(changes.size(), changed ? 1u : 0u);
        if (changed) {
            EXPECT_EQ(changes[0].controlId, c.grid);
            // The key is the one-based row number, 2 for row index 1.
            EXPECT_EQ(changes[0].key, 2);
        }
    }
}

}  // namespace
}  // namespace mq::pages
