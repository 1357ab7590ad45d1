/*
 * Builds real Qt widgets from a form model's layout tree and keeps each one tied to its control id
 * in two maps, one for each direction. The constructor first finds every id the layout places. It
 * appends any other control from the form's order, then builds the tree recursively through
 * buildColumn and build, where create makes and binds each widget. After building, it installs an
 * observer on the form that reacts to title changes, focus requests or a single control's change,
 * and then copies all state in. Handlers ignore signals while syncing_ is set, so model-driven
 * updates are not echoed back as user actions. The event filter turns focus, F1 and Enter on bound
 * widgets into form events or signals.
 */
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
#include <QTabBar>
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
    // Stacks two auto-repeating arrow buttons, up first with delta +1 and down with -1, so holding
    // one calls step once per repeated click.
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

// Walks the whole tree, nested children included, and gathers every nonzero label and control id;
// zero means the item names no such control.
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
    // A copy, so appending the unplaced controls below leaves the form's own layout untouched.
    LayoutItem top = form_.layout();
    std::set<int> placed;
    collectPlaced(top, placed);
    // Controls the layout does not mention still get a place at the end.
    for (int id : form_.order())
        if (!placed.count(id))
            top.children.push_back(layout::control(id));
    // buildColumn takes a list of items, so a top item of another kind is wrapped as the only
    // child of a column.
    if (top.kind != LayoutItem::Kind::Column)
        top = layout::column({top});
    buildColumn(top.children, root);
    // The observer is set only after the widgets exist, so sync finds them; any id other than the
    // two special ones resyncs that control's widget.
    form_.setObserver([this](int id) {
        if (id == kTitleChanged)
            emit titleChanged(qs(form_.title()));
        else if (id == kFocusRequested)
            focusControl(form_.focusRequest());
        else
            sync(id);
    });
    // Fills every widget with the model's current state before the form is shown.
    syncAll();
}

// Clearing the observer first keeps the form from calling back into a widget that is being
// destroyed.
FormWidget::~FormWidget() {
    form_.setObserver({});
    // The keys are const pointers, so removing the filter needs a const_cast; combo line edits are
    // in the map too and lose their filter as well.
    for (auto& [w, id] : ids_)
        const_cast<QWidget*>(w)->removeEventFilter(this);
}

QWidget* FormWidget::widgetFor(int id) const {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

// Walks up the parent chain so an inner part of a bound widget, such as a table's viewport,
// resolves to the bound widget's id. The walk stops at the form itself.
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

// Records the widget in both maps and filters its events, so focus and key presses reach
// eventFilter with this id.
void FormWidget::bind(int id, QWidget* w) {
    widgets_[id] = w;
    ids_[w] = id;
    w->installEventFilter(this);
    // An editable combo takes focus and keys in its inner line edit, so that edit is mapped to the
    // same id and filtered as well.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        ids_[combo->lineEdit()] = id;
        combo->lineEdit()->installEventFilter(this);
    }
}

