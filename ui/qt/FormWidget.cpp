#include "ui/qt/FormWidget.h"

#include "ui/qt/GridDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace mq::ui {

namespace {

// Up and down arrows that step a buddy control.
class SpinButtons : public QWidget {
public:
    SpinButtons(QWidget* parent, std::function<void(int)> step) : QWidget(parent) {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        for (int delta : {1, -1}) {
            auto* b = new QToolButton(this);
            b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setFixedSize(18, 11);
            b->setAutoRepeat(true);
            l->addWidget(b);
            QObject::connect(b, &QToolButton::clicked, this, [step, delta] { step(delta); });
        }
    }
};

void collectPlaced(const LayoutItem& item, std::set<int>& ids) {
    if (item.labelId)
        ids.insert(item.labelId);
    if (item.controlId)
        ids.insert(item.controlId);
    for (const auto& c : item.children)
        collectPlaced(c, ids);
}

}  // namespace

FormWidget::FormWidget(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    auto* root = new QVBoxLayout(this);
    LayoutItem top = form_.layout();
    std::set<int> placed;
    collectPlaced(top, placed);
    // Controls the layout does not mention still get a place at the end.
    for (int id : form_.order())
        if (!placed.count(id))
            top.children.push_back(layout::control(id));
    if (top.kind != LayoutItem::Kind::Column)
        top = layout::column({top});
    buildColumn(top.children, root);
    form_.setObserver([this](int id) {
        if (id == kTitleChanged)
            emit titleChanged(qs(form_.title()));
        else if (id == kFocusRequested)
            focusControl(form_.focusRequest());
        else
            sync(id);
    });
    syncAll();
}

FormWidget::~FormWidget() {
    form_.setObserver({});
    for (auto& [w, id] : ids_)
        const_cast<QWidget*>(w)->removeEventFilter(this);
}

QWidget* FormWidget::widgetFor(int id) const {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

int FormWidget::idOf(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        auto it = ids_.find(w);
        if (it != ids_.end())
            return it->second;
        if (w == this)
            break;
    }
    return 0;
}

namespace {

// A grid that shows every row and column at once: no stretched column, no scroll bars.
void fitToContents(QTableWidget& g) {
    g.horizontalHeader()->setStretchLastSection(false);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * g.frameWidth();
    for (int col = 0; col < g.columnCount(); ++col)
        width += g.columnWidth(col);
    int height = 2 * g.frameWidth() + std::max(g.horizontalHeader()->height(),
                                               g.horizontalHeader()->sizeHint().height());
    for (int row = 0; row < g.rowCount(); ++row)
        height += g.rowHeight(row);
    g.setFixedSize(width, height);
}

}  // namespace

void FormWidget::bind(int id, QWidget* w) {
    widgets_[id] = w;
    ids_[w] = id;
    w->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        ids_[combo->lineEdit()] = id;
        combo->lineEdit()->installEventFilter(this);
    }
}

