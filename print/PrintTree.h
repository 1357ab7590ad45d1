#pragma once
// The "Print Tree" dialog's rules without its window: which of the main frame's tree items
// it offers, how checking an item carries to its children, and what OK does with the print
// selection, including the run-wide patience with an empty choice.

#include <string>
#include <vector>

#include "settings/PrintSelection.h"

namespace mq::print {

// An item of the main frame's tree.
struct TreeItem {
    int command = 0;
    int level = 0;         // 0 below the root, 1 for children of a group
    std::string text;      // as the tree shows it
    bool element = false;  // a record of a numbered list ("Channel 3")
};

class PrintTree {
public:
    struct Node {
        int command = 0;
        int level = 0;
        std::string text;
        bool checked = false;
    };

    // The items offered: every tree item except records of numbered lists, texts holding
    // " -", and the commands that have nothing to print (embedded messages, memory watch
    // and the service windows). Every item starts unchecked.
    explicit PrintTree(const std::vector<TreeItem>& items);

    const std::vector<Node>& nodes() const { return nodes_; }
    // Toggles an item; its children take the same state.
    void toggle(size_t index);
    void setAll(bool checked);

    enum class Outcome {
        Accepted,   // at least one item selected: close with OK
        KeepOpen,   // nothing selected: show `message`, stay open
        Cancelled,  // nothing selected once too often: show `message`, close as cancelled
    };
    struct Result {
        Outcome outcome = Outcome::Accepted;
        int message = 0;  // message id to show (caption: message 1173), 0 for none
    };
    // OK: the selection is cleared, then every entry whose command is checked is selected.
    Result accept(PrintSelection& selection);

    // Empty choices allowed in a row before the dialog gives up; counted over the whole run.
    static constexpr int kPatience = 3;
    static int& refusalsLeft();

    static constexpr int kNothingSelectedMessage = 1229;
    static constexpr int kGivenUpMessage = 1228;
    static constexpr int kMessageCaption = 1173;

private:
    std::vector<Node> nodes_;
};

}  // namespace mq::print
