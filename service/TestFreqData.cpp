/*
 * Implements the test-frequency section. It builds defaults from a band's edges, reads and writes
 * the sixteen test channels and five alignment points as BCD words, and converts to and from the
 * 42 edit texts. Test-channel frequencies pass through the grid's step rule before they are
 * stored; alignment points are stored as given. setDefaults and the one-argument fromTexts take
 * the band and the radio type from the current catalogue and identity; the other overloads take
 * them as arguments.
 */
#include "service/TestFreqData.h"

#include <cstdio>

#include "channels/ChannelCodes.h"
#include "core/Bcd.h"
#include "core/ModelCatalogue.h"
#include "core/NumberText.h"
#include "core/Settings.h"

namespace mq {

namespace {

// The receive and transmit frequencies of the five alignment points.
constexpr std::array<Field, 10> kPointFields{{
    u32("point1Rx", 160),
    u32("point2Rx", 164),
    u32("point3Rx", 168),
    u32("point4Rx", 172),
    u32("point5Rx", 176),
    u32("point1Tx", 180),
    u32("point2Tx", 184),
    u32("point3Tx", 188),
    u32("point4Tx", 192),
    u32("point5Tx", 196),
}};
static_assert(validLayout(kPointFields, TestFreqData::kSize));
static_assert(TestFreqData::kChannelCount * kTestChannelSize <= TestFreqData::kPointRxByte,
              "test channels must end where the alignment points begin");
static_assert(kPointFields[0].byte == TestFreqData::kPointRxByte &&
              kPointFields[5].byte == TestFreqData::kPointTxByte);

constexpr uint32_t kMaxUnits = kBcdMaxNumber;
constexpr uint32_t kPointOffset = 15000;  // 150 kHz between the receive and transmit defaults

}  // namespace

ChannelGrid channelGridOf(const std::string& radioType) {
    return isNarrowGridType(radioType) ? ChannelGrid::Narrow : ChannelGrid::Standard;
}

SteppedFrequency applyStepRule(uint32_t units, ChannelGrid grid) {
    // The same grid rule as the channels'.
    auto onGrid = StepCode::snapUnits(units, grid == ChannelGrid::Narrow);
    return {onGrid.units, onGrid.code};
}

std::string testFrequencyText(uint32_t bcdWord) {
    if (bcdWord == 0)
        return {};  // 0 is an empty entry here
    return BcdFrequency::text(bcdWord);
}

uint32_t parseTestFrequency(std::string_view text, bool* ok) {
    if (ok)
        *ok = true;
    // Empty or whitespace-only text counts as an empty entry and is not a failure.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return 0;  // blank: empty
    auto units = mhzToUnitsTruncated(text);
    // A failed parse yields 0 and reports it only when the caller passed an ok pointer.
    if (!units && ok)
        *ok = false;
    return units.value_or(0);
}

TestFreqData::TestFreqData() : Section(kAddress, kSize) {
    TestFreqData::setDefaults();
}

void TestFreqData::setDefaults() {
    setDefaultsFor(catalogue().lowerLimit(), catalogue().upperLimit(),
                   channelGridOf(identity().radioType));
}

void TestFreqData::setDefaultsFor(int lower, int upper, ChannelGrid grid) {
    // Every channel and point field is cleared before the band check, so a rejected band leaves
    // all entries empty.
    Section::setDefaults();
    for (size_t k = 0; k < kChannelCount; ++k) {
        auto channel = bytes().subspan(k * kTestChannelSize, kTestChannelSize);
        for (const auto& f : kTestChannelFields)
            setField(channel, f, 0);
    }
    for (const auto& f : kPointFields)
        setField(bytes(), f, 0);
    // The upper edge in 10 Hz units must fit the BCD maximum, so that every default below it also
    // fits.
    if (lower <= 0 || upper < lower || static_cast<uint32_t>(upper) * kUnitsPerMHz > kMaxUnits)
        return;

    const int l = lower, h = upper;
    // Midpoints use integer division. For example, l = 136 and h = 174 give m = 155, q1 = 145 and
    // q3 = 164.
    const int m = (l + h) / 2, q1 = (l + m) / 2, q3 = (h + m) / 2;
    auto units = [](int mhz) { return static_cast<uint32_t>(mhz) * kUnitsPerMHz; };
    const uint32_t d = kPointOffset;

    const std::array<uint32_t, kPointCount> pointTx{units(l), units(q1), units(m), units(q3),
                                                    units(h)};
    // Points 1-4 receive 150 kHz above their transmit frequency. The last point sits on the upper
    // edge and receives below it, so that it stays inside the band; for h = 174 it receives at
    // 173.85 MHz.
    for (size_t k = 0; k < kPointCount; ++k)
        setPoint(k, k + 1 < kPointCount ? pointTx[k] + d : pointTx[k] - d, pointTx[k]);

    // Nine test channels spread over the band: transmit on the edges, quarters and eighths,
    // receive 150 kHz further inside.
    struct Spread {
        int mhz;
        bool receiveBelow;
    };
    const std::array<Spread, 9> spread{{{l, false},
                                        {(l + q1) / 2, false},
                                        {q1, true},
                                        {(m + q1) / 2, true},
                                        {m, false},
                                        {(m + q3) / 2, false},
                                        {q3, true},
                                        {(h + q3) / 2, true},
                                        {h, true}}};
    // Only channels 0-8 are filled; channels 9-15 keep the empty value set above.
    for (size_t k = 0; k < spread.size(); ++k) {
        uint32_t tx = units(spread[k].mhz);
        // Channels near the lower edge receive above their transmit frequency and those nearer the
        // upper edge receive below it, as receiveBelow says. setChannel then puts both frequencies
        // onto the grid.
        setChannel(k, spread[k].receiveBelow ? tx - d : tx + d, tx, grid);
    }
}

uint32_t TestFreqData::channelField(size_t k, size_t field) const {
    return getField(bytes().subspan(k * kTestChannelSize, kTestChannelSize),
                    kTestChannelFields[field]);
}

uint32_t TestFreqData::pointRx(size_t k) const {
    return getField(bytes(), kPointFields[k]);
}
uint32_t TestFreqData::pointTx(size_t k) const {
    return getField(bytes(), kPointFields[kPointCount + k]);
}

void TestFreqData::setChannel(size_t k, uint32_t rxUnits, uint32_t txUnits, ChannelGrid grid) {
    auto channel = bytes().subspan(k * kTestChannelSize, kTestChannelSize);
    // An empty frequency keeps step code 0, as the defaults leave it, so that storing what
    // was loaded leaves an empty test channel as it was.
    auto stepped = [grid](uint32_t units) {
        return units == 0 ? SteppedFrequency{} : applyStepRule(units, grid);
    };
    SteppedFrequency rx = stepped(rxUnits);
    SteppedFrequency tx = stepped(txUnits);
    // Frequencies are converted to BCD; step codes are stored as plain numbers.
    setField(channel, kTestChannelFields[0], numberToBcd(rx.units));
    setField(channel, kTestChannelFields[1], numberToBcd(tx.units));
    setField(channel, kTestChannelFields[2], rx.code);
    setField(channel, kTestChannelFields[3], tx.code);
}

void TestFreqData::setPoint(size_t k, uint32_t rxUnits, uint32_t txUnits) {
    setField(bytes(), kPointFields[k], numberToBcd(rxUnits));
    setField(bytes(), kPointFields[kPointCount + k], numberToBcd(txUnits));
}

TestFreqData::Texts TestFreqData::toTexts() const {
    Texts texts;
    for (size_t k = 0; k < kChannelCount; ++k) {
        texts[kChannelRxText + k] = testFrequencyText(channelRx(k));
        texts[kChannelTxText + k] = testFrequencyText(channelTx(k));
    }
    for (size_t k = 0; k < kPointCount; ++k) {
        texts[kPointRxText + k] = testFrequencyText(pointRx(k));
        texts[kPointTxText + k] = testFrequencyText(pointTx(k));
    }
    return texts;
}

bool TestFreqData::fromTexts(const Texts& texts, ChannelGrid grid) {
    bool allOk = true;
    auto units = [&](const std::string& text) {
        bool ok = true;
        uint32_t value = parseTestFrequency(text, &ok);
        // A failure does not stop the loop: every text is still stored, a failed one as empty, and
        // only the result reports the failure.
        allOk = allOk && ok;
        return value;
    };
    for (size_t k = 0; k < kChannelCount; ++k)
        setChannel(k, units(texts[kChannelRxText + k]), units(texts[kChannelTxText + k]), grid);
    for (size_t k = 0; k < kPointCount; ++k)
        setPoint(k, units(texts[kPointRxText + k]), units(texts[kPointTxText + k]));
    return allOk;
}

bool TestFreqData::fromTexts(const Texts& texts) {
    return fromTexts(texts, channelGridOf(identity().radioType));
}

}  // namespace mq