QWidget* FormWidget::create(const Control& c) {
    const int id = c.id;
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::Label:
            w = new QLabel(this);
            break;
        case ControlKind::Slider: {
            auto* bar = new QScrollBar(Qt::Horizontal, this);
            bar->setMinimumWidth(200);
            // Every move is told; letting go of the handle, and every step of the arrows,
            // the page areas or the keys, ends the scroll.
            connect(bar, &QScrollBar::valueChanged, this, [this, id, bar](int value) {
                if (syncing_)
                    return;
                form_.userSlide(id, value);
                if (!bar->isSliderDown())
                    form_.userSlideEnd(id);
            });
            connect(bar, &QScrollBar::sliderReleased, this, [this, id] {
                if (!syncing_)
                    form_.userSlideEnd(id);
            });
            w = bar;
            break;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(this);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = picture;
            break;
        }
        case ControlKind::Edit:
            if (c.multiLine) {
                auto* e = new QPlainTextEdit(this);
                connect(e, &QPlainTextEdit::textChanged, this, [this, e, id] {
                    if (!syncing_)
                        form_.userSetText(id, us(e->toPlainText()));
                });
                w = e;
            } else {
                auto* e = new QLineEdit(this);
                connect(e, &QLineEdit::textEdited, this,
                        [this, id](const QString& t) { form_.userSetText(id, us(t)); });
                // A short field keeps room for its longest value however narrow the window.
                if (c.maxLength > 0 && c.maxLength <= 32)
                    e->setMinimumWidth(
                        e->fontMetrics().horizontalAdvance(QString(c.maxLength, '0')) + 16);
                w = e;
            }
            break;
        case ControlKind::ComboBox: {
            auto* cb = new QComboBox(this);
            cb->setEditable(c.typing);
            // Lists grow with the window only so far: a maximised window keeps them readable.
            cb->setMaximumWidth(cb->fontMetrics().averageCharWidth() * 40);
            cb->setInsertPolicy(QComboBox::NoInsert);
            connect(cb, &QComboBox::activated, this, [this, id](int index) {
                if (!syncing_)
                    form_.userSelect(id, index);
            });
            if (c.typing)
                connect(cb, &QComboBox::editTextChanged, this, [this, id](const QString& t) {
                    if (!syncing_)
                        form_.userSetText(id, us(t));
                });
            w = cb;
            break;
        }
        case ControlKind::ListBox: {
            auto* lb = new QListWidget(this);
            connect(lb, &QListWidget::currentRowChanged, this, [this, id](int row) {
                if (!syncing_)
                    form_.userSelect(id, row);
            });
            // A double click (or Enter) on an entry finishes the choice.
            connect(lb, &QListWidget::itemActivated, this, [this, id] {
                if (!syncing_)
                    form_.fire(id, FormEvent::EditFinished);
            });
            w = lb;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(this);
            connect(b, &QCheckBox::clicked, this, [this, id, b] {
                // The model toggles; put the box back first so that sync sees a change.
                QSignalBlocker block(b);
                b->setChecked(form_[id].checked);
                form_.fire(id, FormEvent::Clicked);
            });
            w = b;
            break;
        }
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(this);
            b->setAutoExclusive(false);
            connect(b, &QRadioButton::clicked, this, [this, id, b] {
                QSignalBlocker block(b);
                b->setChecked(form_[id].checked);
                form_.fire(id, FormEvent::Clicked);
            });
            w = b;
            break;
        }
        case ControlKind::PushButton: {
            auto* b = new QPushButton(this);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this,
                    [this, id] { form_.fire(id, FormEvent::Clicked); });
            w = b;
            break;
        }
        case ControlKind::GroupBox:
            w = new QGroupBox(this);
            break;
        case ControlKind::Spin:
            w = new SpinButtons(this, [this, id](int d) { form_.userSpin(id, d); });
            break;
        case ControlKind::Tabs: {
            auto* t = new QTabWidget(this);
            connect(t, &QTabWidget::currentChanged, this, [this, id](int index) {
                if (!syncing_)
                    form_.userSelect(id, index);
            });
            w = t;
            break;
        }
        case ControlKind::Grid: {
            auto* g = new QTableWidget(this);
            g->horizontalHeader()->setStretchLastSection(true);
            g->setItemDelegate(new GridDelegate(form_, id, g));
            g->setEditTriggers(
                QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
            connect(g, &QTableWidget::itemChanged, this, [this, id](QTableWidgetItem* item) {
                if (!syncing_)
                    form_.userEditCell(id, item->row(), item->column(), us(item->text()));
            });
            connect(g, &QTableWidget::currentCellChanged, this,
                    [this, id](int row, int column, int previousRow, int) {
                        if (!syncing_ && row != previousRow)
                            form_.userClickCell(id, row, column);
                    });
            connect(g, &QTableWidget::cellClicked, this, [this, id](int row, int column) {
                const auto& c = form_[id];
                if (!syncing_ &&
                    (row != c.currentRow || (c.currentColumn >= 0 && column != c.currentColumn)))
                    form_.userClickCell(id, row, column);
            });
            w = g;
            break;
        }
    }
    w->setObjectName(QString("c%1").arg(id));
    bind(id, w);
    return w;
}

