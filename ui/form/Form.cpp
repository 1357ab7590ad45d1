/*
 * Implements the form model: controls live in a map keyed by id, and `order_` keeps the order they
 * were added in. Every program-side setter looks the control up through `mut`, returns early when
 * nothing changes, and tells the observer through `changed`. The `user*` methods record what the
 * binding reports without echoing it back, and most of them then call `fire`. `fire` first applies
 * the built-in effects (reformatting numeric edits, toggling check boxes, unchecking the other
 * radio buttons) and then runs the handlers for that id and event, then the any-event handlers.
 * The `layout` functions only build `LayoutItem` trees.
 */
#include "ui/form/Form.h"

#include <algorithm>
#include <cassert>

namespace mq::ui {

// Any index outside `items` counts as no selection, -1 included; with 3 items, a selection of 3
// returns -1.
int Control::selectedCode() const {
    if (selection < 0 || selection >= static_cast<int>(items.size()))
        return -1;
    return items[static_cast<size_t>(selection)].code;
}

// Linear scan; if several items carry the same code, the first one wins.
int Control::indexOfCode(int code) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// `cellKinds` may be shorter or more ragged than `cells`: a missing row, a missing column or a
// negative index all read as Text.
CellKind Control::cellKind(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= cellKinds.size())
        return CellKind::Text;
    const auto& r = cellKinds[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < r.size() ? r[static_cast<size_t>(column)] : CellKind::Text;
}

namespace layout {
LayoutItem column(std::vector<LayoutItem> children) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Column;
    i.children = std::move(children);
    return i;
}
LayoutItem row(int labelId, int controlId) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Row;
    i.labelId = labelId;
    i.controlId = controlId;
    return i;
}
// Each extra id becomes a Control child of the row, in the given order, after the row's own label
// and control.
LayoutItem row(int labelId, int controlId, std::vector<int> alsoHere) {
    LayoutItem i = row(labelId, controlId);
    for (int id : alsoHere)
        i.children.push_back(control(id));
    return i;
}
LayoutItem control(int controlId) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Control;
    i.controlId = controlId;
    return i;
}
// The group box id goes in `controlId`, the same field a Row uses for its control.
LayoutItem group(int groupId, std::vector<LayoutItem> children) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Group;
    i.controlId = groupId;
    i.children = std::move(children);
    return i;
}
LayoutItem columns(std::vector<LayoutItem> children) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Columns;
    i.children = std::move(children);
    return i;
}
LayoutItem tabs(int sheetId, std::vector<LayoutItem> pages) {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Tabs;
    i.controlId = sheetId;
    i.children = std::move(pages);
    return i;
}
LayoutItem stretch() {
    LayoutItem i;
    i.kind = LayoutItem::Kind::Stretch;
    return i;
}
}  // namespace layout

// `try_emplace` only default-constructs when the id is new, so on a repeat the kind and caption
// are ignored and `order_` never gets the id twice.
Control& Form::add(int id, ControlKind kind, std::string caption) {
    auto [it, inserted] = controls_.try_emplace(id);
    if (inserted) {
        it->second.id = id;
        it->second.kind = kind;
        it->second.caption = std::move(caption);
        order_.push_back(id);
    }
    return it->second;
}

