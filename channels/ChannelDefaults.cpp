// The default channel records: the fixed bands' tables and the spread over other ranges,
// and the per-radio-type rules they follow.

#include <algorithm>

#include "channels/Channel.h"  // defaultRecord, defaultWrapCount, channelRules
#include "core/ModelCatalogue.h"
#include "core/Settings.h"

namespace mq {

namespace CR = ChannelRecord;

namespace {

// One entry of a fixed band's default channel table.
struct FixedDefault {
    uint32_t units;    // 10 Hz units
    uint8_t toneType;  // ToneCode type
    uint16_t tone;     // CTCSS tenths or DCS code; 0 = no tone
};

// Short names for the tone types used by the tables below.
constexpr uint8_t kNo = ToneCode::kTypeNone;
constexpr uint8_t kCt = ToneCode::kTypeCtcss;
constexpr uint8_t kDc = ToneCode::kTypeDcs;

constexpr std::array<FixedDefault, Channel::kMaxCount> k446Band{{
    {44604375, kNo, 0},
    {44600625, kNo, 0},
    {44609375, kNo, 0},
    {44605625, kNo, 0},
    {44605625, kCt, 670},
    {44605625, kCt, 2503},
    {44604375, kDc, 23},
    {44604375, kDc, 754},
    {44609375, kCt, 1273},
    {44608125, kCt, 670},
    {44600625, kCt, 2503},
    {44608125, kDc, 23},
    {44601875, kDc, 754},
    {44606875, kDc, 23},
    {44600625, kDc, 754},
    {44605625, kNo, 0},
}};

// Sixteen channels 25 kHz apart, starting at 433.07500 MHz. Entry 15 is 43307500 + 15 * 2500 =
// 43345000, as the check below asserts.
constexpr std::array<FixedDefault, Channel::kMaxCount> make433Band() {
    std::array<FixedDefault, Channel::kMaxCount> t{};
    for (uint32_t k = 0; k < t.size(); ++k)
        t[k] = {43307500 + k * 2500, kNo, 0};  // 25 kHz
    return t;
}
// Fifteen channels 12.5 kHz apart, starting at 448.75000 MHz (entry 14 is 44875000 + 14 * 1250 =
// 44892500), followed by a last entry at 449.15000 MHz.
constexpr std::array<FixedDefault, Channel::kMaxCount> make448Band() {
    std::array<FixedDefault, Channel::kMaxCount> t{};
    for (uint32_t k = 0; k + 1 < t.size(); ++k)
        t[k] = {44875000 + k * 1250, kNo, 0};  // 12.5 kHz
    t.back() = {44915000, kNo, 0};
    return t;
}
constexpr auto k433Band = make433Band();
constexpr auto k448Band = make448Band();

// Every fixed-band default lies inside its band.
template <size_t N>
constexpr bool inside(const std::array<FixedDefault, N>& t, uint32_t lo, uint32_t hi) {
    // The bounds are inclusive whole MHz, converted to 10 Hz units.
    for (const auto& e : t)
        if (e.units < lo * kUnitsPerMHz || e.units > hi * kUnitsPerMHz)
            return false;
    return true;
}
static_assert(inside(k433Band, 433, 434) && inside(k446Band, 446, 447) &&
              inside(k448Band, 448, 450));
static_assert(k433Band[15].units == 43345000 && k448Band[14].units == 44892500);

// The table is chosen by the model's lower limit alone; any other lower limit uses the spread
// defaults.
const std::array<FixedDefault, Channel::kMaxCount>* fixedBandTable(int lowerMHz) {
    switch (lowerMHz) {
        case 433:
            return &k433Band;
        case 446:
            return &k446Band;
        case 448:
            return &k448Band;
        default:
            return nullptr;
    }
}

// Default channels of other ranges lie 325 kHz above the base and 500 kHz apart.
constexpr int64_t kDefaultFirstOffset = 32500;
constexpr int64_t kDefaultSpacing = 50000;

int64_t defaultBase(const ChannelRules& rules, int lowerMHz) {
    // The base is the lower limit plus the rules' offset, in 10 Hz units.
    return int64_t{lowerMHz + rules.defaultOffsetMHz} * BcdFrequency::kUnitsPerMHz;
}

}  // namespace

const ChannelRules& channelRules(const std::string& radioType) {
    return isNarrowGridType(radioType) ? kNarrowGridRules : kWideGridRules;
}

const ChannelRules& currentChannelRules() {
    return channelRules(identity().radioType);
}

size_t Channel::defaultWrapCount(const ChannelRules& rules, int lowerMHz, int upperMHz) {
    // Room is the span from the first default up to the upper limit, and fit counts the 500 kHz
    // steps that fit into it. For example, base 440 MHz and upper 441 MHz give room 44100000 -
    // 44000000 - 32500 = 67500 and fit 67500 / 50000 + 1 = 2. The result is held to 1..16, so the
    // modulo in defaultRecord never divides by zero.
    int64_t room = int64_t{upperMHz} * BcdFrequency::kUnitsPerMHz - defaultBase(rules, lowerMHz) -
                   kDefaultFirstOffset;
    int64_t fit = room < 0 ? 0 : room / kDefaultSpacing + 1;
    return static_cast<size_t>(std::clamp<int64_t>(fit, 1, kMaxCount));
}

std::array<uint8_t, Channel::kSize> Channel::defaultRecord(size_t position,
                                                           const std::string& radioType,
                                                           int lowerMHz, int upperMHz) {
    std::array<uint8_t, kSize> rec;
    // Every byte not set below stays 0xFF.
    rec.fill(0xFF);
    const ChannelRules& rules = channelRules(radioType);
    auto setFrequencies = [&](uint32_t units) {
        // Both directions get the same snapped frequency and step code. For example, 44600625 on
        // the wide grid is a multiple of 625 and keeps step code 3 (6.25 kHz).
        auto g = StepCode::snapUnits(units, rules.narrowGrid);
        uint32_t bcd = BcdFrequency::fromUnits(g.units);
        setField(rec, CR::rxFrequency, bcd);
        setField(rec, CR::txFrequency, bcd);
        setField(rec, CR::rxStep, g.code);
        setField(rec, CR::txStep, g.code);
    };
    auto setTones = [&](ToneCode tone) {
        setField(rec, CR::rxTone, tone.word);
        setField(rec, CR::txTone, tone.word);
    };
    ToneCode tone;  // starts erased; bit 12 keeps the erased value
    setField(rec, CR::personalityIndex, 0);

    if (const auto* table = fixedBandTable(lowerMHz)) {
        // Positions past 15 reuse the last entry of the table.
        const FixedDefault& e = (*table)[std::min(position, kMaxCount - 1)];
        setFrequencies(e.units);
        // Type none stores index 0xFF, so the non-standard flag set two lines below is also set
        // for those entries.
        uint16_t index = e.toneType == ToneCode::kTypeCtcss  ? CtcssTable::indexOf(e.tone)
                         : e.toneType == ToneCode::kTypeNone ? ToneCode::kNotInTable
                                                             : DcsTable::indexOf(e.tone);
        tone.setType(e.toneType);
        tone.setIndex(index);
        tone.setNonStandard(index == ToneCode::kNotInTable);
        setTones(tone);
        rec[17] = 0;  // spacing and power code 0
        uint8_t flags = 0;
        // Only the last position (15) gets the auto-start-scan flag; the compandor flag follows
        // the radio type's rules.
        if (position == kMaxCount - 1)
            flags |= 1u << CR::kFlagAutoStartScan;
        if (rules.compandorByDefault)
            flags |= 1u << CR::kFlagCompandor;
        rec[CR::kFlagsByte] = flags;
        return rec;
    }

    // Positions beyond the range wrap round to the first ones.
    int64_t base = defaultBase(rules, lowerMHz);
    size_t slot = position;
    // Example with base 440 MHz and upper 441 MHz: position 3 would lie at base + 32500 + 150000 =
    // 44182500, which is past 44100000. So slot = 3 % 2 = 1 and the channel gets 44082500.
    if (base + kDefaultFirstOffset + kDefaultSpacing * int64_t(position) >
        int64_t{upperMHz} * BcdFrequency::kUnitsPerMHz)
        slot = position % defaultWrapCount(rules, lowerMHz, upperMHz);
    int64_t units = base + kDefaultFirstOffset + kDefaultSpacing * int64_t(slot);
    // The clamp keeps the value within what eight BCD digits can hold before the grid snap.
    setFrequencies(static_cast<uint32_t>(std::clamp<int64_t>(units, 0, BcdFrequency::kMaxUnits)));

    // CTCSS 123.0 Hz upwards, skipping every other tone between 130 and 160 Hz.
    unsigned t = static_cast<unsigned>(position % 20);
    if (t == 8 || t == 10 || t == 12 || t == 14)
        --t;
    tone.setIndex(t + 20);
    tone.setNonStandard(false);
    // From the rules' toneOffFrom position on, the type is none, but the index computed above
    // stays in the word.
    tone.setType(position >= rules.toneOffFrom ? ToneCode::kTypeNone : ToneCode::kTypeCtcss);
    setTones(tone);
    setField(rec, CR::spacing, 0);
    setField(rec, CR::power, 2);
    // Unlike the fixed bands, these defaults set no compandor flag.
    rec[CR::kFlagsByte] = position == kMaxCount - 1 ? uint8_t{1u << CR::kFlagAutoStartScan} : 0;
    return rec;
}

}  // namespace mq
