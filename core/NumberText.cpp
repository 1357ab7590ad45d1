/*
 * Converts between text and numbers. Integers saturate instead of failing, and decimals go through
 * from_chars. Frequencies move between MHz text and 10 Hz units bounded by kBcdMaxNumber, with
 * rounded, clamped and truncated variants.
 */
#include "core/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace mq {

namespace {

// from_chars accepts neither leading whitespace nor '+', so both are stripped first.
std::string_view skipBlanksAndPlus(std::string_view s) {
    while (!s.empty() && std::string_view(" \t\r\n\f\v").find(s.front()) != std::string_view::npos)
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Skips only spaces and tabs, takes one sign, and stops at the first non-digit: " -12ab" gives
// -12.
std::optional<long long> parseLeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (value > (LLONG_MAX - digit) / 10) {
            // Overflow keeps LLONG_MAX, and a '-' turns it into -LLONG_MAX.
            value = LLONG_MAX;  // saturate, keep consuming digits
            continue;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<int> parseLeadingInt32(std::string_view text) {
    auto v = parseLeadingInt(text);
    if (!v)
        return std::nullopt;
    if (*v > INT_MAX)
        return INT_MAX;
    if (*v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(*v);
}

long long leadingInteger(std::string_view text) {
    return parseLeadingInt(text).value_or(0);
}

double leadingNumber(std::string_view text) {
    text = skipBlanksAndPlus(text);
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // A failed parse, infinity or NaN gives 0.
    return res.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

std::string mhzText(uint32_t units) {
    char buf[24];
    // Example: 43312500 units give "433.12500".
    std::snprintf(buf, sizeof buf, "%u.%05u", units / kUnitsPerMHz, units % kUnitsPerMHz);
    return buf;
}

std::string bcdFrequencyText(uint32_t word) {
    auto units = bcdToNumber(word);
    // An invalid BCD word gives empty text.
    return units ? mhzText(*units) : std::string();
}

std::optional<uint32_t> mhzToUnitsRounded(std::string_view text) {
    text = skipBlanksAndPlus(text);
    double mhz = 0;
    auto res =
        std::from_chars(text.data(), text.data() + text.size(), mhz, std::chars_format::fixed);
    if (res.ec != std::errc() || !std::isfinite(mhz) || mhz < 0)
        return std::nullopt;
    // Rounds to the nearest unit: "145.500006" gives 14550000.6, then 14550001.
    double units = std::floor(mhz * kUnitsPerMHz + 0.5);
    if (units > kBcdMaxNumber)
        return std::nullopt;
    return static_cast<uint32_t>(units);
}

// Empty text gives null, too large gives kBcdMaxNumber, and unparsable, zero or negative text
// gives 0.
std::optional<uint32_t> typedMhzUnits(std::string_view text) {
    text = skipBlanksAndPlus(text);
    if (text.empty())
        return std::nullopt;
    double mhz = 0;
    auto res =
        std::from_chars(text.data(), text.data() + text.size(), mhz, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range || (res.ec == std::errc() && mhz > kBcdMaxNumber))
        return kBcdMaxNumber;
    if (res.ec != std::errc() || !std::isfinite(mhz) || mhz <= 0)
        return 0u;
    double units = std::floor(mhz * kUnitsPerMHz + 0.5);
    return units > kBcdMaxNumber ? kBcdMaxNumber : static_cast<uint32_t>(units);
}

// Digits past the fifth decimal are dropped: "433.1234567" gives 43312345, and ".5" gives 50000.
// Text without any digit gives null.
std::optional<uint32_t> mhzToUnitsTruncated(std::string_view text) {
    text = skipBlanksAndPlus(text);
    size_t i = 0;
    uint64_t whole = 0;
    bool digits = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        digits = true;
        whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checking after each digit keeps whole times kUnitsPerMHz within kBcdMaxNumber.
        if (whole > kBcdMaxNumber / kUnitsPerMHz)
            return std::nullopt;
    }
    uint32_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        uint32_t scale = kUnitsPerMHz / 10;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            digits = true;
            fraction += static_cast<uint32_t>(text[i] - '0') * scale;
            scale /= 10;  // reaches 0 after the fifth decimal: further digits are dropped
        }
    }
    if (!digits)
        return std::nullopt;
    return static_cast<uint32_t>(whole) * kUnitsPerMHz + fraction;
}

}  // namespace mq
