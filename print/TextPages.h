#pragma once
// A report as plain text pages: the same page breaks, header and footer as the printed
// pages, with each cell cut to its share of a fixed number of columns. Pages are separated
// by form feeds.

#include <string>

#include "print/Pagination.h"

namespace mq::print {

struct PageHeader {
    std::string left;   // the codeplug file's path, or the program's title
    std::string title;  // the report title, at the right
};

// Columns for a page: one per 2 mm of the width between the side margins.
int textColumns(const PageGeometry& geometry);
// How many terminal columns a UTF-8 text takes (wide East Asian characters take two).
size_t displayWidth(const std::string& text);

std::string renderTextPages(const std::vector<ReportRow>& rows, const PageGeometry& geometry,
                            const PageHeader& header, const std::string& date);

}  // namespace mq::print
