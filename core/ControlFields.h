#pragma once
// How an editor's controls map onto the fields of a record. Each section lists its controls
// once: the control id (which is also the language entry of its choices), the field it edits
// and how. Views load a record into a TextForm (one text per list or numeric edit, one flag
// per check box) and store the form back; printing and dumps use the same table for the
// label and the display text of every field.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/FieldTable.h"
#include "core/Language.h"
#include "core/TextIds.h"

namespace mq {

enum class ControlKind : uint8_t {
    List,   // drop-down list: the field holds the code of a language list entry
    Edit,   // numeric edit: the field holds the raw value of the entry's value range
    Check,  // check box: the field is 1 when checked
};

struct ControlField {
    int control = 0;  // control id; its language entry holds the choices
    Field field;
    ControlKind kind = ControlKind::List;
    int list = 0;        // language entry of the choices when not the control's own
    int narrowList = 0;  // the narrow-grid radio types take their choices from this entry

    // Lists and edits are labelled by the static whose id is one lower; a check box carries
    // its own caption.
    constexpr int labelId() const { return kind == ControlKind::Check ? control : control - 1; }
};

constexpr ControlField listControl(int control, Field field, int narrowList = 0) {
    return ControlField{control, field, ControlKind::List, 0, narrowList};
}
// A list whose choices come from a shared language entry.
constexpr ControlField sharedListControl(int control, int list, Field field) {
    return ControlField{control, field, ControlKind::List, list, 0};
}
constexpr ControlField editControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Edit, 0, 0};
}
constexpr ControlField checkControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Check, 0, 0};
}

// What a view shows: texts of lists and edits, and check states, by control id.
struct TextForm {
    std::map<int, std::string> texts;
    std::map<int, bool> checks;

    std::string text(int control) const;
    bool checked(int control) const;
    bool operator==(const TextForm&) const = default;
};

// The language entry that holds the control's choices for the current radio type.
int choicesIdOf(const ControlField& control);
// The choices offered for a list (code and label pairs).
std::vector<ListItem> choicesOf(const ControlField& control);
// The text a list or edit shows for the field's current value (empty when the value has no
// entry); for a check box, the report text for on or off.
std::string displayText(std::span<const uint8_t> record, const ControlField& control);

// Fills the form from the record.
void loadControls(std::span<const uint8_t> record, std::span<const ControlField> controls,
                  TextForm& form);
// Stores what the form holds for these controls (controls absent from the form are left
// alone). A text with no entry in its list, or whose code does not fit the field, stores
// 0xFF (the low bits of it in a bit field). A text that is still the one the current value
// shows keeps the value, so values the language file does not know survive a store.
void storeControls(std::span<uint8_t> record, std::span<const ControlField> controls,
                   const TextForm& form);
void storeControl(std::span<uint8_t> record, const ControlField& control, const TextForm& form);

// The control of a table by id, or nullptr.
const ControlField* findControl(std::span<const ControlField> controls, int control);

}  // namespace mq
