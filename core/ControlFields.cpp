/*
 * Converts between a record's bit fields and the text and check states that editor controls show.
 * Each ControlField pairs a field with a kind: displayText formats the value by that kind, and
 * storeText parses text back. When the text equals what displayText gives, storeText writes
 * nothing. loadControls fills a TextForm from a record, and storeControls writes it back control
 * by control, skipping controls the form has no entry for.
 */
#include "core/ControlFields.h"

#include <algorithm>

#include "core/ModelCatalogue.h"
#include "core/NumberText.h"
#include "core/Settings.h"

namespace mq {

namespace {

// Bytes of a text field up to the first 0 or 0xFF (erased).
std::string bytesText(std::span<const uint8_t> record, const Field& f) {
    std::string text;
    for (uint8_t b : fieldBytes(record, f)) {
        if (b == 0 || b == 0xFF)
            break;
        text += static_cast<char>(b);
    }
    return text;
}

}  // namespace

int choicesIdOf(const ControlField& control) {
    // The narrow list is used only when one is set and the current radio type uses the narrow
    // grid. Otherwise the list id is used, or the control's own id when no list is set.
    if (control.narrowList != 0 && isNarrowGridType(identity().radioType))
        return control.narrowList;
    return control.list != 0 ? control.list : control.control;
}

std::vector<ListItem> choicesOf(const ControlField& control) {
    return language().listItems(choicesIdOf(control));
}

uint32_t valueOf(std::span<const uint8_t> record, const ControlField& control) {
    return getField(record, control.field);
}

void storeCode(std::span<uint8_t> record, const ControlField& control, int code) {
    // Done in 64 bits so that a 32-bit field does not overflow: a width of 4 gives 15 and a width
    // of 32 gives 0xFFFFFFFF. A code outside 0..max, such as -1, is stored as 0xFFFFFFFF.
    const uint64_t max = (uint64_t{1} << control.field.width) - 1;
    const bool fits = code >= 0 && static_cast<uint64_t>(code) <= max;
    setField(record, control.field, fits ? static_cast<uint32_t>(code) : 0xFFFFFFFFu);
}

std::string displayText(std::span<const uint8_t> record, const ControlField& control) {
    switch (control.kind) {
        case ControlKind::Check:
            return language().text(valueOf(record, control) ? TextId::CheckedText
                                                            : TextId::UncheckedText);
        case ControlKind::Frequency:
            return bcdFrequencyText(valueOf(record, control));
        case ControlKind::Text:
            return bytesText(record, control.field);
        case ControlKind::Shown:
            return control.show ? control.show(record) : std::string();
        case ControlKind::List:
        case ControlKind::Edit:
            break;
    }
    // List and Edit controls both show the label of the field's code in their choices list.
    return language().listLabel(choicesIdOf(control), static_cast<int>(valueOf(record, control)));
}

bool storeText(std::span<uint8_t> record, const ControlField& control, std::string_view text) {
    if (control.kind == ControlKind::Shown)
        return false;
    // An unchanged text never rewrites the field, so a value the text cannot reproduce exactly,
    // such as a code with no label, survives a store.
    if (text == displayText(record, control))
        return true;  // unchanged: keep the value
    switch (control.kind) {
        case ControlKind::Check: {
            const auto& lang = language();
            // Besides the language's captions, "1" and "0" are accepted; any other text returns
            // false and leaves the record as it was.
            if (text == lang.text(TextId::CheckedText) || text == "1")
                storeCode(record, control, 1);
            else if (text == lang.text(TextId::UncheckedText) || text == "0")
                storeCode(record, control, 0);
            else
                return false;
            return true;
        }
        case ControlKind::Frequency: {
            // Blank or whitespace-only text stores the "no value" word.
            if (text.find_first_not_of(" \t") == std::string_view::npos) {
                setField(record, control.field, kBcdNone);
                return true;
            }
            auto units = mhzToUnitsRounded(text);
            if (!units)
                return false;
            // The units are stored as packed BCD: 44600625 units become the word 0x44600625.
            setField(record, control.field, numberToBcd(*units));
            return true;
        }
        case ControlKind::Text: {
            // The field's width in bytes, so 96 bits gives 12: longer text is cut and shorter text
            // is padded with zeros.
            auto out = record.subspan(control.field.byte, control.field.width / 8u);
            for (size_t i = 0; i < out.size(); ++i)
                out[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{0};
            return true;
        }
        default:
            break;
    }
    // List and Edit store the code listCode gives for the text. This case always returns true,
    // even when storeCode has to write 0xFFFFFFFF for a code outside the field.
    storeCode(record, control, language().listCode(choicesIdOf(control), text));
    return true;
}

std::string TextForm::text(int control) const {
    auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
}

bool TextForm::checked(int control) const {
    auto it = checks.find(control);
    return it != checks.end() && it->second;
}

void loadControls(std::span<const uint8_t> record, std::span<const ControlField> controls,
                  TextForm& form) {
    for (const auto& c : controls) {
        // Checks go into the form's checks as booleans; every other kind goes into texts as its
        // display text.
        if (c.kind == ControlKind::Check)
            form.checks[c.control] = valueOf(record, c) != 0;
        else
            form.texts[c.control] = displayText(record, c);
    }
}

void storeControl(std::span<uint8_t> record, const ControlField& c, const TextForm& form) {
    // A check control with no entry in the form leaves its field unchanged.
    if (c.kind == ControlKind::Check) {
        auto it = form.checks.find(c.control);
        if (it != form.checks.end())
            storeCode(record, c, it->second ? 1 : 0);
        return;
    }
    auto it = form.texts.find(c.control);
    if (it != form.texts.end())
        storeText(record, c, it->second);
}

void storeControls(std::span<uint8_t> record, std::span<const ControlField> controls,
                   const TextForm& form) {
    for (const auto& c : controls)
        storeControl(record, c, form);
}

// Returns the first control with that id, or nullptr when none has it.
const ControlField* findControl(std::span<const ControlField> controls, int control) {
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlField& c) { return c.control == control; });
    return it == controls.end() ? nullptr : &*it;
}

}  // namespace mq
