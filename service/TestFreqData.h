#pragma once
// Test frequencies used by the service functions (0x270-0x337): sixteen test channels, each
// with a receive and a transmit frequency and their step codes, and the receive and transmit
// frequencies of the five alignment points. Frequencies are packed BCD words of the
// frequency in 10 Hz units; 0 means empty.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FieldTable.h"
#include "core/Record.h"

namespace mq {

// ---- Channel grid and step codes ----------------------------------------------------------

// The narrow-grid radio types put frequencies on a 12.5 kHz grid first; the others on 6.25 kHz.
enum class ChannelGrid : uint8_t { Standard, Narrow };
ChannelGrid channelGridOf(const std::string& radioType);

// A frequency placed on the channel grid: possibly rounded down, with the step code the radio
// needs to tune it.
struct SteppedFrequency {
    uint32_t units = 0;  // 10 Hz units
    uint8_t code = 0;
    bool operator==(const SteppedFrequency&) const = default;
};
SteppedFrequency applyStepRule(uint32_t units, ChannelGrid grid);

// ---- Frequency texts ----------------------------------------------------------------------

// "%.5f" MHz of a BCD frequency word; empty for 0 (empty) and 0xFFFFFFFF (none).
std::string testFrequencyText(uint32_t bcdWord);

// A typed frequency in MHz as 10 Hz units, read exactly as decimal digits (digits beyond the
// fifth decimal are dropped). Blank text is 0 (empty). Text that is not a frequency of at
// most eight digits (negative, 1000 MHz or more, no digits) is also 0, with `ok` false.
uint32_t parseTestFrequency(std::string_view text, bool* ok = nullptr);

// ---- The section --------------------------------------------------------------------------

// One test channel: ten bytes at 10 x k.
inline constexpr std::array<Field, 4> kTestChannelFields{{
    u32("rxFrequency", 0),
    u32("txFrequency", 4),
    u8("rxStepCode", 8),
    u8("txStepCode", 9),
}};
inline constexpr size_t kTestChannelSize = 10;
static_assert(validLayout(kTestChannelFields, kTestChannelSize));

class TestFreqData : public Section {
public:
    static constexpr uint16_t kAddress = 0x270;
    static constexpr size_t kSize = 200;

    static constexpr size_t kChannelCount = 16;
    static constexpr size_t kPointCount = 5;
    static constexpr size_t kPointRxByte = 160;  // point k receive at 160 + 4 x k
    static constexpr size_t kPointTxByte = 180;  // point k transmit at 180 + 4 x k

    // The text form: 0-15 receive and 16-31 transmit of the test channels, 32-36 receive and
    // 37-41 transmit of the alignment points.
    static constexpr size_t kTextCount = 42;
    static constexpr size_t kChannelRxText = 0;
    static constexpr size_t kChannelTxText = 16;
    static constexpr size_t kPointRxText = 32;
    static constexpr size_t kPointTxText = 37;
    using Texts = std::array<std::string, kTextCount>;

    TestFreqData();
    // Defaults from the current model's band edges and radio type.
    void setDefaults() override;
    // Defaults for a band of whole MHz. A band that is not 0 < lower <= upper < 1000 has no
    // frequencies to offer: every entry is left empty.
    void setDefaultsFor(int lower, int upper, ChannelGrid grid);

    // BCD words and step codes (channel k in 0-15, point k in 0-4).
    uint32_t channelRx(size_t k) const { return channelField(k, 0); }
    uint32_t channelTx(size_t k) const { return channelField(k, 1); }
    uint8_t channelRxStep(size_t k) const { return static_cast<uint8_t>(channelField(k, 2)); }
    uint8_t channelTxStep(size_t k) const { return static_cast<uint8_t>(channelField(k, 3)); }
    uint32_t pointRx(size_t k) const;
    uint32_t pointTx(size_t k) const;

    Texts toTexts() const;
    // Stores the 42 texts: test-channel frequencies go onto the channel grid (possibly rounded
    // down) with their step codes; alignment points are stored as typed. Returns false when
    // some text was not a frequency (it is stored as empty).
    bool fromTexts(const Texts& texts, ChannelGrid grid);
    bool fromTexts(const Texts& texts);  // with the grid of the current radio type

private:
    uint32_t channelField(size_t k, size_t field) const;
    void setChannel(size_t k, uint32_t rxUnits, uint32_t txUnits, ChannelGrid grid);
    void setPoint(size_t k, uint32_t rxUnits, uint32_t txUnits);
};

}  // namespace mq
