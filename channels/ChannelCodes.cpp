/*
 * Holds the CTCSS and DCS tone tables behind CtcssTable and DcsTable and converts between 1-based
 * table indexes, tone values and their texts. Compile-time checks pin each table's order and a few
 * known entries. This keeps index arithmetic elsewhere, such as the default tones starting at
 * index 20, tied to the data. The frequency text helpers only forward to the number-text
 * functions.
 */
#include "channels/ChannelCodes.h"

#include <cstdio>

#include "core/NumberText.h"

namespace mq {

namespace {

// Values are in tenths of a hertz and are indexed 1..51 from outside; the first entry is the
// service-only tone.
constexpr std::array<ToneEntry, CtcssTable::kCount> kCtcss{{
    {630, true},   {670, false},  {693, false},  {719, false},  {744, false},  {770, false},
    {797, false},  {825, false},  {854, false},  {885, false},  {915, false},  {948, false},
    {974, false},  {1000, false}, {1035, false}, {1072, false}, {1109, false}, {1148, false},
    {1188, false}, {1230, false}, {1273, false}, {1318, false}, {1365, false}, {1413, false},
    {1462, false}, {1514, false}, {1567, false}, {1598, false}, {1622, false}, {1655, false},
    {1679, false}, {1713, false}, {1738, false}, {1773, false}, {1799, false}, {1835, false},
    {1862, false}, {1899, false}, {1928, false}, {1966, false}, {1995, false}, {2035, false},
    {2065, false}, {2107, false}, {2181, false}, {2257, false}, {2291, false}, {2336, false},
    {2418, false}, {2503, false}, {2541, false},
}};

// DCS codes are written as their octal digits read in decimal (023 is 23); the first entry is
// service-only.
constexpr std::array<ToneEntry, DcsTable::kCount> kDcs{{
    {17, true},   {23, false},  {25, false},  {26, false},  {31, false},  {32, false},
    {36, false},  {43, false},  {47, false},  {50, false},  {51, false},  {53, false},
    {54, false},  {65, false},  {71, false},  {72, false},  {73, false},  {74, false},
    {114, false}, {115, false}, {116, false}, {122, false}, {125, false}, {131, false},
    {132, false}, {134, false}, {143, false}, {145, false}, {152, false}, {155, false},
    {156, false}, {162, false}, {165, false}, {172, false}, {174, false}, {205, false},
    {212, false}, {223, false}, {225, false}, {226, false}, {243, false}, {244, false},
    {245, false}, {246, false}, {251, false}, {252, false}, {255, false}, {261, false},
    {263, false}, {265, false}, {266, false}, {271, false}, {274, false}, {306, false},
    {311, false}, {315, false}, {325, false}, {331, false}, {332, false}, {343, false},
    {346, false}, {351, false}, {356, false}, {364, false}, {365, false}, {371, false},
    {411, false}, {412, false}, {413, false}, {423, false}, {431, false}, {432, false},
    {445, false}, {446, false}, {452, false}, {454, false}, {455, false}, {462, false},
    {464, false}, {465, false}, {466, false}, {503, false}, {506, false}, {516, false},
    {523, false}, {526, false}, {532, false}, {546, false}, {565, false}, {606, false},
    {612, false}, {624, false}, {627, false}, {631, false}, {632, false}, {645, false},
    {654, false}, {662, false}, {664, false}, {703, false}, {712, false}, {723, false},
    {731, false}, {732, false}, {734, false}, {743, false}, {754, false},
}};

// Checks strict ascent from one element past from, so a duplicate value also fails. With no
// duplicates, the linear indexOf searches below can only ever match one entry.
constexpr bool ascending(const auto& table, size_t from) {
    for (size_t i = from + 1; i < table.size(); ++i)
        if (table[i].value <= table[i - 1].value)
            return false;
    return true;
}
static_assert(ascending(kCtcss, 0) && ascending(kDcs, 0));
// Array position 19 is 1-based index 20, the first default tone of channels outside the fixed
// bands.
static_assert(kCtcss[19].value == 1230 && kCtcss[50].value == 2541);  // index 20 = 123.0 Hz
static_assert(kDcs[1].value == 23 && kDcs[106].value == 754);

}  // namespace

std::string BcdFrequency::unitsText(uint32_t units) {
    return mhzText(units);
}

std::string BcdFrequency::text(uint32_t bcd) {
    return bcdFrequencyText(bcd);
}

const std::array<ToneEntry, CtcssTable::kCount>& CtcssTable::entries() {
    return kCtcss;
}

uint16_t CtcssTable::tenths(unsigned index) {
    // Index 0 and indexes past 51 give 0 instead of reading outside the array.
    return index >= 1 && index <= kCount ? kCtcss[index - 1].value : 0;
}

uint16_t CtcssTable::indexOf(unsigned tenths) {
    // A miss returns 0xFF, which is above both table counts and so never a valid index.
    for (size_t i = 0; i < kCount; ++i)
        if (kCtcss[i].value == tenths)
            return static_cast<uint16_t>(i + 1);
    return ToneCode::kNotInTable;
}

std::string CtcssTable::text(uint16_t tenths) {
    char buf[16];
    // Whole hertz, then the tenths digit: 1230 gives "123.0" and 670 gives "67.0".
    std::snprintf(buf, sizeof buf, "%u.%u", tenths / 10u, tenths % 10u);
    return buf;
}

const std::array<ToneEntry, DcsTable::kCount>& DcsTable::entries() {
    return kDcs;
}

uint16_t DcsTable::code(unsigned index) {
    return index >= 1 && index <= kCount ? kDcs[index - 1].value : 0;
}

uint16_t DcsTable::indexOf(int code) {
    for (size_t i = 0; i < kCount; ++i)
        if (kDcs[i].value == code)
            return static_cast<uint16_t>(i + 1);
    return ToneCode::kNotInTable;
}

std::string DcsTable::text(uint16_t code) {
    char buf[16];
    // Zero-padded to three digits, so 23 prints as "023".
    std::snprintf(buf, sizeof buf, "%03u", unsigned{code});
    return buf;
}

}  // namespace mq
