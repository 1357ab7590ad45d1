// Values bound through a record's control table, and the texts shared by every kind.

#include <algorithm>
#include <cctype>

#include "core/Language.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "exchange/ValueBuilders.h"

namespace mq::exchange {

namespace {

std::string lower(std::string_view text) {
    std::string s(text);
    // Each char goes through unsigned char so that std::tolower never receives a negative value.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> labelsOf(const ControlField& control) {
    std::vector<std::string> labels;
    for (const auto& item : choicesOf(control))
        labels.push_back(item.label);
    return labels;
}

// What storeText would do wrong or silently: refused here before anything is stored.
std::optional<std::string> refusal(std::span<const uint8_t> record, const ControlField& c,
                                   const std::string& text) {
    // Check is handled by the caller before this is reached, and Shown has no setter, so both fall
    // through with no refusal.
    switch (c.kind) {
        case ControlKind::List:
        case ControlKind::Edit:
            // A negative code means the text is not one of the language's entries for this list.
            if (language().listCode(choicesIdOf(c), text) < 0)
                return notAnEntry(labelsOf(c));
            return std::nullopt;
        case ControlKind::Frequency:
            // A blank frequency text is let through, and only non-blank text must parse as MHz.
            if (text.find_first_not_of(" \t") != std::string::npos && !mhzToUnitsRounded(text))
                return "not a frequency in MHz";
            return std::nullopt;
        case ControlKind::Text:
            // The field width is in bits, so a 64-bit text field takes at most 8 characters.
            if (text.size() > c.field.width / 8u)
                return "longer than " + std::to_string(c.field.width / 8u) + " characters";
            return std::nullopt;
        case ControlKind::Check:
        case ControlKind::Shown:
            break;
    }
    (void)record;
    return std::nullopt;
}

}  // namespace

std::optional<bool> checkState(std::string_view text) {
    const auto& lang = language();
    // The comparison ignores case and also accepts the current language's checked and unchecked
    // texts.
    auto t = lower(text);
    if (t == "on" || t == "1" || t == "yes" || t == "true" ||
        t == lower(lang.text(TextId::CheckedText)))
        return true;
    if (t == "off" || t == "0" || t == "no" || t == "false" ||
        t == lower(lang.text(TextId::UncheckedText)))
        return false;
    return std::nullopt;
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string notAnEntry(const std::vector<std::string>& entries) {
    std::string s = "not one of:";
    for (size_t i = 0; i < entries.size(); ++i)
        s += (i ? ", " : " ") + entries[i];
    return s;
}

Value shownValue(std::string key, std::function<std::string()> get) {
    // A null setter marks the value as read-only.
    return Value{std::move(key), std::move(get), nullptr};
}

Value controlValue(std::span<uint8_t> record, const ControlField& control) {
    // The lambdas capture the record span and the control by reference, so both must outlive the
    // returned Value.
    Value v{std::string(control.field.name),
            [record, &control] { return displayText(record, control); }, nullptr};
    if (control.kind == ControlKind::Shown)
        return v;
    v.set = [record, &control](const std::string& text) {
        // Re-entering the displayed text succeeds without writing, even when refusal would reject
        // it, so the record's bytes stay as they were.
        if (text == displayText(record, control))
            return SetResult::stored();
        if (control.kind == ControlKind::Check) {
            auto on = checkState(text);
            if (!on)
                return SetResult::refused("not on or off");
            storeCode(record, control, *on ? 1 : 0);
            return SetResult::stored();
        }
        // Refusal runs before storeText so a bad text never reaches the record.
        if (auto why = refusal(record, control, text))
            return SetResult::refused(*why);
        storeText(record, control, text);
        return SetResult::stored();
    };
    return v;
}

void addControlValues(std::vector<Value>& values, std::span<uint8_t> record,
                      std::span<const ControlField> controls) {
    // Controls with an empty name are skipped and get no value.
    for (const auto& c : controls)
        if (!c.field.name.empty())
            values.push_back(controlValue(record, c));
}

}  // namespace mq::exchange
