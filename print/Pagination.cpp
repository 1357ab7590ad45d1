/*
 * Turns a page size in tenths of a millimetre into fonts, row positions, cell edges and page
 * breaks. PageGeometry derives every y from width, height and margin; pageCount and rowsOfPage cut
 * the rows into fixed runs of linesPerPage, and pageText and footerDate give the header and footer
 * strings.
 */
#include "print/Pagination.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>

namespace mq::print {

FontSpec fontOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title:
            return {50, 900};
        case RowStyle::Group:
            return {40, 900};
        default:
            return {35, 400};
    }
}

PageGeometry PageGeometry::fromMillimetres(int widthMm, int heightMm, int margin) {
    return {widthMm * 10, heightMm * 10, margin};
}

int PageGeometry::linesPerPage() const {
    // Example: an A4 height of 2970 leaves 2670 usable, which holds 53 lines of 50; minus 5 that
    // gives 48 rows.
    return std::max(1, usableHeight() / kLineHeight - 5);
}

int PageGeometry::rowTopY(int n) const {
    // With A4 and margin 30, verticalOffset is (50 + 20) / 2 = 35, so row 0 starts at -(35 + 200 +
    // 150 - 60) = -325 and each later row starts 50 lower.
    return -(verticalOffset() + 4 * kLineHeight + kTopMargin - 2 * margin) - n * kLineHeight;
}

std::vector<Span> PageGeometry::cellSpans(const std::vector<int>& weights) const {
    std::vector<Span> spans;
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0)
        return spans;
    int usable = width - 2 * margin;
    int before = 0;
    for (int w : weights) {
        // Edges from the running total, so the cells meet exactly and end at the margin.
        int left = margin + usable * before / total;
        before += w;
        int right = margin + usable * before / total;
        spans.push_back({left, right - left});
    }
    return spans;
}

int pageCount(const std::vector<ReportRow>& rows, int linesPerPage) {
    size_t n = rows.size();
    // Example: 101 rows ending in a blank, with 50 per page, count as 100 and make 2 pages, not 3.
    if (n > 0 && rows.back().style == RowStyle::Blank)
        --n;
    if (linesPerPage <= 0)
        return 0;
    return static_cast<int>((n + static_cast<size_t>(linesPerPage) - 1) /
                            static_cast<size_t>(linesPerPage));
}

std::pair<size_t, size_t> rowsOfPage(int page, size_t rowCount, int linesPerPage) {
    auto p = static_cast<size_t>(std::max(linesPerPage, 1));
    size_t first = std::min(rowCount, static_cast<size_t>(std::max(page - 1, 0)) * p);
    return {first, std::min(rowCount, first + p)};
}

std::string pageText(int page, int pages) {
    char text[48];
    std::snprintf(text, sizeof text, "Page %d of %d", page, pages);
    return text;
}

std::string footerDate() {
    std::time_t now = std::time(nullptr);
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH"))
        now = static_cast<std::time_t>(std::strtoll(fixed, nullptr, 10));
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace mq::print
