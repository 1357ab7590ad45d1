/*
 * Checks the Settings singleton against a temporary home folder. It covers defaults when no file
 * exists, identity fields kept across save and open, which range is written after a declined new
 * range, the service level read from [User Mode] Level, and choosing a language by its list
 * position with a fallback to index 0. Each test opens the singleton on its own folder first, so
 * nothing carries over from another test.
 */
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/Settings.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

TEST(Settings, LoadsDefaultsWhenFileMissingAndSavesIdentity) {
    test::TempHome home(false);
    auto& s = Settings::instance();
    s.open(home.path());
    EXPECT_EQ(s.identity().comPort, 1);
    EXPECT_EQ(s.identity().signalCode, 0);
    EXPECT_EQ(s.identity().radioType, "");
    EXPECT_EQ(s.serviceLevel(), ServiceLevel::Normal);

    // The fields go in this order: type "MQ-470", model "MQ-470U", range "400-470", firmware
    // "5.01", signal code 2, COM port 7, as the checks below read them back.
    s.identity() = {"MQ-470", "MQ-470U", "400-470", "5.01", 2, 7};
    ASSERT_TRUE(s.save());
    s.open(home.path());
    EXPECT_EQ(s.identity().radioType, "MQ-470");
    EXPECT_EQ(s.identity().modelName, "MQ-470U");
    EXPECT_EQ(s.identity().rangeText, "400-470");
    EXPECT_EQ(s.identity().comPort, 7);
    EXPECT_EQ(s.identity().signalCode, 2);
    // The firmware was set to "5.01" before the save but comes back empty after the reopen.
    EXPECT_EQ(s.identity().firmware, "");  // firmware is never stored
}

TEST(Settings, DeclinedNewRangeSavesThePreviousRange) {
    test::TempHome home(false);
    auto& s = Settings::instance();
    s.open(home.path());
    s.identity().rangeText = "130-180";
    s.previousRangeText = "400-470";
    // With the answer No, save writes previousRangeText although the identity holds the new range.
    // After Yes, the new range is written.
    s.lastNewRangeAnswer = kAnswerNo;
    ASSERT_TRUE(s.save());
    // Read straight from the file, so this checks what save wrote and not what the object holds.
    EXPECT_EQ(IniFile::readString(s.settingsPath(), "Setting", "FreqRange", ""), "400-470");
    s.lastNewRangeAnswer = kAnswerYes;
    ASSERT_TRUE(s.save());
    EXPECT_EQ(IniFile::readString(s.settingsPath(), "Setting", "FreqRange", ""), "130-180");
}

TEST(Settings, ServiceLevels) {
    test::TempHome home(false);
    auto& s = Settings::instance();
    s.open(home.path());
    const std::pair<const char*, ServiceLevel> cases[] = {{"64028317", ServiceLevel::Full},
                                                          {"47302618", ServiceLevel::Factory},
                                                          {"1", ServiceLevel::Normal}};
    for (const auto& [value, level] : cases) {
        // Written into the file between calls without a reopen, so serviceLevel is expected to see
        // each new value. Any value not listed, such as "1", stays Normal.
        IniFile::writeString(s.settingsPath(), "User Mode", "Level", value);
        EXPECT_EQ(s.serviceLevel(), level) << value;
    }
}

TEST(Settings, SelectLanguageMatchesListPositionAndFallsBack) {
    test::TempHome home;  // the shipped English and Chinese files
    auto& s = Settings::instance();
    s.open(home.path());
    s.selectLanguage(1);
    EXPECT_EQ(s.languageIndex(), 1);
    // Index 1 picks KVN_S.lng, and the stored setting follows the choice.
    EXPECT_EQ(s.language().path().filename(), "KVN_S.lng");
    EXPECT_EQ(s.languageIndexSetting(), 1);

    s.selectLanguage(5);  // no file claims index 5
    EXPECT_EQ(s.languageIndex(), 0);
    EXPECT_EQ(s.languageName(), "English");
    EXPECT_EQ(s.language().path().filename(), "KVN_E.lng");
    EXPECT_EQ(s.languageIndexSetting(), 0);

    // A file whose own name is not at the index it is asked for is not chosen.
    home.write("KVN_X.lng", "[Setting]\nLanguage=Deutsch\nLanguageList=English,中文,Klingon\n");
    // KVN_X.lng calls itself Deutsch, but position 2 of its list is Klingon, so it does not match
    // index 2 and selection falls back to 0.
    s.selectLanguage(2);
    EXPECT_EQ(s.languageIndex(), 0);
}

}  // namespace
}  // namespace mq
