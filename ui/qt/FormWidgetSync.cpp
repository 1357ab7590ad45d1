// Keeping each widget in step with its control in the form model: captions, values, items,
// selections, enabling and visibility, set without echoing back as user events.

#include "ui/qt/FormWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace mq::ui {

namespace {

// A grid that shows every row and column at once: no stretched column, no scroll bars.
void fitToContents(QTableWidget& g) {
    // The width is the frame on both sides plus every column. For example, frame 1 and columns of
    // 80 and 120 give 202.
    g.horizontalHeader()->setStretchLastSection(false);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * g.frameWidth();
    for (int col = 0; col < g.columnCount(); ++col)
        width += g.columnWidth(col);
    // The larger of the header's height and its size hint is used, so a header not yet laid out
    // still counts; rows are added on top of it. With frame 1, a header of 24 and three rows of
    // 30, the height is 116.
    int height = 2 * g.frameWidth() + std::max(g.horizontalHeader()->height(),
                                               g.horizontalHeader()->sizeHint().height());
    for (int row = 0; row < g.rowCount(); ++row)
        height += g.rowHeight(row);
    g.setFixedSize(width, height);
}

// As wide as the columns and the vertical scroll bar: every column shows, only rows scroll.
void fitToWidth(QTableWidget& g) {
    g.horizontalHeader()->setStretchLastSection(false);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always on, so the width reserved for it is always taken.
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With frame 1, a bar hint of 16, a hidden vertical header and columns of 100 and 60, the
    // width is 178.
    int width = 2 * g.frameWidth() + g.verticalScrollBar()->sizeHint().width();
    if (g.verticalHeader()->isVisible())
        width += g.verticalHeader()->width();
    for (int col = 0; col < g.columnCount(); ++col)
        width += g.columnWidth(col);
    g.setFixedWidth(width);
}

}  // namespace

