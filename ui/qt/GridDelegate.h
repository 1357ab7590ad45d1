#pragma once
// The in-place editors of a grid bound to a form control: drop-down lists for List cells
// (typed text counts only when it names an entry), a digits-and-point edit of at most 9
// characters for Frequency cells, a plain edit for Text cells. Tab and Enter finish an edit,
// Escape drops it.

#include <QStyledItemDelegate>

#include "ui/form/Form.h"

namespace mq::ui {

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Form& form, int id, QObject* parent)
        : QStyledItemDelegate(parent), form_(form), id_(id) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    Form& form_;
    int id_;
};

}  // namespace mq::ui
