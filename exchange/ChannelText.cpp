/*
 * Turns a channel's frequencies and tones into texts, and reads typed texts back under the model's
 * range and the radio type's channel grid. frequencyOfText parses a bare MHz number into units and
 * passes it to frequencyOfUnits. That function clamps the value, puts it on the grid, and notes
 * each change in the message while still returning ok. toneOfText matches the longest type label
 * of the given type control, then looks the value up in the CTCSS or DCS table. Both results pair
 * ok with a message, so callers refuse on !ok and can report the message when ok.
 */
#include "exchange/ChannelText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ModelCatalogue.h"
#include "core/NumberText.h"

namespace mq::exchange {

namespace {

// Only spaces and tabs are stripped, from both ends; other whitespace stays and makes plainNumber
// refuse the text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A plain decimal number and nothing else.
std::optional<double> plainNumber(std::string_view text) {
    // strtod needs a NUL-terminated string, so the trimmed view is copied first.
    std::string s(trimmed(text));
    // Allowing only digits and dots shuts out signs, exponents, hex, "inf" and inner blanks before
    // strtod could accept them.
    if (s.empty() || s.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // A leftover character means strtod stopped early, as in "1.2.3" (stops at the second dot) or
    // "." (nothing parsed).
    if (*end)
        return std::nullopt;
    return v;
}

}  // namespace

std::string frequencyText(uint32_t bcd) {
    auto t = BcdFrequency::text(bcd);
    // An empty text from BcdFrequency::text is shown as "-", which frequencyOfText reads back as
    // no frequency.
    return t.empty() ? "-" : t;
}

FrequencyOfText frequencyOfUnits(uint32_t units) {
    FrequencyOfText f;
    const auto& cat = catalogue();
    int lo = cat.lowerLimit(), hi = cat.upperLimit();
    uint32_t u = units;
    // The range is applied only when the catalogue gives a usable one (lower bound not negative
    // and below the upper bound); otherwise the units pass unchanged.
    if (lo >= 0 && lo < hi)
        u = std::clamp<uint32_t>(u, static_cast<uint32_t>(lo) * BcdFrequency::kUnitsPerMHz,
                                 static_cast<uint32_t>(hi) * BcdFrequency::kUnitsPerMHz);
    // The message is set only when clamping changed the value, so an in-range frequency adds
    // nothing here.
    if (u != units)
        f.message = "clamped into " + std::to_string(lo) + "-" + std::to_string(hi) +
                    " MHz: " + BcdFrequency::unitsText(u);
    // The grid comes from the current channel rules' narrowGrid setting, and the returned step
    // code is stored with the frequency.
    auto g = StepCode::snapUnits(u, currentChannelRules().narrowGrid);
    if (g.units != u)
        f.message = (f.message.empty() ? "" : f.message + "; ") +
                    "rounded down to the channel grid: " + BcdFrequency::unitsText(g.units);
    // The result stays ok after clamping or snapping; only an empty message means the value was
    // taken exactly as given.
    f.ok = true;
    f.bcd = BcdFrequency::fromUnits(g.units);
    f.step = g.code;
    return f;
}

FrequencyOfText frequencyOfText(std::string_view text) {
    auto t = trimmed(text);
    // Blank or "-" gives ok with the default kNone frequency, which clears the frequency instead
    // of refusing.
    if (t.empty() || t == "-") {
        FrequencyOfText none;
        none.ok = true;
        return none;
    }
    auto mhz = plainNumber(t);
    // Values of 1000 MHz or more are refused. With 10 Hz units, "446.00625" becomes
    // llround(446.00625 × 100000) = 44600625.
    if (!mhz || *mhz >= 1000.0) {
        FrequencyOfText bad;
        bad.message = "not a frequency in MHz: " + std::string(t);
        return bad;
    }
    return frequencyOfUnits(static_cast<uint32_t>(std::llround(*mhz * BcdFrequency::kUnitsPerMHz)));
}

std::string toneText(const Channel& channel, Channel::Direction d) {
    auto f = channel.toFields();
    bool rx = d == Channel::Direction::Receive;
    ToneCode tone = rx ? channel.rxTone() : channel.txTone();
    const std::string& type = rx ? f.rxTypeText : f.txTypeText;
    // With no tone, only the type's own text is shown, or "-" when that is empty.
    if (tone.type() == ToneCode::kTypeNone)
        return type.empty() ? "-" : type;
    return type + " " +
           (tone.isDcs() ? (rx ? f.rxDcsText : f.txDcsText) : (rx ? f.rxCtcssText : f.txCtcssText));
}

uint16_t ctcssIndexOf(unsigned tenths) {
    return CtcssTable::indexOf(tenths);
}

uint16_t dcsIndexOf(int code) {
    return DcsTable::indexOf(code);
}

ToneOfText toneOfText(std::string_view text, const ControlField& typeControl) {
    auto t = trimmed(text);
    ToneOfText r;
    // The longest type text the text starts with, followed by the value.
    std::vector<ListItem> items = choicesOf(typeControl);
    const ListItem* type = nullptr;
    // A label matches only if the text ends right after it or continues with a space. The longest
    // match wins, so a label that is the start of a longer one cannot take its texts.
    for (const auto& item : items)
        if (!item.label.empty() && t.starts_with(item.label) &&
            (t.size() == item.label.size() || t[item.label.size()] == ' ') &&
            (!type || item.label.size() > type->label.size()))
            type = &item;
    if (!type) {
        // The refusal lists every accepted form: the no-tone label alone and each other label
        // followed by " VALUE".
        std::vector<std::string> labels;
        for (const auto& item : items)
            labels.push_back(item.label + (item.code == ToneCode::kTypeNone ? "" : " VALUE"));
        r.message = "not a tone: expected one of";
        for (size_t i = 0; i < labels.size(); ++i)
            r.message += (i ? ", " : " ") + labels[i];
        return r;
    }
    auto value = trimmed(t.substr(type->label.size()));
    r.typeCode = type->code;
    // The no-tone type must stand alone; any text after it is refused, but typeCode is already
    // set.
    if (type->code == static_cast<int>(ToneCode::kTypeNone)) {
        r.ok = value.empty();
        if (!r.ok)
            r.message = "no value goes with " + type->label;
        return r;
    }
    auto number = plainNumber(value);
    uint16_t index = ToneCode::kNotInTable;
    // CTCSS values are looked up in tenths, so "67.0" becomes 670. DCS values must have no dot and
    // are read as decimal, so "023" becomes 23.
    if (number && type->code == static_cast<int>(ToneCode::kTypeCtcss))
        index = ctcssIndexOf(static_cast<unsigned>(std::lround(*number * 10)));
    else if (number && value.find('.') == std::string_view::npos)
        index = dcsIndexOf(static_cast<int>(*number));
    // Both a non-number and a number missing from the table end here with the same refusal.
    if (index == ToneCode::kNotInTable) {
        r.message = "not a " + type->label + " value of the tone table: " + std::string(value);
        return r;
    }
    r.ok = true;
    r.index = index;
    return r;
}

}  // namespace mq::exchange
