/*
 * Shows the print items as a checkable tree so the user can pick which ones to print. The check
 * states live in the model tree_. The widget items sit in items_ in the same order as
 * tree_.nodes(), so one index links each item to its node. Every change goes to the model first,
 * and showChecks then redraws all boxes from it. accept hands the choice to the model, which
 * writes the selection and decides whether the dialog closes.
 */
#include "app/print/PrintTreeDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {

using ui::qs;

namespace {

// An empty text from the language falls back to the built-in caption.
QString textOr(int id, const char* fallback) {
    auto t = language().text(id);
    return t.empty() ? QString::fromUtf8(fallback) : qs(t);
}

}  // namespace

PrintTreeDialog::PrintTreeDialog(const std::vector<print::TreeItem>& items,
                                 PrintSelection& selection, std::function<void()> printSetup,
                                 QWidget* parent)
    : QDialog(parent), tree_(items), selection_(selection) {
    setWindowTitle(textOr(kDialog, "Print Tree"));
    setObjectName(QStringLiteral("c%1").arg(kDialog));
    setProperty("helpTopic", kDialog);
    widget_ = new QTreeWidget(this);
    widget_->setObjectName(QStringLiteral("c%1").arg(kTree));
    widget_->setHeaderHidden(true);
    widget_->setMinimumSize(300, 320);
    // parents[k] is the latest item at level k, and resizing to a node's level drops the deeper
    // entries. For levels 0, 1, 1, 0, the two level-1 nodes go under the first node and the last
    // becomes a new top-level item; negative levels count as 0.
    std::vector<QTreeWidgetItem*> parents;  // the last item of each level
    for (const auto& node : tree_.nodes()) {
        auto level = static_cast<size_t>(std::max(node.level, 0));
        parents.resize(level);
        QTreeWidgetItem* item =
            parents.empty() ? new QTreeWidgetItem(widget_) : new QTreeWidgetItem(parents.back());
        item->setText(0, qs(node.text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        parents.push_back(item);
        items_.push_back(item);
    }
    widget_->expandAll();
    showChecks();
    // The clicked box is not kept as clicked: the model toggles that node, and every box is then
    // redrawn from the model.
    connect(widget_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // setCheckState inside showChecks also emits itemChanged; this flag stops those signals
        // from toggling nodes a second time.
        if (updating_)
            return;
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end())
            tree_.toggle(static_cast<size_t>(it - items_.begin()));
        showChecks();
    });

    auto* selectAll = new QPushButton(textOr(kSelectAll, "&Select All"), this);
    auto* clearAll = new QPushButton(textOr(kClearAll, "&Clear All"), this);
    auto* setup = new QPushButton(textOr(kPrintSetup, "P&rint Setup..."), this);
    connect(selectAll, &QPushButton::clicked, this, [this] {
        tree_.setAll(true);
        showChecks();
    });
    connect(clearAll, &QPushButton::clicked, this, [this] {
        tree_.setAll(false);
        showChecks();
    });
    // printSetup may be empty, in which case the button does nothing.
    connect(setup, &QPushButton::clicked, this, [printSetup] {
        if (printSetup)
            printSetup();
    });
    auto* side = new QVBoxLayout;
    for (auto* b : {selectAll, clearAll, setup})
        side->addWidget(b);
    side->addStretch();

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintTreeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { ui::HelpWindow::instance().showTopic(kDialog); });

    auto* row = new QHBoxLayout;
    row->addWidget(widget_, 1);
    row->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void PrintTreeDialog::showChecks() {
    updating_ = true;
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->setCheckState(0, tree_.nodes()[i].checked ? Qt::Checked : Qt::Unchecked);
    updating_ = false;
}

void PrintTreeDialog::accept() {
    auto result = tree_.accept(selection_);
    if (result.message) {
        QMessageBox::information(this, qs(language().message(print::PrintTree::kMessageCaption)),
                                 qs(language().message(result.message)));
    }
    using O = print::PrintTree::Outcome;
    // After any message, an outcome other than these two leaves the dialog open.
    if (result.outcome == O::Accepted)
        QDialog::accept();
    else if (result.outcome == O::Cancelled)
        QDialog::reject();
}

}  // namespace mq::app
