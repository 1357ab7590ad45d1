/*
 * Checks the tuning record: its pinned default bytes, the settings packed as bit fields inside it,
 * and the table that maps tuning-point indexes to record slots. set and get take a field from
 * kBaseBandSettings or the baseband namespace and may touch only that field's bits. setPointValue
 * and pointValue go through tuningSlotOf and refuse any index it does not list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "service/TuneData.h"
#include "tests/support/Hex.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hex;

TEST(TuneData, DefaultBytesArePinned) {
    TuneData tune;
    tune.set(baseband::Compandor, 0);  // setDefaults must restore every byte
    tune.setDefaults();
    // Twelve rows of 16 bytes cover the whole record, so any change to the defaults shows up here.
    const char* rows[] = {
        "28 32 2E 2E 32 30 65 5F 5F 64 60 00 00 00 00 00",
        "00 00 00 00 00 4D 4D 4D 4D 4B 31 2F 2F 30 30 85",
        "80 80 80 7A 51 51 4C 4D 4B 7C 7F 7F 80 86 4B 4B",
        "4B 49 4F 85 8B 8B 8C 93 51 55 55 4E 5B FF FF FF",
        "FF FF FF FF FF FF FF 1B 1A 1A 19 18 8E 87 87 8B",
        "87 93 44 44 47 47 4C 21 19 23 19 27 19 12 1B 11",
        "1A 1F 13 20 12 22 14 0E 15 0D 16 14 09 14 09 14",
        "08 07 09 07 09 2C 1E 30 20 31 23 1B 24 18 22 29",
        "19 2B 19 2C 21 15 22 13 23 21 0B 21 0B 21 12 08",
        "13 08 13 96 61 91 AC D6 F4 7F FF FF FF FF FF FF",
        "FF FF FF FF FF FF FF FF FF FF FA C3 F2 FB 2F C8",
        "F5 FF FF FF FF 98 ED 21 20 DD 7B 7D 07 1C 80 C0",
    };
    for (size_t r = 0; r < 12; ++r)
        EXPECT_EQ(hex(tune.bytes().subspan(r * 16, 16)), rows[r]) << "row " << r;
}

// CompandorTime is a four-bit value in bits 1 to 4 of byte 171. For 9: shifted left once it is
// 0x12, and 0xC3 with those bits cleared is 0xC1, giving 0xD3. Bits 0 and 5 to 7 of the old byte
// survive.
TEST(TuneData, CompandorTimeReplacesBitsOneToFour) {
    struct Case {
        uint8_t before;
        uint32_t value;
        uint8_t after;
    };
    for (auto c :
         std::vector<Case>{{0xC3, 9, 0xD3}, {0xC3, 0, 0xC1}, {0x00, 15, 0x1E}, {0xFF, 0, 0xE1}}) {
        TuneData tune;
        tune.record()[171] = c.before;
        tune.set(baseband::CompandorTime, c.value);
        EXPECT_EQ(tune.record()[171], c.after) << int(c.before) << " <- " << c.value;
        EXPECT_EQ(tune.get(baseband::CompandorTime), c.value);
    }
}

// The four thresholds are six-bit fields packed low first into the 24-bit little-endian word at
// bytes 177 to 179: 1 | 2<<6 | 3<<12 | 4<<18 is 0x103081, stored as 81 30 10.
TEST(TuneData, NoiseDetectThresholdsPackIntoOneLittleEndianWord) {
    TuneData tune;
    tune.set(baseband::WideNoiseHigh, 1);
    tune.set(baseband::WideNoiseLow, 2);
    tune.set(baseband::NarrowNoiseHigh, 3);
    tune.set(baseband::NarrowNoiseLow, 4);
    EXPECT_EQ(hex(tune.bytes().subspan(177, 3)), "81 30 10");
    EXPECT_EQ(tune.get(baseband::WideNoiseLow), 2u);
    EXPECT_EQ(tune.get(baseband::NarrowNoiseHigh), 3u);

    // A threshold that straddles two bytes leaves its neighbours' bits alone.
    TuneData erased;
    // NarrowNoiseHigh covers bits 12 to 17, across bytes 178 and 179. With all bits of those bytes
    // set by default, clearing it turns FF FF into 0F FC. WideNoiseLow at bits 6 to 11 then takes
    // 0x2A<<6 = 0xA80, giving BF 0A, while byte 179 keeps FC.
    erased.set(baseband::NarrowNoiseHigh, 0);
    EXPECT_EQ(hex(erased.bytes().subspan(176, 5)), "F5 FF 0F FC FF");
    erased.set(baseband::WideNoiseLow, 0x2A);
    EXPECT_EQ(hex(erased.bytes().subspan(177, 3)), "BF 0A FC");
}

// Storing any setting, at its largest value or at 0, changes exactly that setting's bits.
TEST(TuneData, EverySettingKeepsAllOtherBits) {
    for (const auto& s : kBaseBandSettings) {
        // Each field is tried at 0 and at its largest value, (1 << width) - 1, over a record
        // filled with a varied pattern, so any stray set or cleared bit shows.
        for (uint32_t value : {0u, (1u << s.field.width) - 1u}) {
            TuneData tune;
            for (size_t i = 0; i < TuneData::kSize; ++i)
                tune.record()[i] = static_cast<uint8_t>(i * 37 + 11);
            std::vector<uint8_t> before(tune.bytes().begin(), tune.bytes().end());
            tune.set(s.field, value);
            EXPECT_EQ(tune.get(s.field), value) << s.field.name;
            // Every bit outside the half-open range from firstBit to endBit must still match the
            // pattern.
            for (unsigned bit = 0; bit < TuneData::kSize * 8; ++bit) {
                if (bit >= s.field.firstBit() && bit < s.field.endBit())
                    continue;
                bool was = (before[bit / 8] >> (bit % 8)) & 1;
                bool now = (tune.record()[bit / 8] >> (bit % 8)) & 1;
                ASSERT_EQ(was, now) << s.field.name << " changed bit " << bit;
            }
        }
    }
}

TEST(TuneData, SlotTableMapsIndexesToBytes) {
    struct Case {
        uint16_t index;
        std::optional<size_t> slot;
    };
    // Slots from 0x8020 on run consecutively, with 0x8024 as slot 5. 0x8025, 0x8000 and the volume
    // index 0x850B have no slot.
    for (auto c : std::vector<Case>{{0x8002, 0},
                                    {0x8020, 1},
                                    {0x8024, 5},
                                    {0x805A, 16},
                                    {0x80D2, 71},
                                    {0x8212, 76},
                                    {0x8220, 77},
                                    {0x8442, 147},
                                    {0x84A2, 153},
                                    {0x8025, std::nullopt},
                                    {0x8000, std::nullopt},
                                    {0x850B, std::nullopt}})
        EXPECT_EQ(tuningSlotOf(c.index), c.slot) << std::hex << c.index;
    // These four cases pin band b to 0x8300 through 0x84AF, with band a just outside it on either
    // side.
    EXPECT_EQ(testTransmitBand(0x82FF), 'a');
    EXPECT_EQ(testTransmitBand(0x8300), 'b');
    EXPECT_EQ(testTransmitBand(0x84AF), 'b');
    EXPECT_EQ(testTransmitBand(0x84B0), 'a');
}

TEST(TuneData, PointOutsideTheSlotTableIsNeverStored) {
    TuneData tune;
    // 0x8022 is two past slot 1, so its value lands in record byte 3.
    EXPECT_TRUE(tune.setPointValue(0x8022, 0x44));
    EXPECT_EQ(tune.record()[3], 0x44);
    EXPECT_EQ(tune.pointValue(0x8022), 0x44);

    // The volume index is no tuning point: slot 0 keeps its value.
    EXPECT_FALSE(tune.setPointValue(0x850B, 0x99));
    EXPECT_EQ(tune.pointValue(0x850B), std::nullopt);
    // Writing the default 0x2E back to byte 3 makes the whole record equal the defaults, which
    // shows the refused volume write changed nothing.
    tune.setPointValue(0x8022, 0x2E);
    EXPECT_TRUE(
        std::equal(tune.bytes().begin(), tune.bytes().end(), TuneData::defaultBytes().begin()));
}

TEST(TuneData, DefaultValuesAreEntriesOfTheirLists) {
    test::TempHome home;
    TuneData tune;
    // Each setting's default value has an entry in its choice list, so label is never empty for a
    // fresh record.
    for (const auto& s : kBaseBandSettings)
        EXPECT_FALSE(tune.label(s).empty()) << s.field.name << " = " << tune.get(s.field);
    EXPECT_EQ(tune.label(kBaseBandSettings[0]), "On");  // allow base-band tune, 0xFF
    EXPECT_EQ(tune.get(baseband::SqOpenThreshold), 0x7Bu);
}

}  // namespace
}  // namespace mq
