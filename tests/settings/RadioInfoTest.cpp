/*
 * Checks the radio information record: the last-programmed date, defaults taken from the current
 * identity and catalogue, the fixed-width model name, and the factory fields. All of them are read
 * and written in place in one byte record. The model name starts at byte 0 and the range attribute
 * sits at byte 12. The band edges are two little-endian frequency words from byte 24, the serial
 * number starts at byte 56 and the radio type at byte 92.
 */
#include <gtest/gtest.h>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "settings/RadioInfoData.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hexText;

// Date bytes are plain binary, with the year counted from 2000, so 0x18 is 2024. Past their
// limits, seconds, minutes, day, month and year are capped at 59, 59, 31, 12 and 2037, while an
// hour past 23 shows as 00.
TEST(RadioInfo, LastProgrammedDateIsClamped) {
    struct Case {
        const char* date;  // seconds, minutes, hours, day, month, year
        const char* shown;
    };
    const Case cases[] = {
        {"FF FF FF FF FF FF", "2037-12-31 00:59:59"}, {"05 06 07 08 09 18", "2024-09-08 07:06:05"},
        {"3B 3B 17 1F 0C 25", "2037-12-31 23:59:59"}, {"3C 3C 18 20 0D 26", "2037-12-31 00:59:59"},
        {"00 00 00 01 01 00", "2000-01-01 00:00:00"},
    };
    RadioInfoData info;
    for (const auto& c : cases) {
        auto b = test::hexBytes(c.date);
        std::copy(b.begin(), b.end(), info.record() + RadioInfoData::kDateOffset);
        EXPECT_EQ(info.lastProgrammedText(), c.shown) << c.date;
    }
}

TEST(RadioInfo, DefaultsFollowTheCurrentIdentity) {
    test::TempHome home;
    auto& id = identity();
    id.radioType = "MQ-370";
    id.modelName = "MQ-370U";
    id.rangeText = "400-470";
    id.signalCode = 1;
    id.firmware = "1.10.15.003";
    catalogue().loadRanges("MQ-370");

    RadioInfoData info;
    auto b = info.bytes();
    // The default name comes from identity().modelName and is zero-padded to 12 bytes.
    EXPECT_EQ(hexText(b.subspan(0, 16)), "4D 51 2D 33 37 30 55 00 00 00 00 00 01 FF 01 00");
    EXPECT_EQ(b[22], 20);
    EXPECT_EQ(b[23], 0);
    // The edges are 400 and 470 MHz, as the words 0x40000000 and 0x47000000 stored little-endian.
    EXPECT_EQ(hexText(b.subspan(24, 8)), "00 00 00 40 00 00 00 47");
    EXPECT_EQ(info.serialNumber(), "----------------");
    // Bytes 92 to 103 stay at FF by default.
    EXPECT_EQ(hexText(b.subspan(92, 12)), "FF FF FF FF FF FF FF FF FF FF FF FF");

    auto texts = info.displayTexts();
    EXPECT_EQ(texts[RadioInfoData::ModelName], "MQ-370U");
    EXPECT_EQ(texts[RadioInfoData::FrequencyRange], "400-470");
    EXPECT_EQ(texts[RadioInfoData::SignallingType], "DTMF");
    // The firmware shows as V followed by its first three parts.
    EXPECT_EQ(texts[RadioInfoData::Firmware], "V1.10.15");
    EXPECT_EQ(texts[RadioInfoData::SerialNumber], "----------------");

    // The view shows the current range, not the stored edges.
    id.rangeText = "136-174";
    catalogue().loadRanges("MQ-370");
    EXPECT_EQ(info.displayTexts()[RadioInfoData::FrequencyRange], "136-174");
    // Only setDefaults rewrites the stored edges, here to 136 and 174, and it sets byte 12 to
    // 0x80.
    info.setDefaults();
    EXPECT_EQ(hexText(info.bytes().subspan(24, 8)), "00 00 60 13 00 00 40 17");
    EXPECT_EQ(info.record()[12], 0x80);
}

// A twelve-character name fills bytes 0 to 11 and leaves byte 12 untouched. modelName reads at
// most twelve bytes.
TEST(RadioInfo, TwelveCharacterModelNameHasNoTerminator) {
    RadioInfoData info;
    info.record()[12] = 0x01;  // the range attribute right behind the name
    info.setModelName("ABCDEFGHIJKL");
    EXPECT_EQ(hexText(info.bytes().subspan(0, 13)), "41 42 43 44 45 46 47 48 49 4A 4B 4C 01");
    EXPECT_EQ(info.modelName(), "ABCDEFGHIJKL");
    info.setModelName("ABCDEFGHIJKLMN");  // longer names are cut
    EXPECT_EQ(info.modelName(), "ABCDEFGHIJKL");
}

// storeFactoryFields trims the model name but stores the serial number with its trailing spaces,
// which factoryFields drops again on reading. Byte 12 combines the VHF flag 0x80 with range ID 5
// as 0x85. The radio type passed in fills the bytes from 92 on, zero-padded.
TEST(RadioInfo, FactoryFieldsRoundTrip) {
    test::TempHome home;
    RadioInfoData info;
    RadioInfoData::FactoryFields f;
    f.modelName = " MQ-470V ";
    f.bandFlag = "VHF";  // 136-174 MHz: the flag set, as the catalogue has it
    f.rangeId = 5;
    f.lowerMHz = 136;
    f.upperMHz = 174;
    f.signallingType = "Two-Tone";
    f.serialNumber = "SN0042  ";
    f.language = "Chinese";
    info.storeFactoryFields(f, "MQ-470");
    auto b = info.bytes();
    EXPECT_EQ(hexText(b.subspan(0, 16)), "4D 51 2D 34 37 30 56 00 00 00 00 00 85 FF 02 01");
    EXPECT_EQ(hexText(b.subspan(24, 8)), "00 00 60 13 00 00 40 17");
    EXPECT_EQ(hexText(b.subspan(56, 10)), "53 4E 30 30 34 32 20 20 00 00");
    EXPECT_EQ(hexText(b.subspan(92, 12)), "4D 51 2D 34 37 30 00 00 00 00 00 00");

    auto back = info.factoryFields();
    EXPECT_EQ(back.modelName, "MQ-470V");
    EXPECT_EQ(back.serialNumber, "SN0042");
    EXPECT_EQ(back.bandFlag, "VHF");
    EXPECT_EQ(back.rangeId, 5);
    EXPECT_EQ(back.lowerMHz, 136);
    EXPECT_EQ(back.upperMHz, 174);
    EXPECT_EQ(back.signallingType, "Two-Tone");
    EXPECT_EQ(back.language, "Chinese");
}

}  // namespace
}  // namespace mq
