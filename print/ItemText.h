#pragma once
// Small helpers the item builders share: language texts, record values by label, group
// titles.

#include <span>
#include <string>
#include <vector>

#include "core/ControlFields.h"
#include "print/Report.h"

namespace mq::print {

std::string text(int id);
// "<a> <b> - <n>" (group titles; an empty a leaves out the first part and its space).
std::string groupTitle(const std::string& a, const std::string& b, size_t number);
// The pair of the control labelled `label`, valued with the text the editor shows. A label
// that no control carries gives the label and an empty value.
Pair pairOf(std::span<const uint8_t> record, std::span<const ControlField> controls, int label);
// Pairs for several labels in the order given.
std::vector<Pair> pairsOf(std::span<const uint8_t> record, std::span<const ControlField> controls,
                          std::initializer_list<int> labels);
// The title row and the empty title row every item opens with.
void openItem(Report& report, int itemId);

}  // namespace mq::print
