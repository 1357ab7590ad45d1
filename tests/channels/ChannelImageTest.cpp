/*
 * Checks how the radio image codec turns raw bytes into channels, personalities and scan lists and
 * back. writeChannels lays out 20-byte channel records from 0x580 whose bytes 2 and 3 hold the
 * next record's address, so unpack can be tested on rings that are closed, left open or cut short.
 * The pack tests check the links and the spacing field that pack writes. The round trip packs a
 * default document, scrambles every decoded range and requires unpack followed by pack to give
 * back each byte. SetUp selects the model and band before every test.
 */
#include <gtest/gtest.h>

#include <random>

#include "image/RadioImage.h"
#include "tests/channels/ChannelTestSupport.h"

namespace mq {
namespace {

class ChannelImageTest : public ::testing::Test {
protected:
    void SetUp() override { test::useModel("MQ-370", "400-470"); }

    // A table of `n` channel records whose next addresses chain through the table.
    static void writeChannels(ImageBytes& image, size_t n, bool closeRing = true) {
        // Each record is zeroed first, so its personality index at 0x12 reads 0 rather than
        // erased; its next address is the start of record i+1 (0x580 + 20 * (i + 1)); and its
        // receive frequency is 0x45000000 + i, which lets the checks tell records apart by their
        // order.
        for (size_t i = 0; i < n; ++i) {
            uint8_t* rec = image.data() + 0x580 + 20 * i;
            std::fill(rec, rec + 20, uint8_t{0});
            writeLe16(rec + 2, uint16_t(0x594 + 20 * i));
            writeLe32(rec + 4, 0x45000000u + uint32_t(i));
        }
        // Pointing the last record back to 0x580 closes the ring; for n = 3 the next addresses
        // become 0x594, 0x5A8, 0x580.
        if (closeRing)
            writeLe16(image.data() + 0x580 + 20 * (n - 1) + 2, 0x580);
    }

    test::TempHome home;
};

// An image of all 0xFF bytes still unpacks to one invalid channel, one personality and one scan
// list.
TEST_F(ChannelImageTest, ErasedImageGivesOneOfEach) {
    RadioImage img;
    img.image().fill(0xFF);
    img.unpack();
    ASSERT_EQ(img.channels().size(), 1u);
    EXPECT_FALSE(img.channels()[0].isValid());
    EXPECT_EQ(img.personalities().size(), 1u);
    EXPECT_EQ(img.scanLists().size(), 1u);
    EXPECT_EQ(img.channels()[0].personalityId(), 0);  // the erased personality is index 255
}

TEST_F(ChannelImageTest, RingsAreTakenInStorageOrder) {
    struct Case {
        size_t stored;
        bool closeRing;
        int stopAt;  // record whose personality index is erased, or -1
        size_t expected;
    } cases[] = {
        {16, true, -1, 16},  {3, true, -1, 3}, {2, true, -1, 2},
        {3, false, 1, 2},     // record 1 ends the table although its next address is valid
        {16, false, -1, 16},  // a 17th record is never read
    };
    for (const auto& c : cases) {
        RadioImage img;
        img.image().fill(0xFF);
        writeChannels(img.image(), c.stored, c.closeRing);
        if (c.stopAt >= 0)
            img.image()[0x580 + 20 * size_t(c.stopAt) + 0x12] = 0xFF;
        img.unpack();
        EXPECT_EQ(img.channels().size(), c.expected) << c.stored << " stored";
        // Channels keep storage order: channel i holds the frequency written into record i.
        for (size_t i = 0; i < img.channels().size(); ++i)
            EXPECT_EQ(img.channels()[i].rxFrequency(), 0x45000000u + i);
    }
}

// Pack writes each record's previous and next addresses little-endian in bytes 0 to 3; a single
// record links to itself both ways, and in a ring of three the first record's previous address is
// the last record, 0x5A8.
TEST_F(ChannelImageTest, PackWritesTheRingAndClearsTheSpacing) {
    struct Case {
        size_t count;
        const char* links;  // previous and next address of every record
    } cases[] = {
        {1, "80 05 80 05"},
        {3, "A8 05 94 05 | 80 05 A8 05 | 94 05 80 05"},
    };
    for (const auto& c : cases) {
        RadioImage img;
        img.personalities().create();
        for (size_t i = 0; i < c.count; ++i)
            img.channels().create().record()[17] = 0x21;
        img.pack();
        std::string links;
        for (size_t i = 0; i < c.count; ++i) {
            if (i)
                links += " | ";
            const uint8_t* rec = img.image().data() + 0x580 + 20 * i;
            links += test::hex(std::span<const uint8_t>(rec, 4));
            EXPECT_EQ(rec[17], 0x20) << "spacing is always 0 in the image";
            EXPECT_EQ(img.channels()[i].record()[17], 0x20);
        }
        EXPECT_EQ(links, c.links);
        EXPECT_EQ(img.image()[0x580 + 20 * c.count], 0xFF);  // nothing after the last record
    }
}

TEST_F(ChannelImageTest, UnpackThenPackReproducesEveryDecodedRange) {
    // A default document, packed, then every decoded byte scrambled except the bytes the
    // codec regenerates or reads as structure.
    RadioImage source;
    source.resetToDefaults();
    for (int i = 1; i < 16; ++i)
        source.personalities().create();
    source.scanLists().create();
    source.pack();
    ImageBytes image = source.image();

    // The fixed seed makes the scrambled image the same on every run, so a failure can be
    // reproduced.
    std::mt19937 rng(1234);
    auto scramble = [&](size_t from, size_t count) {
        for (size_t a = from; a < from + count; ++a)
            image[a] = uint8_t(rng() % 0xFF);  // never 0xFF
    };
    scramble(0x010, 0x091 - 0x010);
    scramble(0x111, 0x129 - 0x111);
    scramble(0x130, 0x1C0 - 0x130);
    scramble(0x210, 0x338 - 0x210);
    scramble(0x340, 0x490 - 0x340);
    // Bytes 0 to 3 of each of the 16 records are left alone because pack rewrites the ring links.
    for (size_t i = 0; i < 16; ++i) {
        uint8_t* rec = image.data() + 0x580 + 20 * i;
        for (size_t b = 4; b < 20; ++b)
            rec[b] = uint8_t(rng() % 0xFF);
        // The spacing nibble is cleared because pack always writes it as 0.
        rec[0x11] &= 0xF0;
    }
    image[0x1B0 + 6] &= 0x3F;  // one DTMF record

    RadioImage img;
    img.image() = image;
    img.unpack();
    ASSERT_EQ(img.channels().size(), 16u);
    ASSERT_EQ(img.personalities().size(), 16u);
    ASSERT_EQ(img.scanLists().size(), 2u);
    img.pack();
    // ASSERT stops at the first byte that differs and reports its address in hex.
    for (size_t a = 0; a < kImageSize; ++a)
        ASSERT_EQ(img.image()[a], image[a]) << "at 0x" << std::hex << a;
}

}  // namespace
}  // namespace mq
