// The main frame's tables: what each service level keeps in the menus and the tree, and the
// Edit menu built from the tree table.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/pages/FrameTables.h"

namespace mq::app {
namespace {

// Collects the ids of the fourth top-level menu's entries in order, so a whole menu can be
// compared at once; a zero in the expected lists marks a separator.
std::vector<int> programMenu(ServiceLevel level) {
    std::vector<int> ids;
    auto menus = mainMenu(level);
    // Indexing menus[3] assumes mainMenu gives at least four menus at every level.
    for (const auto& e : menus[3].entries)
        ids.push_back(e.id);
    return ids;
}

// Each higher level keeps the lower level's entries as a prefix and appends its own: Normal has
// six, Factory appends five more, and Full appends a separator and one command.
TEST(FrameTables, ServiceLevelsKeepTheirCommandsAndSeparators) {
    EXPECT_EQ(programMenu(ServiceLevel::Normal),
              (std::vector<int>{32772, 0, 32773, 32774, 0, 32697}));
    EXPECT_EQ(programMenu(ServiceLevel::Factory),
              (std::vector<int>{32772, 0, 32773, 32774, 0, 32697, 32696, 0, 32698, 0, 32699}));
    EXPECT_EQ(
        programMenu(ServiceLevel::Full),
        (std::vector<int>{32772, 0, 32773, 32774, 0, 32697, 32696, 0, 32698, 0, 32699, 0, 32776}));
    // Only Full's tree table holds a row with tree id 32888, the same id that ends Full's Edit
    // menu in the next test.
    auto hasWatch = [](ServiceLevel l) {
        auto rows = treeTable(l);
        return std::any_of(rows.begin(), rows.end(),
                           [](const TreeRow& r) { return r.treeId == 32888; });
    };
    EXPECT_FALSE(hasWatch(ServiceLevel::Normal));
    EXPECT_FALSE(hasWatch(ServiceLevel::Factory));
    EXPECT_TRUE(hasWatch(ServiceLevel::Full));
}

TEST(FrameTables, EditMenuFollowsTheTreeTable) {
    // Flattened: S = separator, [ ] = sub-menu.
    auto flatten = [](const std::vector<EditMenuEntry>& entries) {
        std::string out;
        // A std::function is used because a lambda cannot name itself to recurse into sub-menu
        // children; walk appends to out by reference.
        std::function<void(const std::vector<EditMenuEntry>&)> walk = [&](const auto& es) {
            for (const auto& e : es) {
                // The three kind checks are separate ifs, so an entry of any other kind adds
                // nothing to the string.
                if (e.kind == EditMenuEntry::Kind::Separator)
                    out += "S ";
                if (e.kind == EditMenuEntry::Kind::Item)
                    out += std::to_string(e.id) + " ";
                if (e.kind == EditMenuEntry::Kind::SubMenu) {
                    // A sub-menu writes its id, then "[ ", its children, then "] ", so the nesting
                    // shows in the flat string.
                    out += std::to_string(e.id) + "[ ";
                    walk(e.children);
                    out += "] ";
                }
            }
        };
        walk(entries);
        return out;
    };
    EXPECT_EQ(flatten(editMenu(treeTable(ServiceLevel::Full))),
              "32800 S 32801[ 32802 32803 32805 32807 32809 32815 ] 32821 32823 S "
              "32854 32885 32884 S "
              "32886 S 32887 S 32888 ");
    // Normal differs from Full only at the tail, dropping the final "S 32888".
    EXPECT_EQ(flatten(editMenu(treeTable(ServiceLevel::Normal))),
              "32800 S 32801[ 32802 32803 32805 32807 32809 32815 ] 32821 32823 S "
              "32854 32885 32884 S "
              "32886 S 32887 ");
    // editorCommandOf maps each of these two tree ids to a different command, one higher in both
    // cases.
    EXPECT_EQ(editorCommandOf(32821), 32822);
    EXPECT_EQ(editorCommandOf(32823), 32824);
    // The sub-menu id 32801 has no view.
    EXPECT_FALSE(findView(32801));
}

}  // namespace
}  // namespace mq::app

// The dialog pages, without windows.
#include "app/pages/DialogPages.h"
#include "core/ModelCatalogue.h"
#include "tests/support/TempHome.h"

