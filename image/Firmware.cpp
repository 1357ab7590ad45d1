/*
 * Rewrites parts of the packed image for firmware whose version text has 1 as its first character
 * and two digits at characters 5 and 6. Builds below 15 read a miscellaneous setting from byte 7.
 * Builds below 21 cannot take a volume level above 9, unless the text from character 11 on is
 * exactly the unlimited variant.
 */
#include "image/Firmware.h"

#include <cstring>
#include <optional>

#include "image/RadioImage.h"

namespace mq {

namespace {

constexpr size_t kMiscOldByte = 5;  // the setting older firmware reads from byte 7
constexpr size_t kMiscMovedByte = 7;
constexpr size_t kVolumeLevelByte = 2;  // values above 9 are unknown to older firmware
constexpr uint8_t kVolumeLevelLimit = 9;
constexpr int kMiscMovedBeforeBuild = 15;
constexpr int kVolumeLimitedBeforeBuild = 21;
constexpr std::string_view kUnlimitedVariant = "PV090";  // from the twelfth character on

std::optional<int> digit(std::string_view s, size_t i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9')
        return std::nullopt;
    return s[i] - '0';
}

}  // namespace

void adjustForFirmware(RadioImage& img, std::string_view version) {
    auto major = digit(version, 0);
    auto buildHigh = digit(version, 5);
    auto buildLow = digit(version, 6);
    // Any other text returns without touching the image; digits '1' and '4' at characters 5 and 6
    // give build 14.
    if (!major || *major != 1 || !buildHigh || !buildLow)
        return;
    int build = *buildHigh * 10 + *buildLow;
    auto& image = img.image();

    if (build < kMiscMovedBeforeBuild) {
        auto& misc = img.misc();
        misc.record()[kMiscMovedByte] = misc.record()[kMiscOldByte];
        std::memcpy(image.data() + misc.address(), misc.record(), misc.size());
        // This is written after the record copy, which would otherwise put byte 5 back. In the
        // decoded record byte 5 stays, and byte 7 now holds its value.
        image[misc.address() + kMiscOldByte] = 0;
    }
    std::string_view variant = version.size() > 11 ? version.substr(11) : std::string_view();
    if (variant != kUnlimitedVariant &&
        img.volume().record()[kVolumeLevelByte] > kVolumeLevelLimit &&
        build < kVolumeLimitedBeforeBuild)
        image[img.volume().address() + kVolumeLevelByte] = 0xFF;
}

}  // namespace mq
