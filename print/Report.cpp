/*
 * Appends styled rows to the report's row list; the table helpers are built from addPair and
 * addBlank.
 */
#include "print/Report.h"

namespace mq::print {

void Report::addTitle(const std::string& title) {
    rows_.push_back({RowStyle::Title, {"", title, ""}, {1, 1, 1}});
}

void Report::addPair(const std::string& label, const std::string& value, RowStyle style) {
    rows_.push_back({style, {label, value, ""}, {2, 1, 1}});
}

void Report::addFour(const std::string& a, const std::string& b, const std::string& c,
                     const std::string& d) {
    rows_.push_back({RowStyle::Ordinary, {a, b, c, d}, {3, 3, 3, 3}});
}

void Report::addBlank() {
    // A blank row still carries one empty cell of weight 1, so cells and weights stay the same
    // length.
    rows_.push_back({RowStyle::Blank, {""}, {1}});
}

void Report::addPairTable(const std::vector<Pair>& pairs) {
    for (const auto& [label, value] : pairs)
        addPair(label, value);
    addBlank();
}

void Report::addGroupedTable(const std::vector<PairGroup>& groups) {
    bool first = true;
    for (const auto& group : groups) {
        if (!first)
            addBlank();
        first = false;
        for (size_t i = 0; i < group.size(); ++i)
            addPair(group[i].first, group[i].second, i == 0 ? RowStyle::Group : RowStyle::Ordinary);
    }
    // Two groups of three pairs give eight rows: group, two ordinary, blank, then the same again
    // ending in the closing blank. An empty list gives just the blank.
    addBlank();
}

}  // namespace mq::print
