/*
 * Turns a range text into two limits and back; each parsed limit keeps its low 16 bits as a signed
 * value.
 */
#include "core/RadioIdentity.h"

#include <cstdint>
#include <cstdio>

#include "core/IniFile.h"

namespace mq {

// parseLeadingInt32 does not tell how far it read, so the loop skips spaces, tabs, one sign and
// digits, then needs a '-'. Example: "400-470" gives 400 and 470; "70000-1" gives 4464 (70000 -
// 65536) and 1; "400" leaves upper at 0.
void parseRange(const std::string& text, int& lower, int& upper) {
    lower = upper = 0;
    std::string_view s = text;
    auto lo = parseLeadingInt32(s);
    if (!lo)
        return;
    lower = static_cast<int16_t>(static_cast<uint16_t>(*lo));
    // Skip what the lower limit consumed, then expect the '-'.
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i >= s.size() || s[i] != '-')
        return;
    auto hi = parseLeadingInt32(s.substr(i + 1));
    if (hi)
        upper = static_cast<int16_t>(static_cast<uint16_t>(*hi));
}

int RadioIdentity::lowerLimit() const {
    int lo, hi;
    parseRange(rangeText, lo, hi);
    return lo;
}

int RadioIdentity::upperLimit() const {
    int lo, hi;
    parseRange(rangeText, lo, hi);
    return hi;
}

std::string formatRange(int lower, int upper) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%d", lower, upper);
    return buf;
}

}  // namespace mq
