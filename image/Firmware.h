#pragma once
// Adapting a packed image to radios with older firmware, which keep two settings elsewhere
// or cannot take their newer values.

#include <string_view>

namespace mq {

class RadioImage;

// Works on the packed image (and the miscellaneous record it copies from). Version texts
// shorter than the characters looked at count as not matching, never read past their end.
void adjustForFirmware(RadioImage& image, std::string_view firmwareVersion);

}  // namespace mq
