/*
 * Turns simulator request frames into one-line texts for a log. Byte 1 picks the request kind,
 * byte 2 a sub-command, and parameters start at byte 3. Memory reads and writes are labelled with
 * the named block that holds their start address, found in a fixed table. A frame too short for
 * its kind, or of an unknown kind, gives an empty string, which callers can take as nothing to
 * describe.
 */
#include "tools/mqradio-sim/FrameLog.h"

#include <array>
#include <cstdio>

#include "core/Bcd.h"

namespace mq::sim {

namespace {

// An inclusive address range: first and last both belong to the region.
struct Region {
    std::uint32_t first;
    std::uint32_t last;
    const char* name;
};

// The blocks service work touches; everything else is plain image memory.
constexpr std::array<Region, 10> kRegions{{
    {0x010, 0x01F, "model block"},
    {0x020, 0x027, "programming date"},
    {0x028, 0x02F, "range block"},
    {0x048, 0x057, "serial number"},
    {0x068, 0x06B, "marker"},
    {0x06C, 0x077, "factory block"},
    {0x340, 0x3E8, "tuning data"},
    {0x3E9, 0x3FF, "base band"},
    {0x400, 0x40F, "password block"},
    {0x410, 0x49F, "embedded record"},
}};

// Uses a 32-byte buffer; the formats here print at most four hex digits plus the prefix.
std::string hex(const char* format, unsigned value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string memoryText(const char* what, std::uint32_t address, unsigned length) {
    std::string s = std::string(what) + " " + hex("0x%04X", address) + " " + std::to_string(length);
    if (const std::string region = memoryRegion(address); !region.empty()) {
        s += " (" + region + ")";
    }
    return s;
}

// Callers check for at least 6 bytes, which covers the 16-bit value at f[3]. The written value at
// f[5] is added only when the frame has 8 bytes or more.
std::string tuningText(const std::vector<std::uint8_t>& f, char sub) {
    switch (sub) {
        case 'b':
            return "tuning read " + hex("0x%04X", readLe16(&f[3]));
        case 'a': {
            std::string s = "tuning write " + hex("0x%04X", readLe16(&f[3]));
            if (f.size() >= 8) {
                s += " = " + hex("0x%04X", readLe16(&f[5]));
            }
            return s;
        }
        case 'j':
            return "keep tuning";
        case 'k':
            return "discard tuning";
        default:
            return {};
    }
}

}  // namespace

// The first region containing the address wins. The regions do not overlap, so 0x345 gives "tuning
// data" and 0x3E9 gives "base band". Addresses outside every region give an empty string.
std::string memoryRegion(std::uint32_t address) {
    for (const Region& r : kRegions) {
        if (address >= r.first && address <= r.last) {
            return r.name;
        }
    }
    return {};
}

// Frames shorter than 4 bytes are not described, since the kind, the sub-command and the first
// parameter byte are read without further checks.
std::string describeRequest(const std::vector<std::uint8_t>& f) {
    if (f.size() < 4) {
        return {};
    }
    const char letter = static_cast<char>(f[1]);
    const char sub = static_cast<char>(f[2]);
    switch (letter) {
        case 'P':
            return "probe";
        case 'M':
            // The mode number is the 16-bit value at f[3] and needs at least 6 bytes.
            return f.size() >= 6 ? "mode " + std::to_string(readLe16(&f[3])) : std::string{};
        case 'B':
            return "information item " + hex("0x%02X", f[3]);
        case 'E':
        case 'F':
            // A read has a 32-bit address at f[3] and a 16-bit length at f[7], so at least 10
            // bytes.
            if (sub == 'b' && f.size() >= 10) {
                return memoryText("read memory", readLe32(&f[3]), readLe16(&f[7]));
            }
            if (sub == 'a' && f.size() >= 11) {
                // In a write, the address sits at f[5] and everything beyond 11 bytes of framing
                // is data. A 27-byte frame therefore describes 16 bytes written.
                return memoryText("write memory", readLe32(&f[5]),
                                  static_cast<unsigned>(f.size() - 11));
            }
            return {};
        case 'V':
            return f.size() >= 6 ? tuningText(f, sub) : std::string{};
        case 'O':
            // The sub-command byte is printed as the band character, and any non-zero f[3] means
            // on.
            return f.size() >= 6
                       ? std::string("test transmit band ") + sub + (f[3] != 0 ? " on" : " off")
                       : std::string{};
        default:
            return {};
    }
}

}  // namespace mq::sim
