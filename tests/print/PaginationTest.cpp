/*
 * Checks the page arithmetic of `PageGeometry`, measured in tenths of a millimetre with y growing
 * negative down the page, and the rule that turns a list of rows into pages. It also checks the
 * text renderer, which breaks the same rows onto the same pages. `ordinaryRows` builds n plain
 * label/value rows through `Report::addPair`.
 */
#include <gtest/gtest.h>

#include "print/Pagination.h"
#include "print/TextPages.h"

namespace mq::print {
namespace {

std::vector<ReportRow> ordinaryRows(size_t n) {
    Report r;
    for (size_t i = 0; i < n; ++i)
        r.addPair("label " + std::to_string(i), "value");
    return r.rows();
}

TEST(Pagination, A4GeometryInTenthsOfAMillimetre) {
    auto g = PageGeometry::fromMillimetres(210, 297, PageGeometry::kFileMenuMargin);
    // A 297 mm page is 2970 tenths, so the file-menu margins take 300 tenths of the height in
    // total.
    EXPECT_EQ(g.usableHeight(), 2670);
    EXPECT_EQ(g.linesPerPage(), 48);    // 2670 div 50 - 5
    EXPECT_EQ(g.verticalOffset(), 35);  // (50 + 2670 mod 50) / 2
    // Rows step down by 50 tenths each, starting at -325 for row 0.
    EXPECT_EQ(g.rowTopY(0), -325);
    EXPECT_EQ(g.rowTopY(1), -375);
    EXPECT_EQ(g.headerLineY(), -90);
    EXPECT_EQ(g.headerTextY(), -52);
    EXPECT_EQ(g.footerLineY(), -2880);
    EXPECT_EQ(g.footerTextY(), -2890);
}

TEST(Pagination, CellsShareTheWidthBetweenTheMarginsByWeight) {
    auto g = PageGeometry::fromMillimetres(210, 297, PageGeometry::kViewMargin);
    auto spans = g.cellSpans({2, 1, 1});
    ASSERT_EQ(spans.size(), 3u);
    // The width between the margins runs from x 50 to 2050, which is 2000 tenths. Weights 2:1:1
    // split it into 1000, 500 and 500.
    EXPECT_EQ(spans[0], (Span{50, 1000}));
    EXPECT_EQ(spans[1], (Span{1050, 500}));
    EXPECT_EQ(spans[2], (Span{1550, 500}));
    auto odd = g.cellSpans({3, 3, 3});  // 2000 does not divide by 3: the cells still meet
    // The last cell ends exactly on the right margin, so rounding never leaves a gap.
    EXPECT_EQ(odd.back().x + odd.back().width, 2050);
}

TEST(Pagination, PageCountRule) {
    const int p = 48;
    struct Case {
        size_t rows;
        bool blankAtEnd;
        int pages;
    };
    const Case cases[] = {
        {0, false, 0},  {1, false, 1}, {48, false, 1}, {48, true, 1},  // the final blank is dropped
        {49, false, 2}, {47, true, 1}, {96, false, 2}, {97, false, 3},
    };
    for (const auto& c : cases) {
        auto rows = ordinaryRows(c.rows);
        if (c.blankAtEnd)
            rows.push_back({RowStyle::Blank, {""}, {1}});
        EXPECT_EQ(pageCount(rows, p), c.pages) << c.rows << (c.blankAtEnd ? " + blank" : "");
    }
    // The result is a half-open index range [first, end), so page 2 of 49 rows holds only row 48.
    EXPECT_EQ(rowsOfPage(2, 49, p), (std::pair<size_t, size_t>{48, 49}));  // one row on page 2
}

TEST(TextPages, SamePagesAsPaperWithHeaderAndFooter) {
    auto g = PageGeometry::fromMillimetres(210, 297, PageGeometry::kFileMenuMargin);
    auto rows = ordinaryRows(49);
    rows.push_back({RowStyle::Blank, {""}, {1}});
    // 49 rows and a trailing blank give two pages, joined by a single form feed. The header begins
    // with the file path at offset 0, and "label 48" falls after the form feed, on page 2.
    auto text = renderTextPages(rows, g, {"/tmp/radio.dat", "Report"}, "12/13/2026 10:00:00");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);  // two pages
    EXPECT_NE(text.find("Page 1 of 2"), std::string::npos);
    EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);
    EXPECT_EQ(text.find("/tmp/radio.dat"), 0u);
    EXPECT_NE(text.find("label 48"), text.npos);
    EXPECT_GT(text.find("label 48"), text.find('\f'));
}

TEST(TextPages, WideCharactersTakeTwoColumns) {
    EXPECT_EQ(displayWidth("Channel"), 7u);
    // Each CJK character counts as two columns: "信道" gives 2×2 = 4, and "频率[MHz]" gives 2×2 + 5 =
    // 9.
    EXPECT_EQ(displayWidth("信道"), 4u);
    EXPECT_EQ(displayWidth("频率[MHz]"), 9u);
}

}  // namespace
}  // namespace mq::print