void FormWidget::buildColumn(const std::vector<LayoutItem>& items, QBoxLayout* into) {
    QGridLayout* grid = nullptr;
    for (const auto& item : items) {
        if (item.kind == LayoutItem::Kind::Row) {
            if (!grid) {
                grid = new QGridLayout;
                grid->setColumnStretch(1, 1);
                into->addLayout(grid);
            }
            int r = grid->rowCount();
            if (item.labelId && form_.has(item.labelId))
                grid->addWidget(create(form_[item.labelId]), r, 0);
            if (item.controlId && form_.has(item.controlId)) {
                QWidget* cell = create(form_[item.controlId]);
                if (!item.children.empty()) {
                    // Controls sharing the cell sit side by side; hidden ones take no room.
                    auto* holder = new QWidget(this);
                    auto* h = new QHBoxLayout(holder);
                    h->setContentsMargins(0, 0, 0, 0);
                    h->addWidget(cell, 1);
                    // Buttons keep their own width; the other controls share the rest.
                    for (const auto& other : item.children)
                        if (form_.has(other.controlId)) {
                            const Control& oc = form_[other.controlId];
                            h->addWidget(create(oc), oc.kind == ControlKind::PushButton ? 0 : 1);
                        }
                    cell = holder;
                }
                grid->addWidget(cell, r, item.labelId ? 1 : 0, 1, item.labelId ? 1 : 2);
            }
            continue;
        }
        grid = nullptr;
        build(item, into);
    }
}

void FormWidget::build(const LayoutItem& item, QBoxLayout* into) {
    switch (item.kind) {
        case LayoutItem::Kind::Column: {
            auto* v = new QVBoxLayout;
            buildColumn(item.children, v);
            into->addLayout(v);
            break;
        }
        case LayoutItem::Kind::Row:
            buildColumn({item}, into);
            break;
        case LayoutItem::Kind::Control:
            if (form_.has(item.controlId))
                into->addWidget(create(form_[item.controlId]));
            break;
        case LayoutItem::Kind::Group: {
            if (!form_.has(item.controlId))
                break;
            auto* box = create(form_[item.controlId]);
            auto* v = new QVBoxLayout(box);
            buildColumn(item.children, v);
            into->addWidget(box);
            break;
        }
        case LayoutItem::Kind::Columns: {
            auto* h = new QHBoxLayout;
            for (const auto& child : item.children) {
                auto* v = new QVBoxLayout;
                if (child.kind == LayoutItem::Kind::Column)
                    buildColumn(child.children, v);
                else
                    build(child, v);
                // A picture keeps its own width; the other columns share the rest.
                const Control* only =
                    child.kind == LayoutItem::Kind::Control ? form_.find(child.controlId) : nullptr;
                h->addLayout(v, only && only->kind == ControlKind::Picture ? 0 : 1);
            }
            into->addLayout(h);
            break;
        }
        case LayoutItem::Kind::Tabs: {
            if (!form_.has(item.controlId))
                break;
            auto* tabs = static_cast<QTabWidget*>(create(form_[item.controlId]));
            for (const auto& page : item.children) {
                auto* p = new QWidget(tabs);
                auto* v = new QVBoxLayout(p);
                buildColumn(page.kind == LayoutItem::Kind::Column ? page.children
                                                                  : std::vector<LayoutItem>{page},
                            v);
                v->addStretch();
                tabs->addTab(p, QString());
            }
            into->addWidget(tabs);
            break;
        }
        case LayoutItem::Kind::Stretch:
            into->addStretch();
            break;
    }
}

void FormWidget::focusControl(int id) {
    QWidget* w = widgetFor(id);
    if (!w)
        return;
    // Every tab page on the way up is raised, so the control is on view.
    for (QWidget* child = w; child && child != this; child = child->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(
                child->parentWidget() ? child->parentWidget()->parentWidget() : nullptr)) {
            int index = tabs->indexOf(child);
            if (index >= 0)
                tabs->setCurrentIndex(index);
        }
    w->setFocus(Qt::OtherFocusReason);
}

void FormWidget::syncAll() {
    for (auto& [id, w] : widgets_)
        sync(id);
}

