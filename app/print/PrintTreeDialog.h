#pragma once
// The "Print Tree" dialog: the main frame's tree items with check boxes, Select All, Clear
// All, Print Setup and Help. Its rules (what is offered, children following their parent,
// OK and the empty choice) are print::PrintTree's; this is only their window.

#include <QDialog>
#include <functional>

#include "print/PrintTree.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace mq::app {

class PrintTreeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialog = 7210, kTree = 7211, kPrintSetup = 7212, kSelectAll = 7213,
                         kClearAll = 7214;

    // printSetup: what the Print Setup button opens.
    PrintTreeDialog(const std::vector<print::TreeItem>& items, PrintSelection& selection,
                    std::function<void()> printSetup, QWidget* parent = nullptr);

    const print::PrintTree& tree() const { return tree_; }
    void accept() override;

private:
    void showChecks();

    print::PrintTree tree_;
    PrintSelection& selection_;
    QTreeWidget* widget_ = nullptr;
    std::vector<QTreeWidgetItem*> items_;  // by node index
    bool updating_ = false;
};

}  // namespace mq::app
