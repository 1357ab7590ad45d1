#pragma once
// Where each holder of the image lives, checked at compile time: every range lies inside the
// 2048 bytes, no two ranges overlap, and each list's records times its maximum fit its range.

#include <array>
#include <cstdint>
#include <string_view>

#include "image/RadioImage.h"

namespace mq {

struct ImageRange {
    std::string_view holder;
    uint16_t first;
    uint16_t size;  // bytes of the whole range
    constexpr unsigned end() const { return first + size; }
};

inline constexpr uint16_t kFixedByteAddress = 0x339;  // always 0x08 after a pack
inline constexpr uint8_t kFixedByteValue = 0x08;
inline constexpr uint16_t kChannelRangeEnd = 0x6C0;

inline constexpr std::array<ImageRange, 17> kImageMap{{
    {"RadioInfoData", RadioInfoData::kAddress, RadioInfoData::kSize},
    {"ButtonKeyData", ButtonKeyData::kAddress, ButtonKeyData::kSize},
    {"VolumeData", VolumeData::kAddress, VolumeData::kSize},
    {"MicrophoneData", MicrophoneData::kAddress, MicrophoneData::kSize},
    {"VoxData", VoxData::kAddress, VoxData::kSize},
    {"MiscData", MiscData::kAddress, MiscData::kSize},
    {"ModeData", ModeData::kAddress, ModeData::kSize},
    {"PersonalityList", Personality::kAddress, Personality::kSize * 16},
    {"DTMFSystemList", DTMFSystemData::kAddress, DTMFSystemData::kSize * 1},
    {"ScanListList", ScanList::kAddress, ScanList::kSize * 2},
    {"EmergencyData", EmergencyData::kAddress, EmergencyData::kSize},
    {"TestFreqData", TestFreqData::kAddress, TestFreqData::kSize},
    {"fixed byte", kFixedByteAddress, 1},
    {"TuneData", TuneData::kAddress, TuneData::kSize},
    {"EmbeddedData", EmbeddedData::kAddress, EmbeddedData::kSize},
    {"ChannelList", Channel::kAddress, kChannelRangeEnd - Channel::kAddress},
    {"end", kImageSize, 0},
}};

constexpr bool imageMapIsSound() {
    for (size_t i = 0; i < kImageMap.size(); ++i) {
        if (kImageMap[i].end() > kImageSize)
            return false;
        for (size_t j = i + 1; j < kImageMap.size(); ++j)
            if (kImageMap[i].first < kImageMap[j].end() && kImageMap[j].first < kImageMap[i].end())
                return false;
    }
    return true;
}
static_assert(imageMapIsSound());
static_assert(Channel::kSize * Channel::kMaxCount <= kChannelRangeEnd - Channel::kAddress);
static_assert(Personality::kMaxCount == 16 && ScanList::kMaxCount == 2 &&
              DTMFSystemData::kMaxCount == 1);

}  // namespace mq
