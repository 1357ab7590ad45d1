#pragma once
// The encodings every channel editor shares: frequencies as BCD words of 10 Hz units, the
// step code that names a frequency's channel grid, the 16-bit tone word and the two
// standard tone tables (CTCSS in tenths of a hertz, DCS codes).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bcd.h"

namespace mq {

// A frequency as the radio stores it: eight BCD digits of 10 Hz units (446.00625 MHz is the
// word 0x44600625), little-endian in the image; kBcdNone means "no frequency". Every legal
// value has eight digits, so words compare like the frequencies they hold.
struct BcdFrequency {
    static constexpr uint32_t kNone = kBcdNone;
    static constexpr uint32_t kUnitsPerMHz = mq::kUnitsPerMHz;
    static constexpr uint32_t kMaxUnits = kBcdMaxNumber;

    static constexpr uint32_t fromUnits(uint32_t units) { return numberToBcd(units); }
    // nullopt for kNone; reads the digits up to the first non-decimal nibble.
    static constexpr std::optional<uint32_t> toUnits(uint32_t bcd) { return bcdToNumber(bcd); }
    // "446.00625" (five decimals).
    static std::string unitsText(uint32_t units);
    // The MHz text of a word; empty for kNone.
    static std::string text(uint32_t bcd);
    // A whole-MHz limit as a word (the model's range edges).
    static constexpr uint32_t fromMHz(int mhz) {
        return fromUnits(static_cast<uint32_t>(mhz < 0 ? 0 : mhz) * kUnitsPerMHz);
    }
};

// The channel grid a frequency lies on. The narrow-grid radio types know 12.5, 10, 6.25 and
// 5 kHz grids and round anything else down to 12.5 kHz; the others know 6.25 and 5 kHz and
// round down to 6.25 kHz. The rounded value is the one stored and shown.
struct StepCode {
    static constexpr uint8_t k5k = 2;
    static constexpr uint8_t k6k25 = 3;
    static constexpr uint8_t k12k5 = 6;
    static constexpr uint8_t k10k = 7;
    static constexpr uint8_t kNone = 255;  // no frequency

    struct OnGrid {
        uint32_t units;
        uint8_t code;
    };
    static constexpr OnGrid snapUnits(uint32_t units, bool narrowGrid) {
        if (narrowGrid) {
            if (units % 1250 == 0)
                return {units, k12k5};
            if (units % 1000 == 0)
                return {units, k10k};
            if (units % 625 == 0)
                return {units, k6k25};
            if (units % 500 == 0)
                return {units, k5k};
            return {units - units % 1250, k12k5};
        }
        if (units % 625 == 0)
            return {units, k6k25};
        if (units % 500 == 0)
            return {units, k5k};
        return {units - units % 625, k6k25};
    }
    struct WordOnGrid {
        uint32_t bcd;
        uint8_t code;
    };
    // The same on a BCD word; kNone stays kNone with code 255.
    static constexpr WordOnGrid snap(uint32_t bcd, bool narrowGrid) {
        auto units = BcdFrequency::toUnits(bcd);
        if (!units)
            return {BcdFrequency::kNone, kNone};
        auto g = snapUnits(*units, narrowGrid);
        return {BcdFrequency::fromUnits(g.units), g.code};
    }
};

// The 16-bit tone word of one direction: bits 15-14 type (0 none, 1 CTCSS, 2 and 3 DCS),
// bit 13 non-standard (the typed value is not in the table), bit 12 kept as found, bits 11-0
// the 1-based table index (0xFF when the value is not in the table).
struct ToneCode {
    static constexpr unsigned kTypeNone = 0;
    static constexpr unsigned kTypeCtcss = 1;
    static constexpr unsigned kTypeDcs = 2;
    static constexpr unsigned kTypeDcsInverted = 3;
    static constexpr uint16_t kNotInTable = 0xFF;

    uint16_t word = 0xFFFF;

    constexpr unsigned type() const { return word >> 14; }
    constexpr bool nonStandard() const { return (word >> 13) & 1u; }
    constexpr unsigned index() const { return word & 0x0FFFu; }
    constexpr bool isDcs() const { return type() >= kTypeDcs; }

    constexpr void setType(unsigned t) {
        word = static_cast<uint16_t>((word & 0x3FFFu) | ((t & 3u) << 14));
    }
    constexpr void setNonStandard(bool b) {
        word = static_cast<uint16_t>((word & ~0x2000u) | (b ? 0x2000u : 0u));
    }
    constexpr void setIndex(unsigned i) {
        word = static_cast<uint16_t>((word & 0xF000u) | (i & 0x0FFFu));
    }
};

struct ToneEntry {
    uint16_t value;    // CTCSS: tenths of a hertz; DCS: the octal digits read as decimal
    bool serviceOnly;  // offered by the channel page only at the service level
};

// CTCSS tones, index 1..51. Entry 1 (63.0 Hz) is a service tone; 2..51 are the fifty
// standard tones.
struct CtcssTable {
    static constexpr size_t kCount = 51;
    static constexpr uint16_t kMinTenths = 400;   // typed values are clamped to 40.0 ..
    static constexpr uint16_t kMaxTenths = 3000;  // .. 300.0 Hz
    static const std::array<ToneEntry, kCount>& entries();
    // Tenths of the entry at a 1-based index; 0 outside the table.
    static uint16_t tenths(unsigned index);
    // 1-based index of a tone in tenths, or ToneCode::kNotInTable.
    static uint16_t indexOf(unsigned tenths);
    // "123.0"
    static std::string text(uint16_t tenths);
};

// DCS codes, index 1..107. Entry 1 (017) is a service code; 2..107 are the standard codes.
struct DcsTable {
    static constexpr size_t kCount = 107;
    static constexpr int kMaxCode = 777;  // typed codes above are looked up as 777
    static const std::array<ToneEntry, kCount>& entries();
    static uint16_t code(unsigned index);  // 0 outside the table
    static uint16_t indexOf(int code);     // or ToneCode::kNotInTable
    // "023"
    static std::string text(uint16_t code);
};

}  // namespace mq
