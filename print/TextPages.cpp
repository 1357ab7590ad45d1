/*
 * Turns report rows into plain-text pages, repeating the printed pages' page breaks through
 * pageCount and rowsOfPage. Each page has a header line and a dashed rule, then its rows, then a
 * rule and a footer line with the page text and the date. Pages after the first begin with a form
 * feed. Widths are counted in terminal columns by decoding UTF-8 by hand. fit cuts and pads a text
 * to a column count, spread places a left and a right text on one line, and rowLine maps each
 * cell's paper span onto column edges.
 */
#include "print/TextPages.h"

#include <algorithm>

namespace mq::print {
namespace {

// The code point starting at s[i] and its length in bytes (a stray byte counts as one).
std::pair<char32_t, size_t> decode(const std::string& s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. Any other lead byte, a continuation byte included, counts as a one-byte
    // character; the bytes that follow are not checked.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut short by the end of the string yields just the lead byte, with length 1, so
    // the caller still moves forward.
    if (i + len > s.size())
        return {b, 1};
    // The mask keeps the lead byte's payload bits: for len 2 it is 0x7F >> 2 = 0x1F, which keeps
    // five bits.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {c, len};
}

int widthOf(char32_t c) {
    bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

// The text cut to `width` columns and padded with spaces to exactly that width.
std::string fit(const std::string& text, size_t width) {
    std::string out;
    size_t used = 0;
    for (size_t i = 0; i < text.size();) {
        auto [c, len] = decode(text, i);
        size_t w = static_cast<size_t>(widthOf(c));
        // Stops before the first character that would overflow. For example, with width 3, "AB"
        // followed by a wide character gives "AB" plus one space of padding.
        if (used + w > width)
            break;
        out.append(text, i, len);
        used += w;
        i += len;
    }
    // used is at most width here, so the padding count never wraps.
    return out + std::string(width - used, ' ');
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Left text and right text on one line of `columns`.
std::string spread(const std::string& left, const std::string& right, size_t columns) {
    // The right text gets its full width, capped at the line, and the left text gets the rest less
    // one separating space. For example, with 40 columns and a right text of 10, the left text
    // gets 29.
    size_t rw = std::min(displayWidth(right), columns);
    size_t lw = columns > rw + 1 ? columns - rw - 1 : 0;
    // trimRight removes fit's padding, so lines carry no trailing spaces.
    return trimRight(fit(left, lw) + " " + fit(right, rw));
}

std::string rowLine(const ReportRow& row, const PageGeometry& g, size_t columns) {
    if (row.style == RowStyle::Blank)
        return "";
    auto spans = g.cellSpans(row.weights);
    const int usable = g.width - 2 * g.margin;
    std::string line;
    size_t done = 0;
    for (size_t i = 0; i < spans.size() && i < row.cells.size(); ++i) {
        // Cell edges in columns from the same proportions as on paper.
        size_t end = static_cast<size_t>((spans[i].x + spans[i].width - g.margin)) * columns /
                     static_cast<size_t>(usable);
        std::string cell = row.cells[i];
        if (row.style == RowStyle::Title || row.style == RowStyle::Group)
            std::transform(cell.begin(), cell.end(), cell.begin(), [](char c) {
                // Only ASCII letters change case; UTF-8 bytes of 0x80 and above pass through
                // unchanged.
                return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            });
        // Each cell starts where the furthest edge so far ended. A cell whose edge does not pass
        // that point gets width 0 and is dropped.
        line += fit(cell, end > done ? end - done : 0);
        done = std::max(done, end);
    }
    return trimRight(line);
}

}  // namespace

int textColumns(const PageGeometry& geometry) {
    // Twenty width units make one column, with at least 20 columns. For example, width 2100 with
    // margin 150 gives 1800 / 20 = 90.
    return std::max(20, (geometry.width - 2 * geometry.margin) / 20);
}

size_t displayWidth(const std::string& text) {
    size_t w = 0;
    for (size_t i = 0; i < text.size();) {
        auto [c, len] = decode(text, i);
        w += static_cast<size_t>(widthOf(c));
        i += len;
    }
    return w;
}

std::string renderTextPages(const std::vector<ReportRow>& rows, const PageGeometry& geometry,
                            const PageHeader& header, const std::string& date) {
    const auto columns = static_cast<size_t>(textColumns(geometry));
    const int perPage = geometry.linesPerPage();
    const int pages = pageCount(rows, perPage);
    const std::string rule(columns, '-');
    std::string out;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            out += "\f";
        out += spread(header.left, header.title, columns) + "\n" + rule + "\n\n";
        auto [first, last] = rowsOfPage(page, rows.size(), perPage);
        for (size_t r = first; r < last; ++r)
            out += rowLine(rows[r], geometry, columns) + "\n";
        out += "\n" + rule + "\n" + spread(pageText(page, pages), date, columns) + "\n";
    }
    return out;
}

}  // namespace mq::print