// Writes one control's model state into its widget. syncing_ tells the handlers from create to
// ignore what follows, and the blocker silences the widget's own signals until the method returns.
void FormWidget::sync(int id) {
    QWidget* w = widgetFor(id);
    const Control* c = form_.find(id);
    // An unknown id or an unbound widget leaves nothing to do.
    if (!w || !c)
        return;
    syncing_ = true;
    QSignalBlocker block(w);
    // Enabled state and visibility apply to every kind before the kind-specific state.
    w->setEnabled(c->enabled);
    w->setHidden(!c->visible);
    switch (c->kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(w)->setText(qs(c->caption));
            break;
        case ControlKind::Slider: {
            auto* bar = static_cast<QScrollBar*>(w);
            bar->setRange(c->minimum, c->maximum);
            bar->setSingleStep(c->lineStep);
            bar->setPageStep(c->pageStep);
            // setRange may already have clamped the value, so the value is set only when it still
            // differs.
            if (bar->value() != c->value)
                bar->setValue(c->value);
            break;
        }
        case ControlKind::Picture:
            // An empty picture clears the label; otherwise the picture is loaded from the path.
            static_cast<QLabel*>(w)->setPixmap(c->picture.empty() ? QPixmap()
                                                                  : QPixmap(qs(c->picture)));
            break;
        case ControlKind::Edit:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // Writing only on a change keeps the cursor and undo history of an unchanged
                // field.
                if (e->text() != qs(c->text))
                    e->setText(qs(c->text));
                e->setReadOnly(c->readOnly);
                e->setEchoMode(c->masked ? QLineEdit::Password : QLineEdit::Normal);
                // A zero or negative length restores QLineEdit's default limit of 32767.
                e->setMaxLength(c->maxLength > 0 ? c->maxLength : 32767);
                // The validator is built once for each field; a field that already has one keeps
                // it.
                if (!c->allowedChars.empty() && !e->validator()) {
                    QString chars = qs(c->allowedChars);
                    // For example, allowed chars "0123" give the pattern [0123]*.
                    QString pattern = QString("[%1]*").arg(QRegularExpression::escape(chars));
                    if (c->onePoint) {
                        // Digits with at most one decimal point.
                        QString digits = QRegularExpression::escape(chars.remove('.'));
                        pattern = QString("[%1]*(\\.[%1]*)?").arg(digits);
                    }
                    e->setValidator(
                        new QRegularExpressionValidator(QRegularExpression(pattern), e));
                }
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (p->toPlainText() != qs(c->text))
                    p->setPlainText(qs(c->text));
                p->setReadOnly(c->readOnly);
            }
            break;
        case ControlKind::ComboBox: {
            auto* cb = static_cast<QComboBox*>(w);
            // The entries are rebuilt only when a label or code differs, so an unchanged list is
            // not cleared and refilled on every sync.
            bool same = cb->count() == static_cast<int>(c->items.size());
            for (int i = 0; same && i < cb->count(); ++i)
                same = cb->itemText(i) == qs(c->items[static_cast<size_t>(i)].label) &&
                       cb->itemData(i).toInt() == c->items[static_cast<size_t>(i)].code;
            if (!same) {
                cb->clear();
                for (const auto& item : c->items)
                    cb->addItem(qs(item.label), item.code);
            }
            // A selection of -1 leaves no entry current.
            cb->setCurrentIndex(c->selection);
            // For typing combos, the model's text wins over the selected entry's text.
            if (c->typing && cb->currentText() != qs(c->text))
                cb->setEditText(qs(c->text));
            break;
        }
        case ControlKind::ListBox: {
            auto* lb = static_cast<QListWidget*>(w);
            // Only labels are compared here; a change of codes alone keeps the old items.
            bool same = lb->count() == static_cast<int>(c->items.size());
            for (int i = 0; same && i < lb->count(); ++i)
                same = lb->item(i)->text() == qs(c->items[static_cast<size_t>(i)].label);
            if (!same) {
                lb->clear();
                for (const auto& item : c->items) {
                    auto* li = new QListWidgetItem(qs(item.label), lb);
                    li->setData(Qt::UserRole, item.code);
                }
            }
            lb->setCurrentRow(c->selection);
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::PushButton: {
            auto* b = static_cast<QAbstractButton*>(w);
            b->setText(qs(c->caption));
            // Push buttons have no checked state to show.
            if (c->kind != ControlKind::PushButton)
                b->setChecked(c->checked);
            break;
        }
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(qs(c->caption));
            break;
        // Spin arrows show no value; only enabling and visibility apply.
        case ControlKind::Spin:
            break;
        case ControlKind::Tabs: {
            auto* t = static_cast<QTabWidget*>(w);
            // Labels go to as many tabs as there are both pages and items.
            for (int i = 0; i < t->count() && i < static_cast<int>(c->items.size()); ++i)
                t->setTabText(i, qs(c->items[static_cast<size_t>(i)].label));
            // A sheet laid out with more pages than it has items shows only the first ones.
            if (!c->items.empty())
                for (int i = 0; i < t->count(); ++i)
                    t->setTabVisible(i, i < static_cast<int>(c->items.size()));
            // An out-of-range selection leaves the current tab as it is.
            if (c->selection >= 0 && c->selection < t->count())
                t->setCurrentIndex(c->selection);
            break;
        }
        case ControlKind::Grid: {
            auto* g = static_cast<QTableWidget*>(w);
            g->setColumnCount(static_cast<int>(c->columns.size()));
            QStringList headers;
            for (const auto& h : c->columns)
                headers << qs(h);
            g->setHorizontalHeaderLabels(headers);
            for (size_t col = 0; col < c->columnTips.size() && col < c->columns.size(); ++col)
                if (auto* h = g->horizontalHeaderItem(static_cast<int>(col)))
                    h->setToolTip(qs(c->columnTips[col]));
            // Widths are set when the headers or widths change, not on every refresh, so that
            // a column the user widened stays as wide.
            QString widthKey = headers.join('\n');
            for (int width : c->columnWidths)
                widthKey += ';' + QString::number(width);
            if (g->property("mqWidths").toString() != widthKey) {
                g->setProperty("mqWidths", widthKey);
                for (size_t col = 0; col < c->columnWidths.size() && col < c->columns.size();
                     ++col) {
                    // A width of zero or less leaves the column at its current width.
                    if (c->columnWidths[col] <= 0)
                        continue;
                    // Never narrower than the header text, so that no heading is clipped.
                    int header = g->horizontalHeader()->fontMetrics().horizontalAdvance(
                                     qs(c->columns[col])) +
                                 14;
                    // For example, a header whose text advances 50 pixels needs 64, so a requested
                    // width of 40 becomes 64.
                    g->setColumnWidth(static_cast<int>(col),
                                      std::max(c->columnWidths[col], header));
                }
            }
            if (c->headerHeight > 0)
                g->horizontalHeader()->setFixedHeight(c->headerHeight);
            // Row numbers show only on plain grids without cell kinds.
            g->verticalHeader()->setVisible(c->cellKinds.empty());
            if (!c->cellKinds.empty()) {
                // A grid of records: one record per row, selected as a whole, rows compact.
                g->setSelectionBehavior(QAbstractItemView::SelectRows);
                g->setSelectionMode(QAbstractItemView::SingleSelection);
                g->horizontalHeader()->setHighlightSections(false);  // headings keep their width
                g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 10);
            }
            // setRowCount drops surplus rows or adds empty ones; cells are then filled per row,
            // and items are created only where none exist yet.
            g->setRowCount(static_cast<int>(c->cells.size()));
            const QPalette& pal = g->palette();
            for (size_t r = 0; r < c->cells.size(); ++r)
                for (size_t col = 0; col < c->cells[r].size(); ++col) {
                    auto text = qs(c->cells[r][col]);
                    auto* item = g->item(static_cast<int>(r), static_cast<int>(col));
                    if (!item) {
                        item = new QTableWidgetItem(text);
                        g->setItem(static_cast<int>(r), static_cast<int>(col), item);
                    } else if (item->text() != text) {
                        item->setText(text);
                    }
                    if (col < c->columnTips.size() && !c->columnTips[col].empty())
                        item->setToolTip(qs(c->columnTips[col]));
                    if (c->cellKinds.empty())
                        continue;
                    // Disabled cells and row headings take the dialog face, the others the
                    // window background.
                    auto kind = c->cellKind(static_cast<int>(r), static_cast<int>(col));
                    // Only Text, List and Frequency cells are editable; Fixed, Disabled, ReadOnly
                    // and Marked ones can be selected but not edited.
                    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                    const bool fixedValue = kind == CellKind::ReadOnly || kind == CellKind::Marked;
                    if (kind != CellKind::Fixed && kind != CellKind::Disabled && !fixedValue)
                        flags |= Qt::ItemIsEditable;
                    if (item->flags() != flags)
                        item->setFlags(flags);
                    bool face = kind == CellKind::Fixed || kind == CellKind::Disabled;
                    // Marked cells are green, Fixed and Disabled cells take the button face, and
                    // the rest take the base colour.
                    item->setBackground(kind == CellKind::Marked ? QBrush(QColor(0, 255, 0))
                                        : face                   ? pal.brush(QPalette::Button)
                                                                 : pal.brush(QPalette::Base));
                    item->setForeground(kind == CellKind::Disabled
                                            ? pal.brush(QPalette::Disabled, QPalette::Text)
                                            : pal.brush(QPalette::Text));
                    item->setTextAlignment(kind == CellKind::Fixed
                                               ? Qt::AlignCenter
                                               : Qt::AlignVCenter | Qt::AlignLeft);
                }
            // Fitting comes after the rows and widths are set, because the sizes are measured from
            // them.
            if (c->fitContents)
                fitToContents(*g);
            else if (c->fitWidth)
                fitToWidth(*g);
            if (c->currentRow >= 0 && c->currentRow < g->rowCount()) {
                // Without a model column, the view keeps its current column, at least 0. For
                // example, model row 3 with column -1 and the view at column 2 gives (3,2).
                const int column =
                    c->currentColumn >= 0 ? c->currentColumn : std::max(0, g->currentColumn());
                if (g->currentRow() != c->currentRow || g->currentColumn() != column)
                    g->setCurrentCell(c->currentRow, column);
            } else if (g->currentRow() >= 0) {
                // A model row that is out of range clears the view's current cell.
                g->setCurrentCell(-1, -1);
            }
            break;
        }
    }
    syncing_ = false;
}

}  // namespace mq::ui
