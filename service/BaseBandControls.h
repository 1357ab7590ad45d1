#pragma once
// The base-band editor's controls and the registers behind them. The editor shows the
// transmitter's or the receiver's registers in the same controls, so each page has a table of
// its own, and a control its page's table lacks is disabled there (the receiver has no
// compandor switch, LPF or transmit gain); the common table is shown on both. One-bit registers are
// check boxes, the others numeric edits over the range their width allows.

#include <array>

#include "core/ControlFields.h"
#include "service/TuneData.h"

namespace mq {

namespace BaseBandId {
inline constexpr int kDialog = 7100, kAllowTune = 7101, kTx = 7102, kRx = 7103, kPageGroup = 7104;
// Page controls: an edit's label has the id one below it.
inline constexpr int kFirstGain = 7116, kLpf = 7117, kCompandor = 7118, kCompandorTime = 7120,
                     kCompandorControl = 7122, kPreEmphasisOff = 7123,
                     kPreEmphasisCharacteristic = 7124, kDeEmphasisOff = 7125,
                     kDeEmphasisCharacteristic = 7126, kTxGain = 7128, kNarrowAafGain = 7130,
                     kRow5Left = 7133, kRow5Right = 7135, kDacFsLabel = 7136, kDacFsLeft = 7137,
                     kDacFsRight = 7138, kWideVol = 7140, kNarrowVol = 7142;
// Labels whose text depends on the page: the transmitter's, then the receiver's.
inline constexpr int kFirstGainLabel = 7115, kRow5LeftLabel = 7132, kRow5RightLabel = 7134;
inline constexpr int kRxFirstGainText = 7165, kRxRow5LeftText = 7182, kRxRow5RightText = 7184;
// Common controls.
inline constexpr int kCommonGroup = 7144, kWideNoiseHigh = 7146, kWideNoiseLow = 7148,
                     kNarrowNoiseHigh = 7150, kNarrowNoiseLow = 7152, kSqOpen = 7154,
                     kSqShut = 7156, kTxVoiceHpf = 7158, kRxVoiceHpf = 7160, kTxVoiceLpf = 7162,
                     kRxVoiceLpf = 7164, kToneLpf = 7166, kToneHpf = 7167, kRxCtcssHpfBw = 7169,
                     kRxCdcssHpfBw = 7171, kPreDeEmphasis = 7172, kWideSqOpenAdjust = 7174,
                     kWideSqShutAdjust = 7176, kNarrowSqOpenAdjust = 7178,
                     kNarrowSqShutAdjust = 7180;
inline constexpr int kRead = 7190, kWrite = 7191;
}  // namespace BaseBandId

namespace baseband {

// A check box for a switch, a numeric edit over its width's range for the rest.
constexpr ControlField control(int id, const Field& f) {
    if (f.width == 1)
        return checkControl(id, f);
    return ControlField{id, f, ControlKind::Edit, baseBandValueList(f), 0, nullptr, 0};
}

namespace id = BaseBandId;

inline constexpr std::array<ControlField, 14> kTxControls{{
    control(id::kFirstGain, TxFirstGain),
    control(id::kLpf, Lpf),
    control(id::kCompandor, Compandor),
    control(id::kCompandorTime, CompandorTime),
    control(id::kCompandorControl, TxCompandorControl),
    control(id::kPreEmphasisOff, PreEmphasisOff),
    control(id::kPreEmphasisCharacteristic, PreEmphasisCharacteristic),
    control(id::kDeEmphasisOff, DeEmphasisOff),
    control(id::kDeEmphasisCharacteristic, DeEmphasisCharacteristic),
    control(id::kTxGain, TxGain),
    control(id::kRow5Left, TxRow5Left),
    control(id::kRow5Right, TxRow5Right),
    control(id::kDacFsLeft, TxDacFsLeft),
    control(id::kDacFsRight, TxDacFsRight),
}};

inline constexpr std::array<ControlField, 8> kRxControls{{
    control(id::kFirstGain, RxFirstGain),
    control(id::kNarrowAafGain, NarrowAafGain),
    control(id::kWideVol, WideVolControl),
    control(id::kNarrowVol, NarrowVolControl),
    control(id::kRow5Left, RxRow5Left),
    control(id::kRow5Right, RxRow5Right),
    control(id::kDacFsLeft, RxDacFs),
    control(id::kCompandorControl, RxCompandorControl),
}};

// Shown on both pages, with the switch that allows base-band tuning at all.
inline constexpr std::array<ControlField, 20> kCommonControls{{
    control(id::kAllowTune, AllowTune),
    control(id::kWideNoiseHigh, WideNoiseHigh),
    control(id::kWideNoiseLow, WideNoiseLow),
    control(id::kNarrowNoiseHigh, NarrowNoiseHigh),
    control(id::kNarrowNoiseLow, NarrowNoiseLow),
    control(id::kSqOpen, SqOpenThreshold),
    control(id::kSqShut, SqShutThreshold),
    control(id::kTxVoiceHpf, TxVoiceHpfBypass),
    control(id::kRxVoiceHpf, RxVoiceHpfBypass),
    control(id::kTxVoiceLpf, TxVoiceLpfBypass),
    control(id::kRxVoiceLpf, RxVoiceLpfBypass),
    control(id::kToneLpf, ToneLpfBypass),
    control(id::kToneHpf, ToneHpfBypass),
    control(id::kRxCtcssHpfBw, RxCtcssHpfBandwidth),
    control(id::kRxCdcssHpfBw, RxCdcssHpfBandwidth),
    control(id::kPreDeEmphasis, PreDeEmphasis),
    control(id::kWideSqOpenAdjust, WideSqOpenAdjust),
    control(id::kWideSqShutAdjust, WideSqShutAdjust),
    control(id::kNarrowSqOpenAdjust, NarrowSqOpenAdjust),
    control(id::kNarrowSqShutAdjust, NarrowSqShutAdjust),
}};

}  // namespace baseband
}  // namespace mq
