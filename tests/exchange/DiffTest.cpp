/*
 * Checks diff, which compares two snapshots of a codeplug and gives one entry per changed field or
 * per record only one side has, each rendered by line() as "path: old -> new". It also checks
 * byteDifferences, which lists differing image bytes. Each case builds a second default image that
 * shares the first one's programming date, so a test's own edit is the only difference.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/Diff.h"
#include "exchange/Values.h"
#include "tests/exchange/ExchangeFixture.h"

namespace mq::exchange {
namespace {

class Diffs : public ::testing::Test {
protected:
    void SetUp() override { test::makeDefault(img, {"MQ-370", "MQ-370V", "400-470"}); }
    // Another default codeplug with the same programming date.
    void twin(RadioImage& b) {
        test::makeDefault(b, {"MQ-370", "MQ-370V", "400-470"});
        // Copies the first image's radio info bytes, and the programming date with them, so the
        // twin differs only where a test changes it.
        std::ranges::copy(img.radioInfo().bytes(), b.radioInfo().bytes().begin());
    }
    test::TempHome home;
    RadioImage img;
};

// A change of each record kind is one line with both values.
TEST_F(Diffs, EachRecordKindByFieldWithBothValues) {
    struct Case {
        std::string path, text, line;
    };
    // The old values are those of a default MQ-370 400-470 codeplug. Setting a frequency to "-"
    // empties it, and that shows as "-" on the new side.
    const Case cases[] = {
        {"channels.3.rxTone", "CTCSS 71.9", "channels.3.rxTone: CTCSS 131.8 -> CTCSS 71.9"},
        {"personalities.1.txTimeout", "30", "personalities.1.txTimeout: 60 -> 30"},
        {"scanLists.1.designatedChannel", "2", "scanLists.1.designatedChannel: 1 -> 2"},
        {"dtmf.1.id", "42", "dtmf.1.id: 12345678 -> 42"},
        {"emergency.id", "77", "emergency.id: 0123 -> 77"},
        {"keys.topKeyShort", "Monitor", "keys.topKeyShort: Emergency Off -> Monitor"},
        {"testChannels.1.txFrequency", "-", "testChannels.1.txFrequency: 400.00000 -> -"},
    };
    for (const auto& c : cases) {
        RadioImage b;
        twin(b);
        ASSERT_TRUE(set(b, c.path, c.text).ok()) << c.path;
        auto d = diff(snapshot(img), snapshot(b));
        ASSERT_EQ(d.size(), 1u) << c.path;
        EXPECT_EQ(d[0].line(), c.line);
    }
    // A snapshot compared with itself gives no entries.
    EXPECT_TRUE(diff(snapshot(img), snapshot(img)).empty());
}

// Records only one side has come at the place of their kind; a scan list member that is gone
// shows as "-".
TEST_F(Diffs, RecordsOnlyOneSideHas) {
    RadioImage b;
    twin(b);
    // Growing personalities to 2 and cutting channels to 15 give one record entry each, channels
    // first as the expected list shows. Dropping channel 16 also changes scan list 1, whose
    // sixteenth member then shows as "-".
    ASSERT_TRUE(resizeList(b, "personalities", 2).ok());
    ASSERT_TRUE(resizeList(b, "channels", 15).ok());
    std::vector<std::string> lines;
    for (const auto& d : diff(snapshot(img), snapshot(b)))
        lines.push_back(d.line());
    EXPECT_EQ(lines, (std::vector<std::string>{"channels.16: record 16 -> (no record)",
                                               "personalities.2: (no record) -> record 2",
                                               "scanLists.1.members: 1 2 3 4 5 6 7 8 9 10 11 12 "
                                               "13 14 15 16 -> 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "
                                               "15 -"}))
        << ::testing::PrintToString(lines);
}

// Each entry reads "$E.0x<address>:<old>-><new>", with a three-digit hex address and two
// upper-case hex digits per byte, listed in address order.
TEST(ByteDiffs, InTheMemoryWatchsLineForm) {
    ImageBytes a{}, b{};
    b[0x340] = 0x20;
    b[0x7FF] = 0xFF;
    EXPECT_EQ(byteDifferences(a, b),
              (std::vector<std::string>{"$E.0x340:00->20", "$E.0x7FF:00->FF"}));
    EXPECT_TRUE(byteDifferences(a, a).empty());
}

}  // namespace
}  // namespace mq::exchange