const Control* Form::find(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const Control& Form::operator[](int id) const {
    auto* c = find(id);
    assert(c && "no control with this id");
    return *c;
}

// The mutable lookup used by every setter and user method; an unknown id fails the assertion.
Control& Form::mut(int id) {
    auto it = controls_.find(id);
    assert(it != controls_.end() && "no control with this id");
    return it->second;
}

// Changes made through this reference do not call the observer, so the binding only sees them when
// it reads the control.
Control& Form::configure(int id) {
    return mut(id);
}

// Without an observer, state still changes but nobody is told.
void Form::changed(int id) {
    if (observer_)
        observer_(id);
}

void Form::setTitle(std::string title) {
    // The early return keeps an equal title from producing a notification; the observer then gets
    // the pseudo-id kTitleChanged.
    if (title_ == title)
        return;
    title_ = std::move(title);
    changed(kTitleChanged);
}

void Form::setCaption(int id, std::string caption) {
    auto& c = mut(id);
    if (c.caption == caption)
        return;
    c.caption = std::move(caption);
    changed(id);
}

void Form::setText(int id, std::string text) {
    auto& c = mut(id);
    // Truncation comes before the comparison, so with maxLength 4 and current text "abcd", setting
    // "abcdef" changes nothing and notifies nobody.
    if (c.maxLength > 0 && static_cast<int>(text.size()) > c.maxLength)
        text.resize(static_cast<size_t>(c.maxLength));
    if (c.text == text)
        return;
    c.text = std::move(text);
    changed(id);
}

// There is no equality check: the selection always resets to -1 and the observer is always told.
void Form::setItems(int id, std::vector<ListItem> items) {
    auto& c = mut(id);
    c.items = std::move(items);
    c.selection = -1;
    changed(id);
}

void Form::setSelection(int id, int index) {
    auto& c = mut(id);
    // An out-of-range index means no selection; with 3 items, index 5 clears it. For a typing
    // list, the chosen label also becomes the text.
    if (index < -1 || index >= static_cast<int>(c.items.size()))
        index = -1;
    if (c.selection == index)
        return;
    c.selection = index;
    if (c.typing && index >= 0)
        c.text = c.items[static_cast<size_t>(index)].label;
    changed(id);
}

bool Form::selectCode(int id, int code) {
    // A code not found gives -1, which `setSelection` treats as clearing the selection.
    int index = mut(id).indexOfCode(code);
    setSelection(id, index);
    return index >= 0;
}

void Form::setChecked(int id, bool checked) {
    auto& c = mut(id);
    if (c.checked == checked)
        return;
    c.checked = checked;
    changed(id);
}

void Form::setEnabled(int id, bool enabled) {
    auto& c = mut(id);
    if (c.enabled == enabled)
        return;
    c.enabled = enabled;
    changed(id);
}

void Form::setVisible(int id, bool visible) {
    auto& c = mut(id);
    if (c.visible == visible)
        return;
    c.visible = visible;
    changed(id);
}

void Form::setReadOnly(int id, bool readOnly) {
    auto& c = mut(id);
    if (c.readOnly == readOnly)
        return;
    c.readOnly = readOnly;
    changed(id);
}

// Turning numeric on replaces `allowedChars` with kNumericEditChars, while passing no params
// leaves `allowedChars` as it is; either way the observer is told.
void Form::setNumeric(int id, std::optional<NumericParams> params) {
    auto& c = mut(id);
    c.numeric = params;
    if (params)
        c.allowedChars = kNumericEditChars;
    changed(id);
}

void Form::setNumericCode(int id, int code) {
    auto& c = mut(id);
    // Ignored on a control without numeric params; otherwise the text is derived from the code and
    // the observer is always told.
    if (!c.numeric)
        return;
    c.numericCode = code;
    c.text = numericTextForCode(*c.numeric, code);
    changed(id);
}

// The grid setters below replace their data wholesale and always notify, without comparing old and
// new.
void Form::setCells(int id, std::vector<std::vector<std::string>> cells) {
    mut(id).cells = std::move(cells);
    changed(id);
}

void Form::setColumns(int id, std::vector<std::string> columns) {
    mut(id).columns = std::move(columns);
    changed(id);
}

void Form::setCellKinds(int id, std::vector<std::vector<CellKind>> kinds) {
    mut(id).cellKinds = std::move(kinds);
    changed(id);
}

void Form::setColumnItems(int id, std::vector<std::vector<ListItem>> items) {
    mut(id).columnItems = std::move(items);
    changed(id);
}

void Form::setCurrentRow(int id, int row) {
    auto& c = mut(id);
    // A row past the end becomes -1; `currentColumn` is left untouched.
    if (row < -1 || row >= static_cast<int>(c.cells.size()))
        row = -1;
    if (c.currentRow == row)
        return;
    c.currentRow = row;
    changed(id);
}

void Form::setCurrentCell(int id, int row, int column) {
    auto& c = mut(id);
    // Only the row is range-checked; the column is stored as given.
    if (row < -1 || row >= static_cast<int>(c.cells.size()))
        row = -1;
    if (c.currentRow == row && c.currentColumn == column)
        return;
    c.currentRow = row;
    c.currentColumn = column;
    changed(id);
}

void Form::setValue(int id, int value) {
    auto& c = mut(id);
    // The upper bound is never below `minimum`, so `std::clamp` never gets a reversed range; with
    // minimum 5 and maximum 0, every value becomes 5.
    value = std::clamp(value, c.minimum, std::max(c.minimum, c.maximum));
    if (c.value == value)
        return;
    c.value = value;
    changed(id);
}

// The clamped value is stored without telling the observer, because the binding already shows it;
// handlers read it from `value`.
void Form::userSlide(int id, int value) {
    auto& c = mut(id);
    c.value = std::clamp(value, c.minimum, std::max(c.minimum, c.maximum));
    fire(id, FormEvent::Scrolled);
}

void Form::userSlideEnd(int id) {
    fire(id, FormEvent::EditFinished);
}

void Form::setPicture(int id, std::string path) {
    auto& c = mut(id);
    if (c.picture == path)
        return;
    c.picture = std::move(path);
    changed(id);
}

// An unknown id is ignored; otherwise the id stays in `focusRequest_` for the binding to read
// after the kFocusRequested notice.
void Form::requestFocus(int id) {
    if (!has(id))
        return;
    focusRequest_ = id;
    changed(kFocusRequested);
}

// Only records the group number; nothing is notified and the id is not checked.
void Form::setRadioGroup(int id, int group) {
    radioGroups_[id] = group;
}

// The multimap keeps equal keys in insertion order, which is why handlers for one id and event run
// in the order they were added.
void Form::on(int id, FormEvent event, std::function<void()> handler) {
    handlers_.emplace(std::make_pair(id, event), std::move(handler));
}

void Form::onAny(Handler handler) {
    anyHandlers_.push_back(std::move(handler));
}

void Form::fire(int id, FormEvent event) {
    // Events for an unknown id are dropped silently, with no handlers run.
    auto* found = find(id);
    if (!found)
        return;
    auto& c = mut(id);
    switch (event) {
        case FormEvent::FocusOut:
        case FormEvent::EditFinished:
            // The normalized code is stored even when the text is already in canonical form; the
            // observer hears only of a changed text.
            if (c.kind == ControlKind::Edit && c.numeric) {
                auto v = applyNumericEdit(*c.numeric, c.text);
                c.numericCode = v.code;
                if (c.text != v.text) {
                    c.text = v.text;
                    changed(id);
                }
            }
            break;
        case FormEvent::Clicked:
            // A click on a disabled control returns here, so neither its handlers nor the
            // any-event handlers run.
            if (!c.enabled)
                return;
            if (c.kind == ControlKind::CheckBox) {
                c.checked = !c.checked;
                changed(id);
            } else if (c.kind == ControlKind::RadioButton) {
                // Two radio buttons exclude each other when neither has a group entry or both have
                // the same group number; a grouped button and an ungrouped one never interact.
                auto group = radioGroups_.find(id);
                for (auto& [otherId, other] : controls_) {
                    if (other.kind != ControlKind::RadioButton || otherId == id)
                        continue;
                    auto og = radioGroups_.find(otherId);
                    bool same = (group == radioGroups_.end() && og == radioGroups_.end()) ||
                                (group != radioGroups_.end() && og != radioGroups_.end() &&
                                 group->second == og->second);
                    if (same && other.checked) {
                        other.checked = false;
                        changed(otherId);
                    }
                }
                // The clicked button is notified only if it was not already checked; unchecked
                // peers were notified above.
                if (!c.checked) {
                    c.checked = true;
                    changed(id);
                }
            }
            break;
        default:
            break;
    }
    // Copy the handlers first: a handler may add handlers or replace the form's contents.
    std::vector<std::function<void()>> run;
    // Handlers are keyed on the pair of id and event, so handlers for another event of the same
    // control are skipped.
    auto range = handlers_.equal_range({id, event});
    for (auto it = range.first; it != range.second; ++it)
        run.push_back(it->second);
    for (auto& h : run)
        h();
    // The any-event handlers are copied for the same reason and run after the specific ones.
    auto any = anyHandlers_;
    for (auto& h : any)
        h(id, event);
}

// Nothing is notified and no event fires. The steps run in order: truncate, filter, then drop
// extra points. With maxLength 4 and digits only, "1a2b3" becomes "1a2b" and then "12".
void Form::userSetText(int id, std::string text) {
    auto& c = mut(id);
    if (c.maxLength > 0 && static_cast<int>(text.size()) > c.maxLength)
        text.resize(static_cast<size_t>(c.maxLength));
    if (!c.allowedChars.empty())
        std::erase_if(text, [&](char ch) { return c.allowedChars.find(ch) == std::string::npos; });
    if (c.onePoint) {
        // Points after the first are dropped, as the binding refuses to type them.
        if (auto first = text.find('.'); first != std::string::npos) {
            // The search for more points starts just past the first one, so "1.2.3" becomes
            // "1.23".
            auto rest = text.begin() + static_cast<std::ptrdiff_t>(first) + 1;
            text.erase(std::remove(rest, text.end(), '.'), text.end());
        }
    }
    c.text = std::move(text);
    // Typed text detaches a typing list from its selected item.
    if (c.typing)
        c.selection = -1;
}

void Form::userSelect(int id, int index) {
    auto& c = mut(id);
    // Unlike `setSelection`, there is no equality check here, so SelectionChanged fires even when
    // the index is unchanged.
    if (index < -1 || index >= static_cast<int>(c.items.size()))
        index = -1;
    c.selection = index;
    if (c.typing && index >= 0)
        c.text = c.items[static_cast<size_t>(index)].label;
    fire(id, FormEvent::SelectionChanged);
}

void Form::userSpin(int id, int delta) {
    // Handlers of the Spin event read the direction from `spinDelta`.
    mut(id).spinDelta = delta;
    fire(id, FormEvent::Spin);
}

void Form::userEditCell(int id, int row, int column, std::string text) {
    auto& c = mut(id);
    // A negative position or a row past the end is ignored without any event; a short row grows,
    // so column 4 of a 2-cell row resizes it to 5 cells.
    if (row < 0 || column < 0)
        return;
    if (static_cast<size_t>(row) >= c.cells.size())
        return;
    auto& r = c.cells[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= r.size())
        r.resize(static_cast<size_t>(column) + 1);
    r[static_cast<size_t>(column)] = std::move(text);
    c.cellRow = row;
    c.cellColumn = column;
    fire(id, FormEvent::CellEdited);
}

void Form::userClickCell(int id, int row, int column) {
    auto& c = mut(id);
    // A row out of range becomes -1, but the column is kept. `current*` and `cell*` both take the
    // position, and CellClicked fires even when nothing changed.
    if (row < 0 || static_cast<size_t>(row) >= c.cells.size())
        row = -1;
    c.currentRow = row;
    c.currentColumn = column;
    c.cellRow = row;
    c.cellColumn = column;
    fire(id, FormEvent::CellClicked);
}

}  // namespace mq::ui
