#pragma once
// Where a report's rows land on paper. Units are 0.1 mm; y grows upwards from the page's top
// edge, so everything on the page has a negative y. The same plan drives the painted pages,
// the PDF and the text pages, so all three break pages at the same rows.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "print/Report.h"

namespace mq::print {

// Text heights and weights in 0.1 mm and font weight (400 normal, 900 heavy).
struct FontSpec {
    int height = 35;
    int weight = 400;
    bool operator==(const FontSpec&) const = default;
};
FontSpec fontOf(RowStyle style);
inline constexpr FontSpec kHeaderFont{30, 400};

// A span across the page: left edge and width.
struct Span {
    int x = 0;
    int width = 0;
    bool operator==(const Span&) const = default;
};

struct PageGeometry {
    static constexpr int kTopMargin = 150;
    static constexpr int kLineHeight = 50;
    static constexpr int kFileMenuMargin = 30;  // File > Print and Print Preview
    static constexpr int kViewMargin = 50;      // an editor's own print button

    int width = 0;   // the device's page width in mm x 10
    int height = 0;  // its height in mm x 10
    int margin = kFileMenuMargin;

    static PageGeometry fromMillimetres(int widthMm, int heightMm, int margin);

    int usableHeight() const { return height - 2 * kTopMargin; }
    // Body rows per page (never below one, so that a tiny page still makes progress).
    int linesPerPage() const;
    int verticalOffset() const { return (kLineHeight + usableHeight() % kLineHeight) / 2; }

    int headerLineY() const { return 2 * margin - kTopMargin; }
    // The top edge of the header texts, which stand on the header line.
    int headerTextY() const { return headerLineY() + kHeaderFont.height + 8; }
    int footerLineY() const { return kTopMargin - 2 * margin - height; }
    int footerTextY() const { return kTopMargin - (2 * margin + height + 10); }
    // The top edge of the n-th body row of a page (from 0).
    int rowTopY(int n) const;
    // The cells of a row across the width between the side margins, by weight.
    std::vector<Span> cellSpans(const std::vector<int>& weights) const;
    Span textWidth() const { return {margin, width - 2 * margin}; }
};

// Rows per page P: a final blank row is not counted, and the pages are the rows divided by P
// rounded up.
int pageCount(const std::vector<ReportRow>& rows, int linesPerPage);
// The rows of page k (from 1) as [first, last).
std::pair<size_t, size_t> rowsOfPage(int page, size_t rowCount, int linesPerPage);

// "Page %d of %d".
std::string pageText(int page, int pages);
// "%m/%d/%Y %H:%M:%S" of the local time; SOURCE_DATE_EPOCH, when set, fixes the moment so
// that a report can be reproduced byte for byte.
std::string footerDate();

}  // namespace mq::print