// Makes the widget for one control, wires its user signals to the form's user calls, names it and
// binds it. The parent is this form; layouts place it later.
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
                // Values set by sync must not come back as user slides.
                if (syncing_)
                    return;
                form_.userSlide(id, value);
                // While the handle is dragged only userSlide is sent, and the release sends the
                // end. An arrow click or key step moves the value with the slider not down, so
                // both calls go out at once.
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
                // With maxLength 8, for example, the minimum width is the advance of "00000000"
                // plus 16 pixels.
                auto* e = new QLineEdit(this);
                // textEdited is emitted only for the user's typing, not for setText, so sync's
                // writes do not reach the form.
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
            // Only a typing combo is editable, and only then does it have the line edit that bind
            // also maps.
            cb->setEditable(c.typing);
            // Lists grow with the window only so far: a maximised window keeps them readable.
            cb->setMaximumWidth(cb->fontMetrics().averageCharWidth() * 40);
            // Typed text is never added as a new entry, so the entries stay those of the model.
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
            // currentRowChanged also fires for setCurrentRow, hence the syncing_ check.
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
                // The blocker keeps this reset from emitting toggled; the form then decides the
                // new state, and its sync writes it.
                b->setChecked(form_[id].checked);
                form_.fire(id, FormEvent::Clicked);
            });
            w = b;
            break;
        }
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(this);
            // Qt must not uncheck sibling radios by itself; the form decides which one is checked,
            // and sync shows it.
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
            // Without auto-default, a focused button does not become the dialog's default, so
            // Enter in a field goes on to the real default button.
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
            // Each arrow click sends userSpin with +1 or -1.
            w = new SpinButtons(this, [this, id](int d) { form_.userSpin(id, d); });
            break;
        case ControlKind::Tabs: {
            auto* t = new QTabWidget(this);
            // Adding pages also changes the current tab; build blocks the signals while it adds
            // them.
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
            // The delegate, owned by the table, chooses each cell's editor from the form's cell
            // kinds.
            g->setItemDelegate(new GridDelegate(form_, id, g));
            // AnyKeyPressed lets typing on a selected cell start an edit at once.
            g->setEditTriggers(
                QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
            // itemChanged also fires when sync writes cell text, which the syncing_ check filters
            // out.
            connect(g, &QTableWidget::itemChanged, this, [this, id](QTableWidgetItem* item) {
                if (!syncing_)
                    form_.userEditCell(id, item->row(), item->column(), us(item->text()));
            });
            connect(g, &QTableWidget::currentCellChanged, this,
                    [this, id](int row, int column, int previousRow, int) {
                        // Only a change of row is reported here; a click that changes only the
                        // column is handled below.
                        if (!syncing_ && row != previousRow)
                            form_.userClickCell(id, row, column);
                    });
            connect(g, &QTableWidget::cellClicked, this, [this, id](int row, int column) {
                const auto& c = form_[id];
                // A click is reported when its row differs from the model's, or when the model
                // tracks a column and the column differs. For example, with model row 2 and column
                // -1, a click at (2,3) is not reported; with column 1 it is.
                if (!syncing_ &&
                    (row != c.currentRow || (c.currentColumn >= 0 && column != c.currentColumn)))
                    form_.userClickCell(id, row, column);
            });
            w = g;
            break;
        }
    }
    // For example, id 12 gives the object name "c12".
    w->setObjectName(QString("c%1").arg(id));
    bind(id, w);
    return w;
}

// Runs of consecutive Row items share one two-column grid, with the label in column 0 and the
// control in column 1, which takes the stretch. Any other item ends the run, so Row, Row, Control,
// Row gives a two-row grid, the control, then a new one-row grid.
void FormWidget::buildColumn(const std::vector<LayoutItem>& items, QBoxLayout* into) {
    QGridLayout* grid = nullptr;
    for (const auto& item : items) {
        if (item.kind == LayoutItem::Kind::Row) {
            if (!grid) {
                grid = new QGridLayout;
                grid->setColumnStretch(1, 1);
                into->addLayout(grid);
            }
            // Each row goes below those already in the grid.
            int r = grid->rowCount();
            // Ids that are missing from the form are skipped and leave their cell empty.
            if (item.labelId && form_.has(item.labelId))
                grid->addWidget(create(form_[item.labelId]), r, 0);
            if (item.controlId && form_.has(item.controlId)) {
                QWidget* cell = create(form_[item.controlId]);
                // A Row's children are more controls that share the control's cell.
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
                // A row without a label starts at column 0 and spans both columns.
                grid->addWidget(cell, r, item.labelId ? 1 : 0, 1, item.labelId ? 1 : 2);
            }
            continue;
        }
        // A non-row item ends the run, so the next Row starts a fresh grid below it.
        grid = nullptr;
        build(item, into);
    }
}

