/*
 * Moves values between a record's bytes and a form's controls, driven by the record's control
 * table: fillChoices fills the bound lists, loadRecord shows a record, storeRecord writes the
 * controls back. Each function skips table entries whose control the form does not have, so one
 * table can serve a form that shows only some of its fields.
 */
#include "ui/form/RecordBinding.h"

namespace mq::ui {

using BoundKind = mq::ControlKind;

void fillChoices(Form& form, std::span<const mq::ControlField> controls) {
    for (const auto& c : controls)
        if (c.kind == BoundKind::List && form.has(c.control))
            form.setItems(c.control, choicesOf(c));
}

void loadRecord(Form& form, std::span<const uint8_t> record,
                std::span<const mq::ControlField> controls) {
    for (const auto& c : controls) {
        if (!form.has(c.control))
            continue;
        switch (c.kind) {
            case BoundKind::List:
                form.selectCode(c.control, static_cast<int>(valueOf(record, c)));
                break;
            case BoundKind::Check:
                form.setChecked(c.control, valueOf(record, c) != 0);
                break;
            case BoundKind::Edit:
                // A numeric edit shows the text derived from its stored code; any other edit falls
                // through and shows the field's display text.
                if (form[c.control].numeric) {
                    form.setNumericCode(c.control, static_cast<int>(valueOf(record, c)));
                    break;
                }
                [[fallthrough]];
            case BoundKind::Frequency:
            case BoundKind::Text:
            case BoundKind::Shown:
                form.setText(c.control, displayText(record, c));
                break;
        }
    }
}

void storeRecord(const Form& form, std::span<uint8_t> record,
                 std::span<const mq::ControlField> controls) {
    for (const auto& c : controls) {
        const Control* control = form.find(c.control);
        if (!control)
            continue;
        switch (c.kind) {
            case BoundKind::List:
                // With no selection and nothing typed nothing is stored, so the record keeps its
                // value.
                if (control->selection >= 0)
                    storeCode(record, c, control->selectedCode());
                else if (control->typing && !control->text.empty())
                    storeText(record, c, control->text);
                break;
            case BoundKind::Check:
                storeCode(record, c, control->checked ? 1 : 0);
                break;
            case BoundKind::Edit:
                // Only numeric edits are written from an Edit entry; an empty one keeps the stored
                // code.
                if (control->numeric && !control->text.empty())
                    storeCode(record, c, control->numericCode);
                break;
            case BoundKind::Frequency:
            case BoundKind::Text:
                storeText(record, c, control->text);
                break;
            case BoundKind::Shown:
                break;
        }
    }
}

}  // namespace mq::ui
