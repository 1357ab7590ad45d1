#include <gtest/gtest.h>

#include <optional>

#include "core/Format.h"
#include "core/Language.h"
#include "core/Log.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using Items = std::vector<ListItem>;

TEST(ListText, ChoicesMapCodesAndLabels) {
    const char* list = "1.Low;2.High";
    EXPECT_EQ(listTextLabel(list, 2), "High");
    EXPECT_EQ(listTextCode(list, "Low"), 1);
    EXPECT_EQ(listTextCode(list, "Medium"), -1);
    EXPECT_EQ(listTextLabel(list, 3), "");
    EXPECT_EQ(listTextItems(list), (Items{{1, "Low"}, {2, "High"}}));
}

TEST(ListText, ValueRangesExpandAndConvert) {
    auto items = listTextItems("0:5:100:10:0:1:1");
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items.front(), (ListItem{0, "0.0"}));
    EXPECT_EQ(items[1], (ListItem{1, "0.5"}));
    EXPECT_EQ(items.back(), (ListItem{20, "10.0"}));
    EXPECT_EQ(listTextLabel("0:5:100:10:0:1:1", 3), "1.5");
    EXPECT_EQ(listTextCode("0:5:100:10:0:1:1", "1.5"), 3);

    EXPECT_EQ(listTextItems("400:25:450:1:0:1:0"), (Items{{0, "400"}, {1, "425"}, {2, "450"}}));

    // With no decimals the drop-down shows value / div, while label and code use the value.
    EXPECT_EQ(listTextItems("0:10:30:10:0:1:0"), (Items{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}));
    EXPECT_EQ(listTextLabel("0:10:30:10:0:1:0", 2), "20");
    EXPECT_EQ(listTextCode("0:10:30:10:0:1:0", "20"), 2);
}

TEST(ListText, MixedAndMalformedItems) {
    // A zero step, divisor or code step, and garbage, are skipped; the rest still works.
    const char* list =
        "0.Off;1:0:5:1:1:1:0;x.bad;;nocode;2:1:3:0:5:1:1;7:1:8:1:9:0:0;4:1:5:1:20:1:0";
    EXPECT_EQ(listTextItems(list), (Items{{0, "Off"}, {20, "4"}, {21, "5"}}));
    EXPECT_EQ(listTextLabel(list, 21), "5");
    EXPECT_EQ(listTextCode(list, "Off"), 0);
    EXPECT_EQ(listTextCode(list, "4"), 20);  // the first value range answers, no range check
    EXPECT_EQ(listTextNames("English, default;中文"),
              (std::vector<std::string>{"English", "中文"}));
}

// Twenty value ranges of 100000 values each are one list of 100000 values, and the log says
// so once.
TEST(Language, ListsAreCappedAsAWholeAndTheLogSaysSo) {
    std::string ranges = "0.Off";
    for (int i = 0; i < 20; ++i)
        ranges += ";0:1:99999:1:" + std::to_string(i * 100000) + ":1:0";
    test::TempHome home(false);
    home.write("big.lng", "[Setting]\nS0200009=" + ranges + "\n");
    std::vector<std::string> logged;
    setLogSink([&](const std::string& line) { logged.push_back(line); });
    Language lang;
    ASSERT_TRUE(lang.load(home.file("big.lng")));
    const auto items = lang.listItems(9);
    EXPECT_EQ(static_cast<long long>(items.size()), kMaxListValues);
    EXPECT_EQ(items.front(), (ListItem{0, "Off"}));
    EXPECT_EQ(lang.listItems(9).size(), items.size());
    setLogSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("list 9"), std::string::npos) << logged[0];
    EXPECT_EQ(listTextItems("1.a;0:1:2:1:5:1:0").size(), 4u);
}

TEST(Language, MessagesTextsNumbers) {
    test::TempHome home(false);
    home.write("x.lng",
               "[MQ-370]\nS0000042=3\n[Setting]\nS0100001=A\\nB\\nC\nS0100002=\\nX\n"
               "S0200005=Label\nS0300510=MQ-370\nS0200006=\n");
    Language lang;
    ASSERT_TRUE(lang.load(home.file("x.lng")));
    EXPECT_EQ(lang.message(1), "A\nB\\nC");  // only the first pair becomes a line break
    EXPECT_EQ(lang.message(2), "\\nX");      // not at the very start
    EXPECT_EQ(lang.text(5), "Label");
    EXPECT_EQ(lang.modelText(510), "MQ-370");
    EXPECT_EQ(lang.text(7), "");
    EXPECT_TRUE(lang.textIfPresent(false, 6).has_value());
    EXPECT_FALSE(lang.textIfPresent(false, 7).has_value());
    EXPECT_EQ(lang.number(42), 0);  // no radio type yet
    lang.setRadioType("MQ-370");
    EXPECT_EQ(lang.number(42), 3);
    EXPECT_EQ(lang.number(43), 0);
}

// The file is indexed once when it loads; look-ups keep the file's rules: names compare
// case-insensitively, the first match wins, also across a repeated section, and keys before
// the first section or in comments count for nothing.
TEST(Language, LooksUpFirstMatchWhateverTheCase) {
    test::TempHome home(false);
    home.write("x.lng",
               "S0200004=before any section\n"
               "[setting]\n"
               " s0200001 = first \n"
               "S0200001=second loses\n"
               ";S0200002=commented out\n"
               "S0200003=\n"
               "[mq-370]\n"
               "s0000042=7\n"
               "[ SETTING ]\n"
               "S0200002=from the repeated section\n"
               "S0200001=third loses\n"
               "language=Deutsch\n"
               "[Other]\n"
               "S0200005=elsewhere\n");
    Language lang;
    ASSERT_TRUE(lang.load(home.file("x.lng")));
    struct Case {
        int n;
        std::optional<std::string> text;
    } cases[] = {{1, "first"},
                 {2, "from the repeated section"},
                 {3, ""},
                 {4, std::nullopt},
                 {5, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(lang.textIfPresent(false, c.n), c.text) << c.n;
        EXPECT_EQ(lang.text(c.n), c.text.value_or("")) << c.n;
    }
    EXPECT_EQ(lang.languageName(), "Deutsch");
    lang.setRadioType("MQ-370");
    EXPECT_EQ(lang.number(42), 7);

    // Loading another file replaces every key.
    home.write("y.lng", "[Setting]\nS0200005=now here\n");
    ASSERT_TRUE(lang.load(home.file("y.lng")));
    EXPECT_EQ(lang.text(1), "");
    EXPECT_EQ(lang.text(5), "now here");
    EXPECT_EQ(lang.languageName(), "English");
}

TEST(FormatText, FillsPlaceholdersSafely) {
    EXPECT_EQ(formatText("v%s at %04X %d%%", {"5.02", "0050"}), "v5.02 at 0050 %");
    EXPECT_EQ(formatText("%s %s %n %s", {"a"}), "a   ");
}

}  // namespace
}  // namespace mq
