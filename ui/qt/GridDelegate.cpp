/*
 * Supplies each cell of a grid control with an editor chosen by the form's cell kind. List cells
 * get an editable drop-down of their column's items, Frequency cells a digit field, and Text cells
 * the default editor. Fixed, disabled, read-only and marked cells get no editor. The two data
 * methods move text between the cell and the drop-down and hand other editors to the default code.
 */
#include "ui/qt/GridDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "ui/qt/FormWidget.h"

namespace mq::ui {

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const Control& c = form_[id_];
    // The kind is looked up in the control this delegate was made for, at the edited cell.
    switch (c.cellKind(index.row(), index.column())) {
        case CellKind::List: {
            auto* cb = new QComboBox(parent);
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->setMaxVisibleItems(16);
            // A column without items gets an empty list.
            if (static_cast<size_t>(index.column()) < c.columnItems.size())
                for (const auto& item : c.columnItems[static_cast<size_t>(index.column())])
                    cb->addItem(qs(item.label), item.code);
            return cb;
        }
        case CellKind::Frequency: {
            auto* e = new QLineEdit(parent);
            // At most 9 characters, digits with one optional decimal point, such as "145.5".
            e->setMaxLength(9);
            // Digits with at most one decimal point.
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression("[0-9]*\\.?[0-9]*"), e));
            // Widen with the text, within the grid.
            QObject::connect(e, &QLineEdit::textChanged, e, [e, parent] {
                // The field grows to its text plus 12 pixels, but only while its right edge stays
                // within the parent.
                int want = e->fontMetrics().horizontalAdvance(e->text()) + 12;
                if (want > e->width() && e->x() + want <= parent->width())
                    e->resize(want, e->height());
            });
            return e;
        }
        case CellKind::Fixed:
        case CellKind::Disabled:
        case CellKind::ReadOnly:
        case CellKind::Marked:
            return nullptr;
        case CellKind::Text:
            break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        QString text = index.data(Qt::EditRole).toString();
        // A text that is not among the entries selects none but still shows as the edit text.
        cb->setCurrentIndex(cb->findText(text));
        cb->setEditText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        // A drop-down cell takes only its entries: anything else typed leaves the cell.
        int entry = cb->findText(cb->currentText(), Qt::MatchFixedString);
        if (entry >= 0)
            model->setData(index, cb->itemText(entry), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace mq::ui