namespace mq::app {
namespace {

TEST(PortPage, SelectsTheRememberedPortUnlessItCannotBeOpened) {
    // Only ports 3 and 9 can be opened; each case gives a remembered port and the port expected
    // after initialUpdate.
    auto available = [](int n) { return n == 3 || n == 9; };
    auto path = [](int n) { return "/dev/tty" + std::to_string(n); };
    struct Case {
        int remembered, chosen;
    } cases[] = {{3, 3}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        PortPage page(c.remembered, path, available);
        page.initialUpdate();
        EXPECT_EQ(page.chosenPort(), c.chosen) << c.remembered;
        // Button kFirstButton + i stands for port i + 1: offset 2 is COM3, offset 4 (port 5) is
        // disabled, and offset 8 picks port 9 below.
        EXPECT_EQ(page.form()[PortPage::kFirstButton + 2].caption, "COM3  /dev/tty3");
        EXPECT_FALSE(page.form()[PortPage::kFirstButton + 4].enabled);
    }
    PortPage page(3, path, available);
    page.initialUpdate();
    page.form().fire(PortPage::kFirstButton + 8, ui::FormEvent::Clicked);
    EXPECT_EQ(page.chosenPort(), 9);
    // A click on a disabled button leaves the chosen port unchanged.
    page.form().fire(PortPage::kFirstButton + 4, ui::FormEvent::Clicked);  // disabled
    EXPECT_EQ(page.chosenPort(), 9);
}

TEST(ModelInfoPage, FollowsTheChosenModelsTypeAndTellsWhatChanged) {
    test::TempHome home;
    auto& id = identity();
    id.radioType = "MQ-370";
    id.modelName = catalogue().modelsOfType("MQ-370").front();
    id.rangeText = "400-470";
    catalogue().loadRanges();
    // Snapshot of the catalogue's ranges, compared at the end to show that browsing another type's
    // ranges in the page leaves them unchanged.
    const auto rangesBefore = catalogue().ranges();
    ModelInfoPage page;
    page.initialUpdate();
    auto& f = page.form();
    // The page starts from the identity, so compare reports no change and the range list selects
    // the identity's range text.
    EXPECT_EQ(page.compare(id), ModelInfoPage::Change::None);
    EXPECT_EQ(f[ModelInfoPage::kRangeList]
                  .items[static_cast<size_t>(f[ModelInfoPage::kRangeList].selection)]
                  .label,
              "400-470");

    // Another model of the same type changes only the name.
    auto models370 = catalogue().modelsOfType("MQ-370");
    auto models470 = catalogue().modelsOfType("MQ-470");
    // Needs two MQ-370 models and one MQ-470 model; otherwise the selections below would have
    // nothing to pick.
    ASSERT_GE(models370.size(), 2u);
    ASSERT_FALSE(models470.empty());
    // Finds a model's row in the list by its label; -1 when no row matches.
    auto indexOf = [&](const std::string& name) {
        const auto& items = f[ModelInfoPage::kModelList].items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].label == name)
                return static_cast<int>(i);
        return -1;
    };
    f.userSelect(ModelInfoPage::kModelList, indexOf(models370[1]));
    EXPECT_EQ(page.compare(id), ModelInfoPage::Change::ModelNameOnly);

    // A model of another type switches the range list to that type's ranges, first selected.
    f.userSelect(ModelInfoPage::kModelList, indexOf(models470[0]));
    // chosen() follows the page's selection while identity() still holds MQ-370, as the last check
    // confirms.
    EXPECT_EQ(page.chosen().radioType, "MQ-470");
    EXPECT_EQ(f[ModelInfoPage::kRangeList].selection, 0);
    EXPECT_EQ(page.compare(id), ModelInfoPage::Change::Other);
    EXPECT_FALSE(f[ModelInfoPage::kSignallingList].enabled);  // number 1076 is 1 for MQ-470
    // Looking at another type's ranges leaves the catalogue and the identity as they were.
    EXPECT_EQ(catalogue().ranges(), rangesBefore);
    EXPECT_EQ(identity().radioType, "MQ-370");
}

}  // namespace
}  // namespace mq::app
