#pragma once
// The 8-byte date the radio keeps of its last programming: seconds, minutes, hours, day of
// month, month, year modulo 100, century (20), 0 — each a plain binary byte.

#include <array>
#include <cstdint>
#include <ctime>

namespace mq {

using ProgramDate = std::array<uint8_t, 8>;

inline ProgramDate encodeProgramDate(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    return {static_cast<uint8_t>(t.tm_sec),     static_cast<uint8_t>(t.tm_min),
            static_cast<uint8_t>(t.tm_hour),    static_cast<uint8_t>(t.tm_mday),
            static_cast<uint8_t>(t.tm_mon + 1), static_cast<uint8_t>((t.tm_year + 1900) % 100),
            static_cast<uint8_t>(20),           0};
}

inline ProgramDate programDateNow() {
    return encodeProgramDate(std::time(nullptr));
}

// Where the date lives in the image.
inline constexpr uint16_t kProgramDateAddress = 0x20;

}  // namespace mq
