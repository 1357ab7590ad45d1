/*
 * Applies the language texts to a form: relabel walks the form's controls in order and sets each
 * one's caption, items or numeric parameters by its kind, with fillCombo as the step for drop-down
 * lists.
 */
#include "ui/form/Relabel.h"

#include "core/Settings.h"

namespace mq::ui {

void fillCombo(Form& form, int controlId, int n, const Language& lang) {
    form.setItems(controlId, lang.listItems(n));
}

void relabel(Form& form, int n, const Language& lang) {
    if (auto title = lang.text(n); !title.empty())
        form.setTitle(title);
    for (int id : form.order()) {
        const auto& c = form[id];
        // Checked before the text, so a control is disabled even when it has no text; a zero
        // number leaves its enabled state as it was.
        if (lang.number(id) != 0)
            form.setEnabled(id, false);
        auto text = lang.text(id);
        if (text.empty())
            continue;
        switch (c.kind) {
            case ControlKind::Label:
            case ControlKind::PushButton:
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
            case ControlKind::GroupBox:
                form.setCaption(id, text);
                break;
            case ControlKind::ComboBox:
                fillCombo(form, id, id, lang);
                break;
            case ControlKind::ListBox: {
                std::vector<ListItem> items;
                // Range items are dropped; only choice items become entries.
                for (const auto& item : parseListText(text))
                    if (item.kind == ListTextItem::Kind::Choice)
                        items.push_back({item.code, item.label});
                form.setItems(id, std::move(items));
                break;
            }
            case ControlKind::Edit:
                // A text that is not a single valid range leaves the edit as it was.
                if (auto params = parseNumericParams(text))
                    form.setNumeric(id, params);
                break;
            default:
                break;
        }
    }
}

void relabel(Form& form, int n) {
    relabel(form, n, language());
}

}  // namespace mq::ui