// Builds one layout item into the given box layout, recursing for items that hold others.
void FormWidget::build(const LayoutItem& item, QBoxLayout* into) {
    switch (item.kind) {
        case LayoutItem::Kind::Column: {
            auto* v = new QVBoxLayout;
            buildColumn(item.children, v);
            into->addLayout(v);
            break;
        }
        case LayoutItem::Kind::Row:
            // A single row still goes through buildColumn to get a grid of its own.
            buildColumn({item}, into);
            break;
        case LayoutItem::Kind::Control:
            if (form_.has(item.controlId))
                into->addWidget(create(form_[item.controlId]));
            break;
        case LayoutItem::Kind::Group: {
            if (!form_.has(item.controlId))
                break;
            // The group box's own vertical layout holds its children.
            auto* box = create(form_[item.controlId]);
            auto* v = new QVBoxLayout(box);
            buildColumn(item.children, v);
            into->addWidget(box);
            break;
        }
        case LayoutItem::Kind::Columns: {
            auto* h = new QHBoxLayout;
            for (const auto& child : item.children) {
                // Beside other columns a stretch takes up width, not height.
                if (child.kind == LayoutItem::Kind::Stretch) {
                    h->addStretch(1);
                    continue;
                }
                auto* v = new QVBoxLayout;
                // A Column's children go straight into v rather than into a further nested layout.
                if (child.kind == LayoutItem::Kind::Column)
                    buildColumn(child.children, v);
                else
                    build(child, v);
                // A picture and a grid as wide as its columns keep their own width; the other
                // columns share the rest.
                const Control* only =
                    child.kind == LayoutItem::Kind::Control ? form_.find(child.controlId) : nullptr;
                const bool ownWidth =
                    only && (only->kind == ControlKind::Picture || only->fitWidth);
                h->addLayout(v, ownWidth ? 0 : 1);
            }
            into->addLayout(h);
            break;
        }
        case LayoutItem::Kind::Tabs: {
            if (!form_.has(item.controlId))
                break;
            // Assumes the control is of the Tabs kind, for which create makes a QTabWidget.
            auto* tabs = static_cast<QTabWidget*>(create(form_[item.controlId]));
            // Adding the first page makes it current: that is no choice of the user's.
            const QSignalBlocker quiet(tabs);
            for (const auto& page : item.children) {
                // Each page gets a vertical layout; a page that is not a Column is built as a
                // one-item list, and the trailing stretch keeps its rows at the top.
                auto* p = new QWidget(tabs);
                auto* v = new QVBoxLayout(p);
                buildColumn(page.kind == LayoutItem::Kind::Column ? page.children
                                                                  : std::vector<LayoutItem>{page},
                            v);
                v->addStretch();
                // Tab texts stay empty here; sync sets them from the control's items.
                tabs->addTab(p, QString());
            }
            // A sheet whose pages hold nothing (the controls below serve every tab) is only
            // its row of tabs: no empty page under it, and every tab on view.
            const bool empty =
                std::all_of(item.children.begin(), item.children.end(), [](const LayoutItem& page) {
                    return page.kind == LayoutItem::Kind::Column && page.children.empty();
                });
            if (empty) {
                tabs->tabBar()->setUsesScrollButtons(false);
                tabs->setDocumentMode(true);
                tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
                // The sheet is fixed at the height of its tab bar's size hint.
                tabs->setFixedHeight(tabs->tabBar()->sizeHint().height());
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
    // Setting the focus passes FocusIn through the event filter, so the form hears about it.
    w->setFocus(Qt::OtherFocusReason);
}

// Visits the bound controls in ascending id order.
void FormWidget::syncAll() {
    for (auto& [id, w] : widgets_)
        sync(id);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    auto it = w ? ids_.find(w) : ids_.end();
    // Objects that are not bound get the default handling.
    if (it == ids_.end())
        return QWidget::eventFilter(watched, event);
    const int id = it->second;
    switch (event->type()) {
        // Focus changes of every bound widget, combo line edits included, become form events.
        case QEvent::FocusIn:
            form_.fire(id, FormEvent::FocusIn);
            break;
        case QEvent::FocusOut:
            form_.fire(id, FormEvent::FocusOut);
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // F1 is consumed and reported with the control's id.
            if (key->key() == Qt::Key_F1) {
                emit helpRequested(id);
                return true;
            }
            bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const Control* c = form_.find(id);
            // Buttons, lists, grids and multi-line edits keep Enter for their own use: click,
            // activation, cell editing or a new line.
            if (enter && c && !c->multiLine && c->kind != ControlKind::PushButton &&
                c->kind != ControlKind::ListBox && c->kind != ControlKind::Grid) {
                // Only edits and typing combos finish an edit; other kinds, such as check boxes,
                // just pass the key on or move.
                if (c->kind == ControlKind::Edit || c->typing)
                    form_.fire(id, FormEvent::EditFinished);
                // Left unconsumed, the key goes on to the widget and up to the dialog.
                if (!enterMovesFocus_)
                    break;  // on to the dialog's default button
                // Moves to the next control in tab order; returning true consumes the key.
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
