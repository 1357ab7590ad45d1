#pragma once
// A form's controls bound to a record's fields through the record's control table
// (core/ControlFields.h). Lists are selected and read by the code their entries carry: a
// value the list has no entry for selects nothing, and a list without a selection leaves
// the stored value as it is, so what a record holds never depends on what was shown before.

#include <cstdint>
#include <span>

#include "core/ControlFields.h"
#include "ui/form/Form.h"

namespace mq::ui {

// Fills the bound lists with their choices for the current radio type (the control's own
// language list, a shared one, or the narrow-grid one).
void fillChoices(Form& form, std::span<const mq::ControlField> controls);

// Record to controls: a list selects the entry carrying the stored code (none when no entry
// does), a numeric edit shows the value of its code, a check box the field's bit, frequency,
// text and shown controls their text.
void loadRecord(Form& form, std::span<const uint8_t> record,
                std::span<const mq::ControlField> controls);

// Controls to record: a list with a selection stores its entry's code (a typing list without
// one stores what was typed, by the rules of storeText), a numeric edit its code, a check box
// its state, a frequency or text edit its text when it changed. A list without a selection
// and an empty numeric edit keep the stored value; shown controls store nothing.
void storeRecord(const Form& form, std::span<uint8_t> record,
                 std::span<const mq::ControlField> controls);

}  // namespace mq::ui
