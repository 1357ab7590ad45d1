// The memory watch view on the form model: the grid's headings and cells, a compare that
// logs, highlights and shows the last change, selection and cell clicks, and Clear.

#include <gtest/gtest.h>

#include "service/pages/DataWatchView.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using namespace DataWatchId;
using ui::CellKind;

TEST(DataWatchView, ComparesLogsHighlightsAndFollowsSelection) {
    test::TempHome home;
    std::array<std::uint8_t, kImageSize> image{};
    image.fill(0xFF);
    image[0x340] = 0x1F;
    CDataWatchView view(image);
    view.initialUpdate();
    auto& f = view.form();
    const auto& grid = f[kGrid];
    ASSERT_EQ(grid.columns.size(), 17u);
    EXPECT_EQ(grid.columns[1], "_0");
    EXPECT_EQ(grid.columns[16], "_F");
    ASSERT_EQ(grid.cells.size(), 128u);
    EXPECT_EQ(grid.cells[0][0], "F:000_");
    EXPECT_EQ(grid.cells[127][0], "F:07F_");
    EXPECT_EQ(grid.cells[0x34][1], "1F");

    view.refresh();  // nothing changed: nothing logged
    EXPECT_TRUE(f[kList].items.empty());

    image[0x340] = 0x20;
    image[0x7FF] = 0x05;
    view.refresh();
    ASSERT_EQ(f[kList].items.size(), 2u);
    EXPECT_EQ(f[kList].items[0].label, "$E.0x340:1F->20");
    EXPECT_EQ(f[kList].selection, 1);  // the last change is shown
    EXPECT_EQ(grid.currentRow, 127);
    EXPECT_EQ(grid.currentColumn, 16);
    EXPECT_EQ(f[kDetail].text, "$E.0x7FF:255->05\n$E.0x7FF:11111111\n->00000101");
    EXPECT_EQ(grid.cells[0x34][1], "20");
    EXPECT_EQ(grid.cellKind(0x34, 1), CellKind::Marked);
    EXPECT_EQ(grid.cellKind(0x34, 2), CellKind::ReadOnly);

    f.userSelect(kList, 0);
    EXPECT_EQ(grid.currentRow, 0x34);
    EXPECT_EQ(grid.currentColumn, 1);
    EXPECT_EQ(f[kDetail].text, "$E.0x340:31->32\n$E.0x340:00011111\n->00100000");

    f.userClickCell(kGrid, 127, 16);
    EXPECT_EQ(f[kList].selection, 1);
    f.userClickCell(kGrid, 3, 3);  // never logged
    EXPECT_EQ(f[kList].selection, -1);

    f.fire(kClear, ui::FormEvent::Clicked);
    EXPECT_TRUE(f[kList].items.empty());
    EXPECT_EQ(f[kDetail].text, "");
    EXPECT_EQ(grid.cellKind(0x34, 1), CellKind::ReadOnly);
    EXPECT_EQ(grid.cells[0x34][1], "20");
    image[0x340] = 0x21;
    view.refresh();
    EXPECT_EQ(f[kList].items[0].label, "$E.0x340:20->21");
}

}  // namespace
}  // namespace mq::pages
