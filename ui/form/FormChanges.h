#pragma once
// What a form shows, field by field and cell by cell. Taken before and after an edit, it
// tells which fields the edit changed, with their labels and both texts: the names of undo
// steps and the lines of the change log, alike for every editor.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/form/Form.h"

namespace mq::ui {

// A control, or a cell of a grid (row and column; -1 for other controls).
struct ShownAt {
    int id = 0;
    int row = -1;
    int column = -1;
    auto operator<=>(const ShownAt&) const = default;
};
using ShownValues = std::map<ShownAt, std::string>;

// The texts of the fields a user can change: edits, lists, check boxes, radio buttons,
// sliders and the cells of grids (not their row headings). Hidden and read-only fields are
// left out.
ShownValues shownValues(const Form& form);

struct FieldChange {
    ShownAt at;
    std::string label;       // the field's label, or a cell's column heading
    std::string rowHeading;  // a cell's row heading ("3"); empty for other fields
    std::string before;
    std::string after;
};
// The fields whose texts differ, in the form's order; a field that `preferId` names first.
std::vector<FieldChange> changedFields(const Form& form, const ShownValues& before,
                                       const ShownValues& after, int preferId = 0);

// The label that names a control, without its access key, colon and unit: the label of its
// layout row, else its own caption (a check box), else the label with the id one below.
std::string labelOf(const Form& form, int id);

}  // namespace mq::ui
