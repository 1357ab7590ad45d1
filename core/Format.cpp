/*
 * Builds message strings: joins pieces into one sized string, fills printf-style placeholders from
 * text arguments, and prints a 16-bit hex word.
 */
#include "core/Format.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace mq {

std::string concat(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (auto part : parts)
        size += part.size();
    std::string out;
    out.reserve(size);
    for (auto part : parts)
        out += part;
    return out;
}

std::string formatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> values(args);
    size_t next = 0;
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip flags, width, precision and length up to the conversion letter.
        size_t j = i + 1;
        // The characters between '%' and the conversion letter are skipped, so "%5.1f" with the
        // argument "3.2" gives "3.2": width and precision are not applied.
        while (j < format.size() && std::strchr("-+ #0123456789.lhzjtL", format[j]))
            ++j;
        // A '%' with no conversion letter before the text ends, e.g. a trailing "%" or "%5", is
        // copied as it stands.
        if (j >= format.size()) {
            out += format.substr(i);
            break;
        }
        if (next < values.size())
            out += values[next];
        ++next;
        i = j;
    }
    return out;
}

std::string hexWord(std::uint32_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value & 0xFFFF));
    return text;
}

}  // namespace mq
