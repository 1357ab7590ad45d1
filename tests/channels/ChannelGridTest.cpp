// The channel list grid on the form model: in-place frequency editing, the tone-cell rule,
// row commits with their notification, the drop-down entries and the delete renumbering;
// and the channel editor following the grid.

#include "channels/pages/ChannelListView.h"
#include "channels/pages/ChannelViews.h"
#include "tests/channels/PageTestSupport.h"

namespace mq::pages {
namespace {

using namespace GridColumn;
using test::PageTest;
using ui::CellKind;

class ChannelGridTest : public PageTest {
protected:
    CViewChannelList& open(size_t channels = 3) {
        if (book.channels().size() == 0)
            makeChannels(channels);
        grid = std::make_unique<CViewChannelList>(book);
        grid->initialUpdate();
        changes.clear();
        return *grid;
    }
    const ui::Control& cells() { return grid->form()[ChanId::kGrid]; }
    const std::string& cell(int row, int column) {
        return cells().cells[size_t(row)][size_t(column)];
    }
    void edit(int row, int column, const std::string& text) {
        grid->form().userEditCell(ChanId::kGrid, row, column, text);
    }
    std::unique_ptr<CViewChannelList> grid;
};

TEST_F(ChannelGridTest, FrequencyCellsClampSilentlyAndRoundToTheRaster) {
    struct Case {
        const char* typed;
        const char* shown;
        uint32_t stored;
    } cases[] = {
        {"446.0012", "446.00000", 0x44600000},  // down to 2.5 kHz, then on the 5 kHz grid
        {"446.0037", "446.00250", 0x44600000},  // 2.5 kHz is off every channel grid
        {"446.00625", "446.00625", 0x44600625},
        {"470.5", "470.00000", 0x47000000},
        {"12", "400.00000", 0x40000000},
        // Nothing but a blank cell erases the channel.
        {"4460", "470.00000", 0x47000000},
        {"1000", "470.00000", 0x47000000},
        {".", "400.00000", 0x40000000},
    };
    open();
    Channel& ch = book.channels()[1];
    for (const auto& c : cases) {
        changes.clear();
        edit(1, kRxFrequency, c.typed);
        EXPECT_EQ(ch.rxFrequency(), c.stored) << c.typed;
        // The row shows the channel again: the stored value after the step rule.
        EXPECT_EQ(cell(1, kRxFrequency), BcdFrequency::text(c.stored)) << c.typed;
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].kind, ChangeKind::GridRowEdited);
        EXPECT_EQ(changes[0].controlId, ChanId::kGridMarker);
        EXPECT_EQ(changes[0].key, 2);
    }
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(gridFrequencyText("446.0037", currentLimits()), "446.00250");
    EXPECT_EQ(gridFrequencyText("", currentLimits()), "");
}

TEST_F(ChannelGridTest, EmptyingTheReceiveCellEmptiesBothFrequencies) {
    open();
    Channel& ch = book.channels()[0];
    edit(0, kRxFrequency, "");
    EXPECT_EQ(ch.rxFrequency(), BcdFrequency::kNone);
    EXPECT_EQ(ch.txFrequency(), BcdFrequency::kNone);
    EXPECT_FALSE(ch.isValid());
    EXPECT_EQ(cell(0, kTxFrequency), "");
}

TEST_F(ChannelGridTest, ToneCellsSwapWithTheToneType) {
    open();
    ASSERT_EQ(book.channels()[0].rxTone().type(), ToneCode::kTypeCtcss);
    EXPECT_EQ(cells().cellKind(0, kRxCtcss), CellKind::List);
    EXPECT_EQ(cells().cellKind(0, kRxDcs), CellKind::Disabled);
    edit(0, kRxType, "CDCSS");
    Channel& ch = book.channels()[0];
    EXPECT_EQ(ch.rxTone().type(), ToneCode::kTypeDcs);
    EXPECT_EQ(ch.rxTone().index(), 2u);  // the 023 the grey cell showed
    EXPECT_EQ(cells().cellKind(0, kRxCtcss), CellKind::Disabled);
    EXPECT_EQ(cells().cellKind(0, kRxDcs), CellKind::List);
    edit(0, kTxType, "None");
    EXPECT_EQ(cells().cellKind(0, kTxCtcss), CellKind::Disabled);
    EXPECT_EQ(cells().cellKind(0, kTxDcs), CellKind::Disabled);
}

