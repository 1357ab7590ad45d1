#pragma once
// Alignment (tuning) values and base-band registers (0x340-0x3FF).
//
// The first 154 bytes hold one alignment point each, found through the tuning slot table by
// the point's 16-bit tuning index. The last 23 bytes (169-191) are the audio base-band
// registers; each register setting is a bit field described by the base-band setting table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/FieldTable.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

// ---- Tuning slot table --------------------------------------------------------------------

// Tuning indexes of the alignment points, ascending; the n-th index is stored in byte n of
// the tuning data. All three radio types use the same table.
inline constexpr size_t kTuningSlotCount = 154;
extern const std::array<uint16_t, kTuningSlotCount> kTuningSlotTable;

// Byte position of a tuning index in the tuning data; nullopt for an index the table does
// not hold (such as the volume index 0x850B), so that no caller writes an unknown point over
// the value of slot 0.
std::optional<size_t> tuningSlotOf(uint16_t tuningIndex);

// Test transmissions for points in 0x8300-0x84AF use band 'b', all others band 'a'.
char testTransmitBand(uint16_t tuningIndex);

// ---- Base-band register map ---------------------------------------------------------------

// Which page of the base-band editor shows a setting.
enum class BaseBandPage : uint8_t { Both, Tx, Rx, Common };

// The language entry of a setting's values: on and off for a one-bit switch, otherwise the
// numeric range its width allows.
constexpr int baseBandValueList(const Field& f) {
    switch (f.width) {
        case 1:
            return TextId::BaseBandSwitch;
        case 2:
            return TextId::BaseBandLevels2;
        case 3:
            return TextId::BaseBandLevels3;
        case 4:
            return TextId::BaseBandLevels4;
        case 6:
            return TextId::BaseBandLevels6;
        default:
            return TextId::BaseBandLevels8;
    }
}

struct BaseBandSetting {
    Field field;  // bits within the 192-byte tuning data
    BaseBandPage page;
    int listId;  // the language list that labels its values
};

