// The main frame's tables: what each service level keeps in the menus and the tree, and the
// Edit menu built from the tree table.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/pages/FrameTables.h"

namespace mq::app {
namespace {

std::vector<int> programMenu(ServiceLevel level) {
    std::vector<int> ids;
    auto menus = mainMenu(level);
    for (const auto& e : menus[3].entries) ids.push_back(e.id);
    return ids;
}

TEST(FrameTables, ServiceLevelsKeepTheirCommandsAndSeparators) {
    EXPECT_EQ(programMenu(ServiceLevel::Normal),
              (std::vector<int>{32772, 0, 32773, 32774, 0, 32697}));
    EXPECT_EQ(programMenu(ServiceLevel::Factory),
              (std::vector<int>{32772, 0, 32773, 32774, 0, 32697, 32696, 0, 32698, 0, 32699}));
    EXPECT_EQ(programMenu(ServiceLevel::Full),
              (std::vector<int>{32772, 0, 32773, 32774, 0, 32697, 32696, 0, 32698, 0, 32699, 0,
                                32776}));
    auto hasWatch = [](ServiceLevel l) {
        auto rows = treeTable(l);
        return std::any_of(rows.begin(), rows.end(), [](const TreeRow& r) { return r.treeId == 32888; });
    };
    EXPECT_FALSE(hasWatch(ServiceLevel::Normal));
    EXPECT_FALSE(hasWatch(ServiceLevel::Factory));
    EXPECT_TRUE(hasWatch(ServiceLevel::Full));
}

TEST(FrameTables, EditMenuFollowsTheTreeTable) {
    // Flattened: S = separator, [ ] = sub-menu.
    auto flatten = [](const std::vector<EditMenuEntry>& entries) {
        std::string out;
        std::function<void(const std::vector<EditMenuEntry>&)> walk = [&](const auto& es) {
            for (const auto& e : es) {
                if (e.kind == EditMenuEntry::Kind::Separator) out += "S ";
                if (e.kind == EditMenuEntry::Kind::Item) out += std::to_string(e.id) + " ";
                if (e.kind == EditMenuEntry::Kind::SubMenu) {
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
              "32800 S 32801[ 32802 32803 32805 32809 32815 ] 32821 32823 S 32854 32884 S "
              "32886 S 32887 S 32888 ");
    EXPECT_EQ(flatten(editMenu(treeTable(ServiceLevel::Normal))),
              "32800 S 32801[ 32802 32803 32805 32809 32815 ] 32821 32823 S 32854 32884 S "
              "32886 S 32887 ");
    EXPECT_EQ(editorCommandOf(32821), 32822);
    EXPECT_EQ(editorCommandOf(32823), 32824);
    EXPECT_FALSE(findView(32801));
}

}  // namespace
}  // namespace mq::app
