#pragma once
// A printed report as rows of texts: each row has a style (which font, or nothing) and cells
// laid out across the page by relative weights. Built without any toolkit so that the
// desktop printout, the PDF and the command line's text pages share the same rows.

#include <string>
#include <utility>
#include <vector>

namespace mq::print {

enum class RowStyle {
    Blank = 0,     // separator: nothing drawn
    Title = 1,     // item title, large and bold
    Ordinary = 2,  // label and value
    Group = 4,     // group title inside an item, bold
};

struct ReportRow {
    RowStyle style = RowStyle::Ordinary;
    std::vector<std::string> cells;
    std::vector<int> weights;  // as many as cells
    bool operator==(const ReportRow&) const = default;
};

// One label and its value.
using Pair = std::pair<std::string, std::string>;
// Pairs of one record; a grouped table opens each group with its first pair in bold.
using PairGroup = std::vector<Pair>;

class Report {
public:
    // The title in the middle third of the page (an empty text gives an empty title row).
    void addTitle(const std::string& title);
    // Label, value and an empty cell, weighted 2, 1, 1.
    void addPair(const std::string& label, const std::string& value,
                 RowStyle style = RowStyle::Ordinary);
    // Four equal cells.
    void addFour(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d);
    void addBlank();
    // Every pair as an ordinary row, then a blank row.
    void addPairTable(const std::vector<Pair>& pairs);
    // Groups: the first pair of each in group style, a blank row before every group after
    // the first, a blank row at the end.
    void addGroupedTable(const std::vector<PairGroup>& groups);

    const std::vector<ReportRow>& rows() const { return rows_; }
    void clear() { rows_.clear(); }

private:
    std::vector<ReportRow> rows_;
};

}  // namespace mq::print