namespace baseband {
// The registers live in bytes 169-191; the radio holds them at 0x3E9-0x3FF and takes them in
// two blocks.
inline constexpr size_t kFirstByte = 169;
inline constexpr size_t kByteCount = 23;
struct RadioBlock {
    size_t firstByte;  // in the tuning data
    size_t length;
    uint16_t radioAddress;
};
inline constexpr std::array<RadioBlock, 2> kRadioBlocks{{{169, 16, 0x3E9}, {185, 7, 0x3F9}}};

// One constant per setting, for the editors.
inline constexpr Field AllowTune = bits("allowBaseBandTune", 169, 0, 1);
inline constexpr Field TxFirstGain = bits("txFirstGain", 170, 0, 3);
inline constexpr Field Lpf = bits("lpf", 170, 3, 1);
inline constexpr Field Compandor = bits("compandor", 171, 0, 1);
inline constexpr Field CompandorTime = bits("compandorTime", 171, 1, 4);
inline constexpr Field TxCompandorControl = bits("txCompandorControl", 171, 5, 3);
inline constexpr Field PreEmphasisOff = bits("preEmphasisOff", 172, 0, 1);
inline constexpr Field PreEmphasisCharacteristic = bits("preEmphasisCharacteristic", 172, 1, 1);
inline constexpr Field DeEmphasisOff = bits("deEmphasisOff", 172, 2, 1);
inline constexpr Field DeEmphasisCharacteristic = bits("deEmphasisCharacteristic", 172, 3, 1);
inline constexpr Field TxGain = bits("txGain", 173, 0, 3);
inline constexpr Field TxRow5Left = bits("txRow5Left", 174, 0, 8);
inline constexpr Field TxRow5Right = bits("txRow5Right", 175, 0, 8);
inline constexpr Field TxDacFsLeft = bits("txDacFsLeft", 176, 0, 2);
inline constexpr Field TxDacFsRight = bits("txDacFsRight", 176, 2, 2);
// The four noise-detect thresholds share one 24-bit little-endian word at 177-179.
inline constexpr Field WideNoiseHigh = bits("wideNoiseDetectHigh", 177, 0, 6);
inline constexpr Field WideNoiseLow = bits("wideNoiseDetectLow", 177, 6, 6);
inline constexpr Field NarrowNoiseHigh = bits("narrowNoiseDetectHigh", 178, 4, 6);
inline constexpr Field NarrowNoiseLow = bits("narrowNoiseDetectLow", 179, 2, 6);
inline constexpr Field RxFirstGain = bits("rxFirstGain", 181, 0, 3);
inline constexpr Field NarrowAafGain = bits("narrowAafGain", 181, 4, 3);
inline constexpr Field WideVolControl = bits("wideVolControl", 182, 0, 3);
inline constexpr Field NarrowVolControl = bits("narrowVolControl", 182, 3, 3);
inline constexpr Field RxRow5Left = bits("rxRow5Left", 183, 0, 8);
inline constexpr Field RxRow5Right = bits("rxRow5Right", 184, 0, 8);
inline constexpr Field RxDacFs = bits("rxDacFs", 185, 0, 2);
inline constexpr Field RxCompandorControl = bits("rxCompandorControl", 185, 5, 3);
inline constexpr Field SqOpenThreshold = bits("sqOpenThreshold", 186, 0, 8);
inline constexpr Field SqShutThreshold = bits("sqShutThreshold", 187, 0, 8);
inline constexpr Field TxVoiceHpfBypass = bits("txVoiceHpfBypass", 188, 0, 2);
inline constexpr Field RxVoiceHpfBypass = bits("rxVoiceHpfBypass", 188, 2, 2);
inline constexpr Field TxVoiceLpfBypass = bits("txVoiceLpfBypass", 188, 4, 2);
inline constexpr Field RxVoiceLpfBypass = bits("rxVoiceLpfBypass", 188, 6, 2);
inline constexpr Field ToneLpfBypass = bits("ctcssCdcssLpfBypass", 189, 0, 1);
inline constexpr Field ToneHpfBypass = bits("ctcssCdcssHpfBypass", 189, 1, 1);
inline constexpr Field RxCtcssHpfBandwidth = bits("rxCtcssHpfBandwidth", 189, 2, 3);
inline constexpr Field RxCdcssHpfBandwidth = bits("rxCdcssHpfBandwidth", 189, 5, 3);
inline constexpr Field PreDeEmphasis = bits("preDeEmphasis", 190, 0, 1);
inline constexpr Field WideSqOpenAdjust = bits("wideSqOpenAdjust", 190, 1, 3);
inline constexpr Field WideSqShutAdjust = bits("wideSqShutAdjust", 190, 4, 3);
inline constexpr Field NarrowSqOpenAdjust = bits("narrowSqOpenAdjust", 191, 0, 3);
inline constexpr Field NarrowSqShutAdjust = bits("narrowSqShutAdjust", 191, 3, 3);
}  // namespace baseband

// Every base-band setting, in the order the editor and dumps present them.
inline constexpr size_t kBaseBandSettingCount = 42;
extern const std::array<BaseBandSetting, kBaseBandSettingCount> kBaseBandSettings;

// ---- The section --------------------------------------------------------------------------

class TuneData : public Section {
public:
    static constexpr uint16_t kAddress = 0x340;
    static constexpr size_t kSize = 192;

    TuneData();
    // The factory alignment values and base-band registers of a new radio.
    void setDefaults() override;
    static const std::array<uint8_t, kSize>& defaultBytes();

    // The value of an alignment point; nullopt for an index outside the slot table.
    std::optional<uint8_t> pointValue(uint16_t tuningIndex) const;
    // Stores an alignment point; false (nothing stored) for an index outside the slot table.
    bool setPointValue(uint16_t tuningIndex, uint8_t value);

    // A base-band setting (one of the baseband:: fields); setting keeps every other bit.
    uint32_t get(const Field& setting) const { return getField(bytes(), setting); }
    void set(const Field& setting, uint32_t value) { setField(bytes(), setting, value); }
    // The label of a setting's current value in its language list ("" when the list has none).
    std::string label(const BaseBandSetting& setting) const;
};

}  // namespace mq
