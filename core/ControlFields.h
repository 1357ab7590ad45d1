#pragma once
// How a record's fields meet an editor's controls: the one description every editor page,
// dump, printing and the text commands share. Each record lists its bound controls once:
// the control id (also the language entry of its choices), the field it edits and how.
//
// The values stay codes all the way: an editor's form (ui/form/RecordBinding.h) selects and
// reads a list by the code its entry carries, never by its label. Texts are for showing
// (displayText: dumps, reports) and for reading what a user typed (storeText: the grid's
// cells, the text commands), and the TextForm below holds a whole page as texts.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FieldTable.h"
#include "core/Language.h"
#include "core/TextIds.h"

namespace mq {

enum class ControlKind : uint8_t {
    List,       // drop-down list: the field holds the code of an entry of its choices
    Edit,       // numeric edit: the field holds a code of its language entry's value range
    Check,      // check box: the field is 1 when checked
    Frequency,  // frequency edit: the field holds a BCD word of 10 Hz units; erased is none
    Text,       // text edit: the field's bytes, up to the first 0 or 0xFF
    Shown,      // read-only text that `show` works out (from the record or the identity)
};

// The text of a Shown control.
using ShowText = std::string (*)(std::span<const uint8_t> record);

struct ControlField {
    int control = 0;  // control id; its language entry holds the choices
    Field field;      // its name is the key of the value in dumps and text commands
    ControlKind kind = ControlKind::List;
    int list = 0;        // language entry of the choices when not the control's own
    int narrowList = 0;  // the narrow-grid radio types take their choices from this entry
    ShowText show = nullptr;
    int label = 0;  // the label's text id when it is not the usual one

    // Lists and edits are labelled by the static whose id is one lower; a check box carries
    // its own caption.
    constexpr int labelId() const {
        if (label)
            return label;
        return kind == ControlKind::Check ? control : control - 1;
    }
};

constexpr ControlField listControl(int control, Field field, int narrowList = 0) {
    return ControlField{control, field, ControlKind::List, 0, narrowList, nullptr, 0};
}
// A list whose choices come from a shared language entry.
constexpr ControlField sharedListControl(int control, int list, Field field) {
    return ControlField{control, field, ControlKind::List, list, 0, nullptr, 0};
}
constexpr ControlField editControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Edit, 0, 0, nullptr, 0};
}
constexpr ControlField checkControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Check, 0, 0, nullptr, 0};
}
constexpr ControlField frequencyControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Frequency, 0, 0, nullptr, 0};
}
constexpr ControlField textControl(int control, Field field) {
    return ControlField{control, field, ControlKind::Text, 0, 0, nullptr, 0};
}
// A read-only text; `name` is its key in dumps.
constexpr ControlField shownControl(int control, std::string_view name, ShowText show) {
    return ControlField{control, Field{name}, ControlKind::Shown, 0, 0, show, 0};
}

// The language entry that holds the control's choices for the current radio type.
int choicesIdOf(const ControlField& control);
// The choices offered for a list (code and label pairs).
std::vector<ListItem> choicesOf(const ControlField& control);

// The value the record holds for a control.
uint32_t valueOf(std::span<const uint8_t> record, const ControlField& control);
// Stores a list's or numeric edit's code, or a check box's state (0 or 1). A code that is
// negative or does not fit the field stores 0xFF (the low bits of it in a bit field).
void storeCode(std::span<uint8_t> record, const ControlField& control, int code);

// The text a control shows for the record: a list's entry label and a numeric edit's value
// (empty when its language entry has none for the value), a check box's report text for on
// or off, a frequency in MHz with five decimals (empty for none), a text field's text, a
// shown control's text.
std::string displayText(std::span<const uint8_t> record, const ControlField& control);
// Stores what a user typed. A text that is still the one the record's value shows keeps the
// value, so values the language file does not know survive. Otherwise a list or numeric edit
// stores the code of its entry, 0xFF for a text that is no entry; a check box takes its
// report texts (or 1 and 0); a frequency its MHz text (empty: none); a text field its bytes,
// cut to the field and zero-filled. False when the text could not be taken (nothing stored).
bool storeText(std::span<uint8_t> record, const ControlField& control, std::string_view text);

// A whole page as texts: the texts of lists, edits and shown controls, and check states,
// by control id.
struct TextForm {
    std::map<int, std::string> texts;
    std::map<int, bool> checks;

    std::string text(int control) const;
    bool checked(int control) const;
    bool operator==(const TextForm&) const = default;
};

// Fills the form from the record.
void loadControls(std::span<const uint8_t> record, std::span<const ControlField> controls,
                  TextForm& form);
// Stores what the form holds for these controls (controls absent from the form are left
// alone), by the rules of storeText.
void storeControls(std::span<uint8_t> record, std::span<const ControlField> controls,
                   const TextForm& form);
void storeControl(std::span<uint8_t> record, const ControlField& control, const TextForm& form);

// The control of a table by id, or nullptr.
const ControlField* findControl(std::span<const ControlField> controls, int control);

}  // namespace mq
