#pragma once
// A default codeplug of a radio type and range in a fresh image, with the program
// directory's language files.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "image/RadioImage.h"
#include "tests/support/TempHome.h"

namespace mq::test {

struct RadioKind {
    std::string type, model, range;
};

inline void makeDefault(RadioImage& img, const RadioKind& kind) {
    identity() = {kind.type, kind.model, kind.range, "5.01.01.001", 0, 1};
    img.clearLists();
    img.resetToDefaults();
    img.afterLoadAll();
}

// The packed image bytes, the programming date (the time of the pack) blanked.
inline ImageBytes packed(RadioImage& img) {
    img.pack();
    ImageBytes bytes = img.image();
    std::fill_n(bytes.begin() + kProgramDateAddress, 8, uint8_t{0});
    return bytes;
}

}  // namespace mq::test
