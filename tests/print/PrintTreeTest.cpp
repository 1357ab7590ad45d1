/*
 * Tests `PrintTree`, which builds check nodes from a flat list of (command, depth, title, flag)
 * items. `toggle` passes a check down to the children, and `accept` rewrites a `PrintSelection`
 * from the checked nodes. `refusalsLeft` is a static count shared by every `PrintTree` in the run.
 * It decides whether accepting with nothing checked keeps the dialog open or cancels the whole
 * run.
 */
#include <gtest/gtest.h>

#include "core/CommandIds.h"
#include "print/PrintTree.h"

namespace mq::print {
namespace {

using namespace CommandId;

std::vector<TreeItem> frameTree() {
    return {{RadioInformation, 0, "Radio Information", false},
            {RadioSettingsGroup, 0, "Radio Settings", false},
            {Keys, 1, "Programmable Keys", false},
            {Vox, 1, "VOX", false},
            {ChannelGroup, 0, "Channels", false},
            {Channel, 1, "Channel 1", true},
            {DtmfSystem, 0, "DTMF System", false},
            {Embedded, 0, "Embedded Messages", false},
            {TestFrequencies, 0, "Test Frequencies", false},
            {MemoryWatch, 0, "Memory Watch", false},
            {32950, 0, "Alignment - Service", false}};
}

class PrintTreeRules : public ::testing::Test {
protected:
    // The refusal count is static and shared across dialogs, so each test resets it to
    // `kPatience`; otherwise an earlier test's refusals would carry over.
    void SetUp() override { PrintTree::refusalsLeft() = PrintTree::kPatience; }
    PrintTree tree{frameTree()};
    PrintSelection selection;
};

TEST_F(PrintTreeRules, LeavesOutRecordsDashedTextsAndCommandsWithNothingToPrint) {
    std::vector<int> shown;
    for (const auto& n : tree.nodes()) {
        shown.push_back(n.command);
        EXPECT_FALSE(n.checked);
    }
    // Of the 11 items, seven become nodes. Channel 1 (flagged true), Embedded Messages, Memory
    // Watch and the alignment entry are left out.
    EXPECT_EQ(shown, (std::vector<int>{RadioInformation, RadioSettingsGroup, Keys, Vox,
                                       ChannelGroup, DtmfSystem, TestFrequencies}));
}

TEST_F(PrintTreeRules, ToggleCarriesToChildrenAndOkSelectsTheirItems) {
    // The argument is a position in `nodes()`, so 1 is Radio Settings and 4 is Channels.
    tree.toggle(1);  // Radio Settings and its children
    tree.toggle(4);  // Channels
    tree.toggle(4);  // and off again
    auto result = tree.accept(selection);
    EXPECT_EQ(result.outcome, PrintTree::Outcome::Accepted);
    std::vector<int> selected;
    for (const auto& e : selection.entries)
        if (e.selected)
            selected.push_back(e.command);
    // The group Radio Settings is not selected itself, only its children. Channels, toggled twice,
    // ends up unchecked.
    EXPECT_EQ(selected, (std::vector<int>{Keys, Vox}));
}

TEST_F(PrintTreeRules, OkClearsAnEarlierSelection) {
    selection.select(ChannelGroup);
    tree.toggle(0);
    tree.accept(selection);
    // `accept` rebuilds the selection from the tree, so only what is checked now counts and the
    // earlier `select(ChannelGroup)` does not survive.
    EXPECT_TRUE(selection.entries[0].selected);
    EXPECT_FALSE(selection.entries[6].selected);
}

TEST_F(PrintTreeRules, ThreeEmptyChoicesAreForgivenTheFourthCancelsForTheWholeRun) {
    using O = PrintTree::Outcome;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tree.accept(selection).outcome, O::KeepOpen);
    auto last = tree.accept(selection);
    EXPECT_EQ(last.outcome, O::Cancelled);
    EXPECT_EQ(last.message, PrintTree::kGivenUpMessage);
    // The count starts again, and a second dialog in the same run shares it.
    PrintTree again{frameTree()};
    // The count restarted after the cancel, and the new tree shares it, so its first empty accept
    // only warns.
    auto next = again.accept(selection);
    EXPECT_EQ(next.outcome, O::KeepOpen);
    EXPECT_EQ(next.message, PrintTree::kNothingSelectedMessage);
    again.setAll(true);
    EXPECT_EQ(again.accept(selection).outcome, O::Accepted);
    again.setAll(false);
    // After a successful accept, an empty one still only warns, so the count has not run out.
    EXPECT_EQ(again.accept(selection).outcome, O::KeepOpen);
}

}  // namespace
}  // namespace mq::print
