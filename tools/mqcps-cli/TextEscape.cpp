/*
 * Checks UTF-8 one sequence at a time and uses that check in two escapers: jsonString, for JSON
 * string literals, and printable, for terminals. Both walk the text once. Each valid multi-byte
 * sequence is copied whole, except that printable escapes the C1 controls. Single bytes are
 * escaped or copied one by one, and any byte that starts no valid sequence is always escaped. So
 * neither output holds invalid UTF-8, and printable writes no raw control byte.
 */
#include "tools/mqcps-cli/TextEscape.h"

#include <cstdio>

namespace mq::cli {

namespace {

// Reads the byte as unsigned, so comparisons against 0x80 and above work wherever char is signed.
unsigned char at(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Bounds-checked: past the end counts as no continuation, so a sequence cut off at the end of the
// text is invalid rather than read out of range.
bool continuation(std::string_view s, std::size_t i) {
    return i < s.size() && (at(s, i) & 0xC0) == 0x80;
}

std::string hexEscape(const char* format, unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

}  // namespace

// The lead byte fixes the length and its payload bits, and each continuation adds six bits.
// Example: E2 82 AC gives 0x2 << 12 | 0x2 << 6 | 0x2C = 0x20AC, length 3. C0, C1 and F5-FF are
// refused at once. ED A0 80 decodes to 0xD800, a surrogate, so it gives 0.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const unsigned char c = at(s, i);
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned value = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        value = c & 0x07;
    } else {
        return 0;  // a continuation byte, or a lead byte that can only make overlong forms
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!continuation(s, i + k))
            return 0;
        value = (value << 6) | (at(s, i + k) & 0x3F);
    }
    // Two-byte overlongs need no test here, because leads C0 and C1 are already refused. E0 80 80
    // decodes to 0, which is below 0x800, so it is overlong.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF)
        return 0;
    return length;
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = at(s, i);
        const std::size_t length = utf8SequenceLength(s, i);
        if (length > 1) {
            out.append(s.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // c < 0x20 covers the ASCII controls that have no short escape. length == 0 covers
                // bytes at 0x80 and above that are not part of valid UTF-8.
                if (c < 0x20 || length == 0)
                    out += hexEscape("\\u%04x", c);
                else
                    out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Works like jsonString, but uses \xHH for bytes, adds DEL and the C1 range to the escaped set,
// and leaves quotes as they are.
std::string printable(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = at(s, i);
        const std::size_t length = utf8SequenceLength(s, i);
        // U+0080-U+009F, the C1 controls, are C2 80-C2 9F in UTF-8.
        const bool c1 = length == 2 && c == 0xC2 && at(s, i + 1) < 0xA0;
        if (length > 1 && !c1) {
            out.append(s.substr(i, length));
            i += length;
            continue;
        }
        if (c1) {
            out += hexEscape("\\u%04x", at(s, i + 1));
            i += 2;
            continue;
        }
        // Only single bytes reach this point: ASCII, or bytes that start no valid sequence (length
        // 0), and those are always shown as \xHH.
        ++i;
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c == 0x7F || length == 0)
            out += hexEscape("\\x%02x", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace mq::cli
