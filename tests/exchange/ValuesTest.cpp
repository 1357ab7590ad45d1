/*
 * Checks get, set, countOf and resizeList, which read and write codeplug values as text by dotted
 * path, with list records numbered from 1. set returns a SetResult whose status is Stored,
 * Adjusted or Refused, and which carries a message exactly when the status is not Stored. A
 * refused value leaves the image unchanged. All cases run in order against one image, so later
 * cases see what earlier ones stored.
 */
#include <gtest/gtest.h>

#include "exchange/Values.h"
#include "tests/exchange/ExchangeFixture.h"

namespace mq::exchange {
namespace {

using Status = SetResult::Status;

class Values : public ::testing::Test {
protected:
    void SetUp() override { test::makeDefault(img, {"MQ-370", "MQ-370V", "400-470"}); }
    test::TempHome home;
    RadioImage img;
};

// A value of each record kind: what set says and what get shows afterwards.
TEST_F(Values, SetThenGetThroughTheEditorsRules) {
    struct Case {
        std::string path, text;
        Status status;
        std::string shown;  // get afterwards
    };
    // Order matters: "abc" is checked against the 400.00000 left by the clamp before it, and the
    // refused CTCSS tone leaves the CDCSS value stored just above it. Adjusted means changed to
    // fit: 300 is raised to the 400 floor of the range, and 405.004 is moved onto the channel grid
    // as 405.00000.
    const Case cases[] = {
        {"channels.3.rxFrequency", "401.0", Status::Stored, "401.00000"},
        {"channels.3.rxFrequency", "300", Status::Adjusted, "400.00000"},      // clamped
        {"channels.3.txFrequency", "405.004", Status::Adjusted, "405.00000"},  // grid
        {"channels.3.rxFrequency", "abc", Status::Refused, "400.00000"},
        {"channels.4.rxTone", "CDCSS Invert 071", Status::Stored, "CDCSS Invert 071"},
        {"channels.4.txTone", "None", Status::Stored, "None"},
        {"channels.4.rxTone", "CTCSS 66.6", Status::Refused, "CDCSS Invert 071"},
        {"channels.4.power", "Low", Status::Stored, "Low"},
        {"channels.4.power", "Mega", Status::Refused, "Low"},
        {"channels.4.compandor", "on", Status::Stored, "on"},
        {"channels.4.spacing", "25 kHz", Status::Refused, "12.5 kHz"},  // never kept
        {"channels.4.personality", "2", Status::Refused, "1"},
        {"channels.4.inUse", "no", Status::Refused, "yes"},
        {"personalities.1.txTimeout", "30", Status::Stored, "30"},
        {"scanLists.1.designatedChannel", "5", Status::Stored, "5"},
        {"scanLists.1.members", "2 4 6", Status::Stored, "2 4 6"},
        {"scanLists.1.members", "2 40", Status::Refused, "2 4 6"},
        {"scanLists.1.talkback", "off", Status::Stored, "off"},
        {"dtmf.1.id", "12*#", Status::Stored, "12*#"},
        {"dtmf.1.id", "12345678X", Status::Refused, "12*#"},
        {"dtmf.1.sideTone", "On", Status::Stored, "On"},
        {"emergency.revertChannel", "3", Status::Stored, "3"},
        {"emergency.revertChannel", "17", Status::Refused, "3"},
        {"emergency.id", "1234", Status::Stored, "1234"},
        {"keys.topKeyShort", "Monitor", Status::Stored, "Monitor"},
        {"vox.gainLevel", "nonsense", Status::Refused, ""},
        {"testChannels.2.rxFrequency", "401.00625", Status::Stored, "401.00625"},
        {"identity.radioType", "MQ-470", Status::Refused, "MQ-370"},
        {"channels.17.rxFrequency", "401", Status::Refused, ""},
        {"channels.3.noSuchKey", "1", Status::Refused, ""},
        {"nothing.key", "1", Status::Refused, ""},
    };
    for (const auto& c : cases) {
        // Read before the set, so that cases with an empty shown value can check that nothing
        // changed. For an unknown path get gives nothing both times.
        auto before = get(img, c.path);
        auto r = set(img, c.path, c.text);
        EXPECT_EQ(r.status, c.status) << c.path << "=" << c.text << ": " << r.message;
        // Adjusted and Refused both explain themselves; only Stored is silent.
        EXPECT_EQ(r.status == Status::Stored, r.message.empty()) << c.path << ": " << r.message;
        if (c.shown.empty())
            EXPECT_EQ(get(img, c.path), before) << c.path;  // unknown or refused: unchanged
        else
            EXPECT_EQ(get(img, c.path), c.shown) << c.path;
    }
}

// Emptying the receive frequency empties the channel; a refused value stores nothing.
TEST_F(Values, RefusalsLeaveTheBytesAndAnEmptyReceiveFrequencyEmptiesTheChannel) {
    // Packed bytes before four refused sets on different records. After them the bytes must be
    // equal, so a refusal stores nothing, not even part of a value.
    auto bytes = test::packed(img);
    for (const char* bad :
         {"channels.1.rxTone=CDCSS 999", "channels.1.spacing=7 kHz", "emergency.idType=Nope",
          "scanLists.1.members=1 2 3 4 5 6 7 8 9 "
          "10 11 12 13 14 15 16 1"}) {
        std::string a(bad);
        auto eq = a.find('=');
        EXPECT_FALSE(set(img, a.substr(0, eq), a.substr(eq + 1)).ok()) << a;
    }
    EXPECT_EQ(test::packed(img), bytes);

    // "-" as a receive frequency empties the whole channel: it is no longer in use and its
    // transmit frequency shows "-" too.
    ASSERT_TRUE(set(img, "channels.2.rxFrequency", "-").ok());
    EXPECT_EQ(get(img, "channels.2.inUse"), "no");
    EXPECT_EQ(get(img, "channels.2.txFrequency"), "-");
}

TEST_F(Values, ListsGrowAndShrinkWithinTheirLimits) {
    // A new personality is numbered after its place, 3. After cutting channels to 5, channel 6 can
    // no longer be read. Resizing beyond a list's limits is refused: 17 channels, no scan lists, 3
    // test channels, and any resize of keys.
    EXPECT_TRUE(resizeList(img, "personalities", 3).ok());
    EXPECT_EQ(get(img, "personalities.3.number"), "3");
    EXPECT_TRUE(resizeList(img, "channels", 5).ok());
    EXPECT_EQ(countOf(img, "channels"), 5u);
    EXPECT_FALSE(get(img, "channels.6.rxFrequency"));
    EXPECT_FALSE(resizeList(img, "channels", 17).ok());
    EXPECT_FALSE(resizeList(img, "scanLists", 0).ok());
    EXPECT_FALSE(resizeList(img, "testChannels", 3).ok());
    EXPECT_FALSE(resizeList(img, "keys", 1).ok());
}

}  // namespace
}  // namespace mq::exchange