TEST_F(ChannelGridTest, ADropDownCellTakesOnlyItsEntries) {
    open();
    Channel& ch = book.channels()[0];
    edit(0, kTxType, "None");
    const auto before = std::vector<uint8_t>(ch.bytes().begin(), ch.bytes().end());
    for (int column : {kTxType, kRxCtcss, kSpacing, kPower, kPersonality}) {
        changes.clear();
        edit(0, column, "Foo");
        EXPECT_EQ(std::vector<uint8_t>(ch.bytes().begin(), ch.bytes().end()), before) << column;
        EXPECT_NE(cell(0, column), "Foo") << column;
        EXPECT_TRUE(changes.empty()) << column;
    }
    EXPECT_EQ(cell(0, kTxType), "None");
}

TEST_F(ChannelGridTest, DropDownsOfferTheWholeToneTables) {
    open();
    const auto& items = cells().columnItems;
    ASSERT_EQ(items.size(), size_t(kCount));
    EXPECT_EQ(items[kRxCtcss].size(), 51u);
    EXPECT_EQ(items[kRxCtcss].front().label, "63.0");
    EXPECT_EQ(items[kTxDcs].size(), 107u);
    EXPECT_EQ(items[kTxDcs].front().label, "017");
    EXPECT_EQ(items[kPower].size(), 3u);
    EXPECT_EQ(items[kRxType][2].label, "CDCSS");
    EXPECT_TRUE(items[kScanList].empty());
    // A service tone typed into the grid is stored by its index.
    edit(2, kRxCtcss, "63.0");
    EXPECT_EQ(book.channels()[2].rxTone().index(), 1u);
    EXPECT_FALSE(book.channels()[2].rxTone().nonStandard());
}

TEST_F(ChannelGridTest, RowCommitTakesTheOtherColumnsToo) {
    makeChannels(2, 2);
    open();
    Channel& ch = book.channels()[1];
    edit(1, kAutoStartScan, "1");
    EXPECT_TRUE(ch.flag(ChannelRecord::kFlagAutoStartScan));
    edit(1, kPower, "Low");
    EXPECT_EQ(ch.bytes()[17] >> 4, 0);
    edit(1, kPersonality, "2");
    EXPECT_EQ(ch.personalityId(), book.personalities()[1].id());
    EXPECT_EQ(ch.personalityIndexInRecord(), 1);
    edit(1, kPersonality, "9");  // no such personality: the link stays
    EXPECT_EQ(ch.personalityIndexInRecord(), 1);
    EXPECT_EQ(cell(1, kPersonality), "2");
    // The radio keeps no names: the alias column is shown greyed, with a tool tip saying so.
    EXPECT_EQ(cells().cellKind(1, kAlias), CellKind::Disabled);
    EXPECT_EQ(cells().columnTips[kAlias], language().text(TextId::AliasNotStored));
    EXPECT_EQ(cells().columns[kNumber], "No.");
}

TEST_F(ChannelGridTest, DeletingRenumbersTheRowsBelow) {
    auto& g = open(3);
    int third = book.channels()[2].id();
    grid->form().userClickCell(ChanId::kGrid, 1, 3);
    EXPECT_EQ(g.current(), &book.channels()[1]);
    g.navigate(NavCommand::Delete, 0);
    ASSERT_EQ(cells().cells.size(), 2u);
    EXPECT_EQ(cell(0, kNumber), "1");
    EXPECT_EQ(cell(1, kNumber), "2");
    EXPECT_EQ(g.current()->id(), third);
    EXPECT_EQ(cells().currentRow, 1);
    EXPECT_EQ(kinds(), (std::vector<ChangeKind>{ChangeKind::Deleted}));

    g.navigate(NavCommand::Delete, 0);
    g.navigate(NavCommand::Delete, 0);  // one channel left: it stays, none is current
    EXPECT_EQ(book.channels().size(), 1u);
    EXPECT_EQ(g.current(), nullptr);
    EXPECT_EQ(cells().cells.size(), 1u);
    // A cell edit on a row without a channel does nothing.
    edit(3, kPower, "Low");
}

TEST_F(ChannelGridTest, TheEditorFollowsTheGrid) {
    makeChannels(3);
    CViewChannel editor(book, &prompt);
    editor.initialUpdate();
    open();
    grid->form().userClickCell(ChanId::kGrid, 2, 2);
    ASSERT_EQ(editor.current(), &book.channels()[2]);
    edit(2, kRxFrequency, "455.5");
    editor.imageChanged(changes.back());  // relayed by the main frame
    EXPECT_EQ(editor.form()[ChanId::kRxFreq].text, "455.50000");

    // And the grid the editor.
    editor.navigate(NavCommand::First, 0);
    EXPECT_EQ(cells().currentRow, 0);
    editor.form().userSetText(ChanId::kRxFreq, "431");
    editor.form().fire(ChanId::kRxFreq, ui::FormEvent::FocusOut);
    grid->imageChanged(changes.back());
    EXPECT_EQ(cell(0, kRxFrequency), "431.00000");
}

}  // namespace
}  // namespace mq::pages
