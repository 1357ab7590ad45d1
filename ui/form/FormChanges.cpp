/*
 * Takes snapshots of what a form shows and turns the difference between two of them into labelled
 * field changes. `shownValues` walks the controls in tab order, skipping hidden and read-only
 * ones, and records one text per control, or one per grid cell. `changedFields` compares an
 * earlier and a later snapshot of the same form, names each changed field from the layout, a
 * caption or a neighbouring label, and sorts the result. The caller takes a snapshot before and
 * after the change and passes both.
 */
#include "ui/form/FormChanges.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq::ui {

namespace {

// A valid selection gives its label; otherwise a typing list gives its typed text, and any other
// list gives an empty string.
std::string selectedText(const Control& c) {
    if (c.selection >= 0 && c.selection < static_cast<int>(c.items.size()))
        return c.items[static_cast<size_t>(c.selection)].label;
    return c.typing ? c.text : std::string();
}

bool shown(const Control& c) {
    return c.visible && !c.readOnly;
}

void addCells(const Control& c, ShownValues& out) {
    for (size_t r = 0; r < c.cells.size(); ++r)
        for (size_t k = 0; k < c.cells[r].size(); ++k) {
            const int row = static_cast<int>(r), column = static_cast<int>(k);
            // Fixed cells are row headings, so they are left out and never reported as changes.
            if (c.cellKind(row, column) != CellKind::Fixed)
                out[{c.id, row, column}] = c.cells[r][k];
        }
}

// "&RX Frequency[MHz]:" -> "RX Frequency", "接收频率（MHz）" -> "接收频率".
std::string plainLabel(std::string text) {
    std::erase(text, '&');
    auto trimEnd = [&text] {
        while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
            text.pop_back();
    };
    trimEnd();
    // Tries each listed opening bracket in turn and cuts from its last occurrence, at most once.
    // It does so only when the text ends in a closing bracket and the bracket is not at position
    // 0, so a label that is wholly bracketed stays whole.
    for (const char* open : {"[", "\xEF\xBC\x88" /* （ */, "("}) {
        auto at = text.rfind(open);
        if (at != std::string::npos && at > 0 &&
            (text.back() == ']' || text.back() == ')' || text.ends_with("\xEF\xBC\x89"))) {
            text.erase(at);
            break;
        }
    }
    trimEnd();
    return text;
}

const LayoutItem* rowOf(const LayoutItem& item, int id) {
    // A depth-first search returns the first Row that holds this control and has a non-zero label.
    if (item.kind == LayoutItem::Kind::Row && item.controlId == id && item.labelId)
        return &item;
    for (const auto& child : item.children)
        if (const auto* found = rowOf(child, id))
            return found;
    return nullptr;
}

}  // namespace

ShownValues shownValues(const Form& form) {
    ShownValues out;
    for (int id : form.order()) {
        const Control& c = form[id];
        if (!shown(c))
            continue;
        switch (c.kind) {
            case ControlKind::Edit:
                // A masked edit records one asterisk per byte, so a change in length shows up but
                // the content does not.
                out[{id}] = c.masked ? std::string(c.text.size(), '*') : c.text;
                break;
            case ControlKind::ComboBox:
            case ControlKind::ListBox:
                out[{id}] = selectedText(c);
                break;
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
                out[{id}] =
                    language().text(c.checked ? TextId::CheckedText : TextId::UncheckedText);
                break;
            case ControlKind::Slider:
                out[{id}] = std::to_string(c.value);
                break;
            case ControlKind::Grid:
                addCells(c, out);
                break;
            default:
                break;
        }
    }
    return out;
}

std::string labelOf(const Form& form, int id) {
    // The fallbacks run in order: the label of the control's layout row if that label exists, then
    // the caption of a check box or radio button, then a Label control whose id is one less, and
    // otherwise empty.
    if (const auto* row = rowOf(form.layout(), id); row && form.find(row->labelId))
        return plainLabel(form[row->labelId].caption);
    if (const Control* c = form.find(id);
        c && !c->caption.empty() &&
        (c->kind == ControlKind::CheckBox || c->kind == ControlKind::RadioButton))
        return plainLabel(c->caption);
    if (const Control* label = form.find(id - 1); label && label->kind == ControlKind::Label)
        return plainLabel(label->caption);
    return {};
}

std::vector<FieldChange> changedFields(const Form& form, const ShownValues& before,
                                       const ShownValues& after, int preferId) {
    std::vector<FieldChange> out;
    for (const auto& [at, text] : after) {
        auto old = before.find(at);
        // Only keys present in both snapshots count; a field that appeared or vanished between
        // them is not reported.
        if (old == before.end() || old->second == text)
            continue;
        FieldChange change{at, {}, {}, old->second, text};
        const Control& c = form[at.id];
        // A grid cell takes its column header as its label, and takes the row's first cell as a
        // heading when that cell is Fixed.
        if (at.row >= 0) {
            if (at.column < static_cast<int>(c.columns.size()))
                change.label = plainLabel(c.columns[static_cast<size_t>(at.column)]);
            const auto& cells = c.cells[static_cast<size_t>(at.row)];
            if (!cells.empty() && c.cellKind(at.row, 0) == CellKind::Fixed)
                change.rowHeading = cells[0];
        } else {
            change.label = labelOf(form, at.id);
        }
        out.push_back(std::move(change));
    }
    // The form's order, the preferred control first.
    auto rank = [&](const FieldChange& f) {
        const auto& order = form.order();
        auto pos = std::find(order.begin(), order.end(), f.at.id) - order.begin();
        // `false` sorts before `true`, so preferId comes first, then tab-order position, then row
        // and column.
        return std::make_tuple(f.at.id != preferId, pos, f.at.row, f.at.column);
    };
    // The sort is stable, so entries with equal rank keep their snapshot order.
    std::stable_sort(out.begin(), out.end(),
                     [&](const FieldChange& a, const FieldChange& b) { return rank(a) < rank(b); });
    return out;
}

}  // namespace mq::ui
