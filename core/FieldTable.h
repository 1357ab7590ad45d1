#pragma once
// Record layouts declared as data. Each record of the image has one constexpr table of
// fields; the codec, the defaults, the editors, dumps and printing all read the same table.
// Values are read and written with explicit byte and shift operations: multi-byte numbers
// are little-endian whatever the machine is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace mq {

enum class FieldKind : uint8_t {
    Number,  // unsigned value of `width` bits at `byte` + `shift`, little-endian across bytes
    Bytes,   // `width` / 8 raw bytes from `byte` (texts, serial numbers, BCD strings)
};

inline constexpr int64_t kNoDefault = -1;  // the field stays 0xFF (erased) by default

struct Field {
    std::string_view name;
    uint16_t byte = 0;
    uint8_t shift = 0;
    uint16_t width = 8;        // in bits
    int64_t def = kNoDefault;  // Number: the value; Bytes: the fill byte
    FieldKind kind = FieldKind::Number;
    bool overlays = false;  // another view of bits that a neighbouring field also covers

    constexpr unsigned firstBit() const { return byte * 8u + shift; }
    constexpr unsigned endBit() const { return firstBit() + width; }
    constexpr size_t endByte() const { return (endBit() + 7) / 8; }
};

constexpr Field bits(std::string_view name, uint16_t byte, uint8_t shift, uint16_t width,
                     int64_t def = kNoDefault) {
    return Field{name, byte, shift, width, def, FieldKind::Number, false};
}
constexpr Field u8(std::string_view name, uint16_t byte, int64_t def = kNoDefault) {
    return bits(name, byte, 0, 8, def);
}
constexpr Field u16(std::string_view name, uint16_t byte, int64_t def = kNoDefault) {
    return bits(name, byte, 0, 16, def);
}
constexpr Field u32(std::string_view name, uint16_t byte, int64_t def = kNoDefault) {
    return bits(name, byte, 0, 32, def);
}
constexpr Field bytes(std::string_view name, uint16_t byte, uint16_t count,
                      int64_t fill = kNoDefault) {
    return Field{name, byte, 0, static_cast<uint16_t>(count * 8), fill, FieldKind::Bytes, false};
}
// A field that deliberately covers bits another field of the table covers too.
constexpr Field overlay(Field f) {
    f.overlays = true;
    return f;
}

// Compile-time checks of a table: every field fits the record, widths are sane, and no two
// fields share a bit unless one of them is declared an overlay.
template <size_t N>
constexpr bool fieldsFit(const std::array<Field, N>& table, size_t recordSize) {
    for (const auto& f : table) {
        if (f.width == 0 || f.endByte() > recordSize)
            return false;
        if (f.kind == FieldKind::Number && (f.width > 32 || f.shift > 7))
            return false;
        if (f.kind == FieldKind::Bytes && (f.shift != 0 || f.width % 8 != 0))
            return false;
        if (f.kind == FieldKind::Number && f.def != kNoDefault && f.width < 32 &&
            f.def >= (int64_t{1} << f.width))
            return false;
    }
    return true;
}

template <size_t N>
constexpr bool fieldsDisjoint(const std::array<Field, N>& table) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j) {
            const auto& a = table[i];
            const auto& b = table[j];
            if (a.overlays || b.overlays)
                continue;
            if (a.firstBit() < b.endBit() && b.firstBit() < a.endBit())
                return false;
        }
    return true;
}

template <size_t N>
constexpr bool validLayout(const std::array<Field, N>& table, size_t recordSize) {
    return fieldsFit(table, recordSize) && fieldsDisjoint(table);
}

// A Number field is a run of `width` bits that starts at bit `shift` of byte `byte` and may
// cross byte boundaries: bit 0 of the next byte follows bit 7 (a little-endian bit string).
constexpr uint64_t fieldWindow(std::span<const uint8_t> record, const Field& f) {
    uint64_t window = 0;
    for (size_t i = f.byte; i < f.endByte(); ++i)
        window |= uint64_t{record[i]} << (8 * (i - f.byte));
    return window;
}

constexpr uint32_t getField(std::span<const uint8_t> record, const Field& f) {
    const uint64_t mask = (uint64_t{1} << f.width) - 1u;
    return static_cast<uint32_t>((fieldWindow(record, f) >> f.shift) & mask);
}

// Stores the low `width` bits of `value`; every other bit of the record keeps its value.
constexpr void setField(std::span<uint8_t> record, const Field& f, uint32_t value) {
    const uint64_t mask = ((uint64_t{1} << f.width) - 1u) << f.shift;
    uint64_t window = fieldWindow(record, f);
    window = (window & ~mask) | ((uint64_t{value} << f.shift) & mask);
    for (size_t i = f.byte; i < f.endByte(); ++i)
        record[i] = static_cast<uint8_t>(window >> (8 * (i - f.byte)));
}

inline std::span<const uint8_t> fieldBytes(std::span<const uint8_t> record, const Field& f) {
    return record.subspan(f.byte, f.width / 8u);
}

// Fills the record with 0xFF, then stores every field's default.
void applyDefaults(std::span<uint8_t> record, std::span<const Field> table);

// Looks a field up by name; nullptr when the table has none.
const Field* findField(std::span<const Field> table, std::string_view name);

}  // namespace mq
