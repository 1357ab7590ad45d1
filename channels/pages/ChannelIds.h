#pragma once
// The control ids of the channel editor's pages and of the channel grid. A label's id is
// its control's id minus one; the language file's text of a list's id holds its choices.

#include "channels/Channel.h"
#include "core/CommandIds.h"
#include "core/TextIds.h"

namespace mq::pages::ChanId {

inline constexpr int kSheet = TextId::ChannelCaption;
inline constexpr int kBasicPage = TextId::ChannelBasicPage, kMiscPage = TextId::ChannelMiscPage;
// Page "Basic".
inline constexpr int kGeneralGroup = 3658;
inline constexpr int kSpacingLabel = 3660, kSpacing = 3661, kPowerLabel = 3662, kPower = 3663;
inline constexpr int kRxGroup = 3664, kRxFreqLabel = 3665, kRxFreq = 3666, kRxTypeLabel = 3667,
                     kRxType = 3668, kRxCtcssLabel = 3669, kRxCtcss = 3670, kRxDcsLabel = 3671,
                     kRxDcs = 3672;
inline constexpr int kTxGroup = 3673, kTxFreqLabel = 3674, kTxFreq = 3675, kTxTypeLabel = 3676,
                     kTxType = 3677, kTxCtcssLabel = 3678, kTxCtcss = 3679, kTxDcsLabel = 3680,
                     kTxDcs = 3681;
inline constexpr int kCopyToTx = 3682, kRxFreqList = 3684, kTxFreqList = 3685,
                     kNoneText = TextId::NoFrequency;
inline constexpr int kAliasLabel = 3690, kAlias = 3691;
// Page "Miscellaneous".
inline constexpr int kPersonalityGroup = 3701, kPersonalityLabel = 3702,
                     kPersonalityList = Channel::kPersonalityControl, kScanGroup = 3704,
                     kScanLabel = 3705, kScanList = 3706, kAutoStartScan = 3707,
                     kOptionsGroup = 3708, kCompandor = 3710, kScramble = 3711, kBeatShift = 3712,
                     kSqlTailE = 3717;
// The channel grid and the marker of its notifications.
inline constexpr int kChannelListTitle = TextId::ChannelListTitle, kGrid = 3771;
inline constexpr int kGridMarker = 2048;
inline constexpr int kChannelListCommand = CommandId::ChannelList;
inline constexpr int kChannelCommand = CommandId::Channel;

}  // namespace mq::pages::ChanId
