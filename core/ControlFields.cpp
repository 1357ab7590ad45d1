#include "core/ControlFields.h"

#include "core/ModelCatalogue.h"
#include "core/Settings.h"

namespace mq {

std::string TextForm::text(int control) const {
    auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
}

bool TextForm::checked(int control) const {
    auto it = checks.find(control);
    return it != checks.end() && it->second;
}

int choicesIdOf(const ControlField& control) {
    if (control.narrowList != 0 && isNarrowGridType(identity().radioType))
        return control.narrowList;
    return control.list != 0 ? control.list : control.control;
}

std::vector<ListItem> choicesOf(const ControlField& control) {
    return language().listItems(choicesIdOf(control));
}

std::string displayText(std::span<const uint8_t> record, const ControlField& control) {
    uint32_t value = getField(record, control.field);
    if (control.kind == ControlKind::Check)
        return language().text(value ? TextId::CheckedText : TextId::UncheckedText);
    return language().listLabel(choicesIdOf(control), static_cast<int>(value));
}

void loadControls(std::span<const uint8_t> record, std::span<const ControlField> controls,
                  TextForm& form) {
    for (const auto& c : controls) {
        if (c.kind == ControlKind::Check)
            form.checks[c.control] = getField(record, c.field) != 0;
        else
            form.texts[c.control] = displayText(record, c);
    }
}

void storeControl(std::span<uint8_t> record, const ControlField& c, const TextForm& form) {
    if (c.kind == ControlKind::Check) {
        auto it = form.checks.find(c.control);
        if (it != form.checks.end())
            setField(record, c.field, it->second ? 1u : 0u);
        return;
    }
    auto it = form.texts.find(c.control);
    if (it == form.texts.end())
        return;
    if (it->second == displayText(record, c))
        return;  // unchanged: keep the value
    int code = language().listCode(choicesIdOf(c), it->second);
    uint64_t max = (uint64_t{1} << c.field.width) - 1;
    uint32_t value =
        (code < 0 || static_cast<uint64_t>(code) > max) ? 0xFFFFFFFFu : static_cast<uint32_t>(code);
    setField(record, c.field, value);
}

void storeControls(std::span<uint8_t> record, std::span<const ControlField> controls,
                   const TextForm& form) {
    for (const auto& c : controls)
        storeControl(record, c, form);
}

const ControlField* findControl(std::span<const ControlField> controls, int control) {
    for (const auto& c : controls)
        if (c.control == control)
            return &c;
    return nullptr;
}

}  // namespace mq
