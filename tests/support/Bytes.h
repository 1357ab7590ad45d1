/*
 * Converts between byte vectors and space-separated hex text such as "12 34 FF", so tests can
 * write expected bytes readably and print mismatches the same way.
 */
#pragma once
// Byte strings for golden-value comparisons: "12 34 FF" <-> bytes.

#include <cstdint>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace mq::test {

inline std::vector<uint8_t> hexBytes(const std::string& text) {
    std::vector<uint8_t> out;
    std::istringstream in(text);
    std::string item;
    while (in >> item)
        out.push_back(static_cast<uint8_t>(std::stoul(item, nullptr, 16)));
    return out;
}

inline std::string hexText(std::span<const uint8_t> bytes) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only the first byte goes without a leading space, so {0x12, 0xFF} becomes "12 FF"; buf
        // holds a space, two digits and the terminator.
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        out += buf;
    }
    return out;
}

}  // namespace mq::test
