#pragma once
// The numeric edit: an edit field whose value runs from min to max in steps, shown divided
// by div with dec decimals, and stored as a code (base for min, inc more per step). Its seven
// parameters come from the language file as "min:step:max:div:base:inc:dec".

#include <optional>
#include <string>
#include <string_view>

namespace mq::ui {

struct NumericParams {
    long long min = 0, step = 1, max = 0, div = 1, base = 0, inc = 1, dec = 0;
    bool operator==(const NumericParams&) const = default;
};

// The seven numbers; nothing when the text is not seven ':'-separated integers, or when a
// step or divisor of 0 (or a negative decimal count) would make the edit divide by zero.
std::optional<NumericParams> parseNumericParams(std::string_view text);

struct NumericValue {
    std::string text;  // what the edit shows after losing the focus
    int code = 0;      // what the page stores
    long long scaled = 0;
};

// What the edit does when it loses the focus: reads the typed text as a decimal number,
// scales it by div (rounding up from 0.9995 of a unit), clamps it to min..max and derives
// the shown text and the code.
NumericValue applyNumericEdit(const NumericParams& p, std::string_view typed);
// The text the edit shows for a stored code (the inverse, for loading a page).
std::string numericTextForCode(const NumericParams& p, int code);

// Digits and the decimal separator.
inline constexpr const char* kNumericEditChars = "0123456789.";

}  // namespace mq::ui
