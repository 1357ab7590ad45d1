/*
 * Filters the main frame's tree into checkable nodes, passes each toggle on to the children, and
 * writes the checked commands into the selection on OK. The refusal count is a function-local
 * static shared by every dialog in a run.
 */
#include "print/PrintTree.h"

#include <algorithm>

#include "core/CommandIds.h"

namespace mq::print {
namespace {

// Commands of the tree without anything to print: embedded messages, memory watch and two
// service windows.
constexpr int kLeftOut[] = {CommandId::Embedded, CommandId::MemoryWatch, 32950, 32951};

bool offered(const TreeItem& item) {
    if (item.element || item.text.find(" -") != std::string::npos)
        return false;
    return std::find(std::begin(kLeftOut), std::end(kLeftOut), item.command) == std::end(kLeftOut);
}

}  // namespace

PrintTree::PrintTree(const std::vector<TreeItem>& items) {
    for (const auto& item : items)
        if (offered(item))
            nodes_.push_back({item.command, item.level, item.text, false});
}

void PrintTree::toggle(size_t index) {
    if (index >= nodes_.size())
        return;
    bool state = !nodes_[index].checked;
    nodes_[index].checked = state;
    // Children are the following nodes at a deeper level, and the walk stops at the first node
    // that is not deeper; for levels 0, 1, 1, 0, toggling the first changes three nodes.
    for (size_t i = index + 1; i < nodes_.size() && nodes_[i].level > nodes_[index].level; ++i)
        nodes_[i].checked = state;
}

void PrintTree::setAll(bool checked) {
    for (auto& n : nodes_)
        n.checked = checked;
}

int& PrintTree::refusalsLeft() {
    static int left = kPatience;
    return left;
}

PrintTree::Result PrintTree::accept(PrintSelection& selection) {
    for (auto& e : selection.entries)
        e.selected = false;
    for (const auto& n : nodes_)
        if (n.checked)
            selection.select(n.command);
    if (selection.anySelected())
        return {Outcome::Accepted, 0};
    int& left = refusalsLeft();
    // From a fresh count of 3, three empty OKs keep the dialog open and the fourth cancels and
    // restores the count; an accepted choice leaves the count unchanged.
    if (left > 0) {
        --left;
        return {Outcome::KeepOpen, kNothingSelectedMessage};
    }
    left = kPatience;
    return {Outcome::Cancelled, kGivenUpMessage};
}

}  // namespace mq::print
