/*
 * Tests DTMF system records: the default 16-byte record, where pack() places it in the image at
 * 0x1B0, and the value pack() writes into byte 6 of each record. It also covers an erased image
 * parsing to one record, and the ID text held in bytes 0-3 with its digit count in byte 4. Digits
 * are packed two per byte with unused nibbles 0, * and # stored as E and F, and A-D as themselves.
 * The last test loads and stores both pages through a TextForm, which maps list texts to codes.
 */
#include <gtest/gtest.h>

#include "image/RadioImage.h"
#include "signalling/DTMFSystemData.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hexText;

// Expected both as a newly created record and as the 16 image bytes from 0x1B0.
constexpr const char* kDefaultRecord = "12 34 56 78 08 01 06 19 05 05 FF FF FF FF FF FF";

TEST(DtmfSystem, DefaultRecordAndCountBitsOnPack) {
    test::TempHome home;
    RadioImage image;
    auto& first = image.dtmfSystems().create();
    EXPECT_EQ(hexText(first.bytes()), kDefaultRecord);

    image.pack();
    EXPECT_EQ(hexText(std::span(image.image()).subspan(0x1B0, 16)), kDefaultRecord);

    // Adding a second system makes pack write 46 into byte 6 of both records, against 06 with one.
    image.dtmfSystems().create();
    image.pack();
    // Both records carry the count; the image has room for the first only.
    EXPECT_EQ(image.dtmfSystems()[0].record()[6], 0x46);
    EXPECT_EQ(image.dtmfSystems()[1].record()[6], 0x46);
    EXPECT_EQ(image.image()[0x1B6], 0x46);

    // With the second record removed, byte 6 returns to 06, and the byte at 0x1C0 just past the
    // first record reads FF.
    image.dtmfSystems().remove(1);
    image.pack();
    EXPECT_EQ(image.image()[0x1B6], 0x06);
    EXPECT_EQ(image.image()[0x1C0], 0xFF);
}

TEST(DtmfSystem, ErasedAreaParsesToOneRecordShowingEightHashes) {
    test::TempHome home;
    RadioImage image;
    // With every byte FF, the digits are all #, and the length byte FF is above eight, so all
    // eight digits show.
    image.image().fill(0xFF);
    image.unpack();
    ASSERT_EQ(image.dtmfSystems().size(), 1u);
    EXPECT_EQ(image.dtmfSystems()[0].idText(), "########");
}

TEST(DtmfSystem, IdEncodingAndDecoding) {
    struct Case {
        const char* typed;
        const char* digits;  // bytes 0-3 afterwards
        int length;
        const char* shown;
    };
    // Lower-case A-D are stored and shown upper case, and spaces are dropped and not counted. A
    // refused entry leaves the default digits 12345678 with length 8.
    const Case cases[] = {
        {"123", "12 30 00 00", 3, "123"},
        {"*#0", "EF 00 00 00", 3, "*#0"},
        {"abcd", "AB CD 00 00", 4, "ABCD"},
        {" 9 8 ", "98 00 00 00", 2, "98"},
        {"0123456789", "12 34 56 78", 8, "12345678"},  // refused: more than eight digits
        {"12G", "12 34 56 78", 8, "12345678"},         // refused: not a DTMF digit
    };
    for (const auto& c : cases) {
        DTMFSystemData d;
        // Byte 6 starts at FF so that clearing bits 3-7 shows up as 07.
        d.record()[6] = 0xFF;
        bool accepted = d.setIdText(c.typed);
        EXPECT_EQ(hexText(d.bytes().subspan(0, 4)), c.digits) << c.typed;
        EXPECT_EQ(d.record()[4], c.length) << c.typed;
        EXPECT_EQ(d.idText(), c.shown) << c.typed;
        // Writing digits clears bits 3-7 of byte 6; a refused ID changes nothing.
        EXPECT_EQ(d.record()[6], accepted ? 0x07 : 0xFF) << c.typed;
    }
}

// An empty ID writes only length 0; the digits stay and byte 6 keeps the default 06. A length
// above eight, here 0x20, shows all eight stored digits.
TEST(DtmfSystem, EmptyIdKeepsDigitsAndLongLengthShowsAllEight) {
    DTMFSystemData d;
    ASSERT_TRUE(d.setIdText(""));
    EXPECT_EQ(hexText(d.bytes().subspan(0, 5)), "12 34 56 78 00");
    EXPECT_EQ(d.record()[6], 0x06);
    EXPECT_EQ(d.idText(), "");
    d.record()[4] = 0x20;
    EXPECT_EQ(d.idText(), "12345678");
}

// Loaded texts are list labels, not raw bytes: byte 7 holds 0x19 (25) for "250", and storing
// "1000" writes 0x64 (100). "*1" packs to E1 with length 2, and "BOT and EOT" stores 03 in byte 5.
// The unmatched interval text stores FF in byte 9, while byte 6 goes from 06 to 05 for the two
// check boxes.
TEST(DtmfSystem, PagesLoadAndStoreThroughTheLanguageLists) {
    test::TempHome home;
    DTMFSystemData d;
    TextForm form;
    d.loadBasic(form);
    d.loadAdvanced(form);
    EXPECT_EQ(form.text(DTMFSystemData::kIdControl), "12345678");
    EXPECT_EQ(form.text(TextId::DtmfPttIdTypes), "BOT");
    EXPECT_EQ(form.text(TextId::DtmfPretimes), "250");
    EXPECT_EQ(form.text(TextId::DtmfDigitDurations), "50");
    EXPECT_TRUE(form.checked(TextId::DtmfShortBeep));
    EXPECT_FALSE(form.checked(TextId::DtmfSideTone));

    form.texts[DTMFSystemData::kIdControl] = "*1";
    form.texts[TextId::DtmfPttIdTypes] = "BOT and EOT";
    form.texts[TextId::DtmfPretimes] = "1000";
    form.texts[TextId::DtmfDigitIntervals] = "no such entry";
    form.checks[TextId::DtmfSideTone] = true;
    form.checks[TextId::DtmfShortBeep] = false;
    EXPECT_TRUE(d.storeBasic(form));
    d.storeAdvanced(form);
    EXPECT_EQ(hexText(d.bytes().subspan(0, 10)), "E1 00 00 00 02 03 05 64 05 FF");
}

}  // namespace
}  // namespace mq