void FormWidget::sync(int id) {
    QWidget* w = widgetFor(id);
    const Control* c = form_.find(id);
    if (!w || !c)
        return;
    syncing_ = true;
    QSignalBlocker block(w);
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
            if (bar->value() != c->value)
                bar->setValue(c->value);
            break;
        }
        case ControlKind::Picture:
            static_cast<QLabel*>(w)->setPixmap(c->picture.empty() ? QPixmap()
                                                                  : QPixmap(qs(c->picture)));
            break;
        case ControlKind::Edit:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (e->text() != qs(c->text))
                    e->setText(qs(c->text));
                e->setReadOnly(c->readOnly);
                e->setEchoMode(c->masked ? QLineEdit::Password : QLineEdit::Normal);
                e->setMaxLength(c->maxLength > 0 ? c->maxLength : 32767);
                if (!c->allowedChars.empty() && !e->validator()) {
                    QString chars = qs(c->allowedChars);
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
            bool same = cb->count() == static_cast<int>(c->items.size());
            for (int i = 0; same && i < cb->count(); ++i)
                same = cb->itemText(i) == qs(c->items[static_cast<size_t>(i)].label) &&
                       cb->itemData(i).toInt() == c->items[static_cast<size_t>(i)].code;
            if (!same) {
                cb->clear();
                for (const auto& item : c->items)
                    cb->addItem(qs(item.label), item.code);
            }
            cb->setCurrentIndex(c->selection);
            if (c->typing && cb->currentText() != qs(c->text))
                cb->setEditText(qs(c->text));
            break;
        }
        case ControlKind::ListBox: {
            auto* lb = static_cast<QListWidget*>(w);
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
            if (c->kind != ControlKind::PushButton)
                b->setChecked(c->checked);
            break;
        }
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(qs(c->caption));
            break;
        case ControlKind::Spin:
            break;
        case ControlKind::Tabs: {
            auto* t = static_cast<QTabWidget*>(w);
            for (int i = 0; i < t->count() && i < static_cast<int>(c->items.size()); ++i)
                t->setTabText(i, qs(c->items[static_cast<size_t>(i)].label));
            // A sheet laid out with more pages than it has items shows only the first ones.
            if (!c->items.empty())
                for (int i = 0; i < t->count(); ++i)
                    t->setTabVisible(i, i < static_cast<int>(c->items.size()));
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
                    if (c->columnWidths[col] <= 0)
                        continue;
                    // Never narrower than the header text, so that no heading is clipped.
                    int header = g->horizontalHeader()->fontMetrics().horizontalAdvance(
                                     qs(c->columns[col])) +
                                 14;
                    g->setColumnWidth(static_cast<int>(col),
                                      std::max(c->columnWidths[col], header));
                }
            }
            if (c->headerHeight > 0)
                g->horizontalHeader()->setFixedHeight(c->headerHeight);
            g->verticalHeader()->setVisible(c->cellKinds.empty());
            if (!c->cellKinds.empty()) {
                // A grid of records: one record per row, selected as a whole, rows compact.
                g->setSelectionBehavior(QAbstractItemView::SelectRows);
                g->setSelectionMode(QAbstractItemView::SingleSelection);
                g->horizontalHeader()->setHighlightSections(false);  // headings keep their width
                g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 10);
            }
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
                    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                    const bool fixedValue = kind == CellKind::ReadOnly || kind == CellKind::Marked;
                    if (kind != CellKind::Fixed && kind != CellKind::Disabled && !fixedValue)
                        flags |= Qt::ItemIsEditable;
                    if (item->flags() != flags)
                        item->setFlags(flags);
                    bool face = kind == CellKind::Fixed || kind == CellKind::Disabled;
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
            if (c->fitContents)
                fitToContents(*g);
            if (c->currentRow >= 0 && c->currentRow < g->rowCount()) {
                const int column =
                    c->currentColumn >= 0 ? c->currentColumn : std::max(0, g->currentColumn());
                if (g->currentRow() != c->currentRow || g->currentColumn() != column)
                    g->setCurrentCell(c->currentRow, column);
            } else if (g->currentRow() >= 0) {
                g->setCurrentCell(-1, -1);
            }
            break;
        }
    }
    syncing_ = false;
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    auto it = w ? ids_.find(w) : ids_.end();
    if (it == ids_.end())
        return QWidget::eventFilter(watched, event);
    const int id = it->second;
    switch (event->type()) {
        case QEvent::FocusIn:
            form_.fire(id, FormEvent::FocusIn);
            break;
        case QEvent::FocusOut:
            form_.fire(id, FormEvent::FocusOut);
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1) {
                emit helpRequested(id);
                return true;
            }
            bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const Control* c = form_.find(id);
            if (enter && c && !c->multiLine && c->kind != ControlKind::PushButton &&
                c->kind != ControlKind::ListBox && c->kind != ControlKind::Grid) {
                if (c->kind == ControlKind::Edit || c->typing)
                    form_.fire(id, FormEvent::EditFinished);
                if (!enterMovesFocus_)
                    break;  // on to the dialog's default button
                focusNextChild();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace mq::ui
