#pragma once
// Numbers read from the start of a typed or stored text, the way a C conversion reads them:
// leading white space skipped, a '+' allowed, anything after the number ignored. Frequencies in
// MHz come in two flavours: the channel editors round to the nearest 10 Hz unit, the test
// frequencies take the decimal digits as they are and drop those beyond the fifth.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bcd.h"

namespace mq {

// The integer the text starts with (blanks and a sign before it allowed), saturated on
// overflow; nullopt when the text starts with no digits.
std::optional<long long> parseLeadingInt(std::string_view text);
// Same, clamped into int.
std::optional<int> parseLeadingInt32(std::string_view text);
// The integer the text starts with; 0 when it starts with none.
long long leadingInteger(std::string_view text);
// The decimal number the text starts with; 0 when it starts with none.
double leadingNumber(std::string_view text);

// 10 Hz units as MHz with five decimals ("446.00625").
std::string mhzText(uint32_t units);
// The MHz text of a BCD frequency word; empty for none (kBcdNone).
std::string bcdFrequencyText(uint32_t word);

// A MHz text as 10 Hz units, rounded to the nearest unit. nullopt for a text that starts
// with no number, for negative values and for values above 999.99999 MHz.
std::optional<uint32_t> mhzToUnitsRounded(std::string_view text);
// A channel frequency typed by a user, as 10 Hz units: nullopt only for a blank text (no
// frequency); otherwise the MHz number the text starts with, rounded to the nearest unit,
// 0 when it starts with none (".", "-"), and the largest BCD number for 1000 MHz or more, so
// that the caller clamps every typed text into the model's range instead of dropping it.
std::optional<uint32_t> typedMhzUnits(std::string_view text);
// A MHz text as 10 Hz units read exactly from its digits; digits beyond the fifth decimal
// are dropped. nullopt for a text that starts with no digits, for negative values and for
// 1000 MHz or more.
std::optional<uint32_t> mhzToUnitsTruncated(std::string_view text);

}  // namespace mq
