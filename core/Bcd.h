#pragma once
// Packed BCD numbers as the radio stores them: a 32-bit little-endian word whose hexadecimal
// digits are decimal digits. 0xFFFFFFFF is "no value".

#include <cstdint>
#include <optional>

namespace mq {

inline constexpr uint32_t kBcdNone = 0xFFFFFFFFu;
// The largest number eight BCD digits hold.
inline constexpr uint32_t kBcdMaxNumber = 99999999;
// Frequencies are kept as BCD numbers of 10 Hz units.
inline constexpr uint32_t kUnitsPerMHz = 100000;

// Reads the hexadecimal digits as a decimal number, most significant first, up to the first
// digit that is not decimal (as a text conversion of the printed word would). nullopt for
// the "no value" word.
constexpr std::optional<uint32_t> bcdToNumber(uint32_t word) {
    if (word == kBcdNone)
        return std::nullopt;
    uint32_t value = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        uint32_t digit = (word >> shift) & 0xFu;
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    return value;
}

// Eight decimal digits into a BCD word; values above 99999999 keep their low eight digits.
constexpr uint32_t numberToBcd(uint32_t value) {
    uint32_t word = 0;
    for (int i = 0; i < 8; ++i) {
        word |= (value % 10) << (4 * i);
        value /= 10;
    }
    return word;
}

constexpr uint32_t readLe32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
constexpr void writeLe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
constexpr uint16_t readLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
constexpr void writeLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

static_assert(bcdToNumber(0x13600000u) == 13600000u);
static_assert(numberToBcd(44600625u) == 0x44600625u);

}  // namespace mq
