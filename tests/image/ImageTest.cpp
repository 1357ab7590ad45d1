/*
 * Checks RadioImage packing and defaults, and adjustForFirmware. SetUp sets the global identity
 * and resets a fresh image to defaults. Tests zero the image bytes before pack, so any byte pack
 * leaves alone shows as 0x00 and any it erases shows as 0xFF.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "image/Firmware.h"
#include "image/ImageMap.h"
#include "image/RadioImage.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

class Image : public ::testing::Test {
protected:
    void SetUp() override {
        identity() = {"MQ-370", "MQ-370U", "400-470", "5.01.01.001", 0, 1};
        img.clearLists();
        img.resetToDefaults();
    }
    test::TempHome home;
    RadioImage img;
};

TEST_F(Image, PackLeavesUnownedRangesErasedAndSetsTheFixedByte) {
    img.image().fill(0x00);
    img.pack();
    // Address ranges that no record owns must come out 0xFF after pack, while 0x339, which lies
    // between two of them, is set to 0x08.
    const std::pair<int, int> unowned[] = {{0x000, 0x00F}, {0x091, 0x110}, {0x129, 0x12F},
                                           {0x1C0, 0x20F}, {0x338, 0x338}, {0x33A, 0x33F},
                                           {0x490, 0x57F}, {0x6C0, 0x7FF}};
    for (auto [first, last] : unowned)
        for (int a = first; a <= last; ++a)
            ASSERT_EQ(img.image()[a], 0xFF) << std::hex << a;
    EXPECT_EQ(img.image()[0x339], 0x08);
}

TEST_F(Image, ResetToDefaultsFillsEveryList) {
    EXPECT_EQ(img.channels().size(), 16u);
    EXPECT_EQ(img.personalities().size(), 1u);
    EXPECT_EQ(img.scanLists().size(), 1u);
    EXPECT_EQ(img.dtmfSystems().size(), 1u);
}

TEST_F(Image, PackNeverWritesPastAListsRange) {
    // Twenty channels, more than the 16 a default gives. Pack must still leave 0x6C0 up to the end
    // of the image erased, so the extra channels do not spill past the channel list's range.
    while (img.channels().size() < 20)
        img.channels().create();
    img.image().fill(0x00);
    img.pack();
    for (int a = 0x6C0; a < 0x800; ++a)
        ASSERT_EQ(img.image()[a], 0xFF) << std::hex << a;
}

TEST_F(Image, FirmwareAdjustments) {
    struct Case {
        const char* version;
        uint8_t volumeLevel;
        bool miscMoved;
        bool volumeErased;
    };
    // The third field of the version, the build, decides the outcome. Below 15 the misc byte
    // moves. Up to 20 the volume is erased, but only when the level is above what old radios know:
    // 12 is erased, 9 is kept. "PV090" after the build stops the erase but not the move.
    const Case cases[] = {
        {"1.00.14.001", 12, true, true},   // old build: both
        {"1.00.15.001", 12, false, true},  // build 15..20: only the volume
        {"1.00.21.001", 12, false, false},
        {"1.00.14.001", 9, true, false},  // level within what old radios know
        {"1.00.14.001PV090", 12, true, false},
        {"5.01.01.001", 12, false, false},
        {"1.00.1", 12, false, false},  // too short to have a build: nothing
        {"", 12, false, false},
        {"1", 12, false, false},
    };
    for (const auto& c : cases) {
        // Marker bytes 0x33 and 0x44 show what moved. The misc record sits at 0x119, so byte 5 is
        // at 0x11E and byte 7 at 0x120. Moved means 0x33 turns up at 0x120 and 0x11E becomes 0x00.
        img.misc().record()[5] = 0x33;
        img.misc().record()[7] = 0x44;
        img.volume().record()[2] = c.volumeLevel;
        img.pack();
        adjustForFirmware(img, c.version);
        EXPECT_EQ(img.image()[0x119 + 7], c.miscMoved ? 0x33 : 0x44) << c.version;
        EXPECT_EQ(img.image()[0x11E], c.miscMoved ? 0x00 : 0x33) << c.version;
        EXPECT_EQ(img.image()[0x085], c.volumeErased ? 0xFF : c.volumeLevel) << c.version;
    }
}

}  // namespace
}  // namespace mq
