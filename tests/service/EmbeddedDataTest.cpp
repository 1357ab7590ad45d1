/*
 * Tests `EmbeddedData`, a record of fixed fields read and written as text. The password and second
 * text are 8 bytes each, at offsets 0 and 8, and four 32-byte messages follow. `setText` cuts a
 * text to its field and pads it with spaces, and `text` reads it back, stopping early at an erased
 * (0xFF) or zero byte. `acceptsPassword` pads a typed password the same way before comparing it
 * with the stored one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "service/EmbeddedData.h"

namespace mq {
namespace {

std::string raw(const EmbeddedData& d, EmbeddedText which) {
    const Field& f = EmbeddedData::field(which);
    // Field widths are in bits, so dividing by 8 gives the byte count, for example 256 bits for a
    // 32-byte message.
    return std::string(d.record() + f.byte, d.record() + f.byte + f.width / 8);
}

TEST(EmbeddedData, DefaultsAreAllSpaces) {
    EmbeddedData d;
    EXPECT_TRUE(
        std::all_of(d.bytes().begin(), d.bytes().end(), [](uint8_t b) { return b == 0x20; }));
    EXPECT_FALSE(d.hasPassword());
    EXPECT_EQ(d.text(EmbeddedText::Message4), "");
}

TEST(EmbeddedData, TextsAreCutAndSpacePadded) {
    struct Case {
        EmbeddedText which;
        std::string typed;
        std::string stored;  // the record bytes of the field
        std::string shown;
    };
    const std::string m32(32, 'M');
    const std::vector<Case> cases{
        {EmbeddedText::Password, "1234", "1234    ", "1234"},
        {EmbeddedText::Password, "123456789", "12345678", "12345678"},
        {EmbeddedText::SecondText, "", "        ", ""},
        {EmbeddedText::Message1, "Hello", "Hello" + std::string(27, ' '), "Hello"},
        {EmbeddedText::Message3, m32 + "XYZ", m32, m32},
        {EmbeddedText::Message2, " lead", " lead" + std::string(27, ' '), " lead"},
        // A two-byte character that would straddle the width is left out whole.
        {EmbeddedText::Password, "1234567\xC3\xA9", "1234567 ", "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EmbeddedData d;
        // Message2 is written first in every case, so each case also shows that writing one field
        // leaves its neighbour unchanged.
        d.setText(EmbeddedText::Message2, "neighbour");
        d.setText(c.which, c.typed);
        EXPECT_EQ(raw(d, c.which), c.stored);
        EXPECT_EQ(d.text(c.which), c.shown);
        if (c.which != EmbeddedText::Message2) {
            EXPECT_EQ(d.text(EmbeddedText::Message2), "neighbour");
        }
    }
    // Field positions: password 0, second text 8, messages at 16, 48, 80, 112.
    EmbeddedData d;
    d.setText(EmbeddedText::SecondText, "S");
    d.setText(EmbeddedText::Message4, "Z");
    EXPECT_EQ(d.record()[8], 'S');
    EXPECT_EQ(d.record()[112], 'Z');
    // Byte 143 is the last byte of Message4 (112 + 32 - 1), still the padding space.
    EXPECT_EQ(d.record()[143], ' ');
}

TEST(EmbeddedData, ErasedOrTerminatedTextsEndEarly) {
    EmbeddedData d;
    std::fill(d.bytes().begin(), d.bytes().end(), uint8_t{0xFF});
    // An all-0xFF record reads as empty texts and as having no password.
    EXPECT_EQ(d.text(EmbeddedText::Message1), "");
    EXPECT_FALSE(d.hasPassword());
    d.setText(EmbeddedText::Password, "ab");
    EXPECT_TRUE(d.hasPassword());
    d.record()[17] = 'x';
    d.record()[16] = 'A';
    d.record()[18] = 0x00;
    // Byte 18 is zero, so reading stops after "Ax" even though the bytes after it are 0xFF.
    EXPECT_EQ(d.text(EmbeddedText::Message1), "Ax");
}

TEST(EmbeddedData, TypedPasswordIsComparedAsItWouldBeStored) {
    EmbeddedData d;
    d.setText(EmbeddedText::Password, "1234");
    EXPECT_TRUE(d.acceptsPassword("1234"));
    // Trailing spaces pad to the same stored "1234    ", while "12345" pads to different bytes.
    EXPECT_TRUE(d.acceptsPassword("1234  "));
    EXPECT_FALSE(d.acceptsPassword("12345"));
    EXPECT_FALSE(d.acceptsPassword(""));
    EmbeddedData none;
    // A record with no password accepts an empty entry.
    EXPECT_TRUE(none.acceptsPassword(""));
}

}  // namespace
}  // namespace mq
