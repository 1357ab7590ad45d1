/*
 * Checks where settingsFileFor puts the settings file for each way the program directory can be
 * found. Each test builds an Installation: a temporary shipped folder holding Settings.ini, and an
 * empty user folder that XDG_CONFIG_HOME points to while the object lives. The Installed source is
 * expected to get a per-user copy under mqcps, made from the shipped file (or filled with defaults
 * when none is shipped) and left alone by later saves. With no config location at all, the shipped
 * file is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/IniFile.h"
#include "core/ProgramDir.h"
#include "core/Settings.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

// Sets an environment variable for one scope (or clears it) and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into old_ before setenv or unsetenv runs, because those calls
        // may overwrite the storage that getenv's pointer refers to.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means the variable was unset before, so it is removed again rather than set to
    // an empty string.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name passed in must outlive the object; every caller here
    // passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// A shipped program directory (a copy of the build's) and an empty per-user config folder.
struct Installation {
    test::TempHome shipped;
    test::TempHome user{false};
    // Declared after user because members are built in declaration order and this reads
    // user.path(). It is destroyed first, so the variable is restored before the folder is
    // removed.
    ScopedEnv config{"XDG_CONFIG_HOME", user.path().string()};
    std::filesystem::path own() const { return user.path() / "mqcps" / "Settings.ini"; }
};

TEST(ProgramDirSettings, OnlyTheInstalledDirectoryKeepsSettingsPerUser) {
    const std::pair<ProgramDirSource, bool> cases[] = {
        {ProgramDirSource::Option, false},        {ProgramDirSource::Environment, false},
        {ProgramDirSource::BesideProgram, false}, {ProgramDirSource::ProgramFolder, false},
        {ProgramDirSource::Installed, true},
    };
    for (const auto& [source, perUser] : cases) {
        // A fresh Installation for each case, so a copy made by the Installed case cannot show up
        // in another case's exists check.
        Installation at;
        const auto file = settingsFileFor({at.shipped.path(), source});
        SCOPED_TRACE(static_cast<int>(source));
        EXPECT_EQ(file, perUser ? at.own() : at.shipped.file("Settings.ini"));
        // The copy is made only for the per-user case; for every other source the user folder
        // stays empty.
        EXPECT_EQ(std::filesystem::exists(at.own()), perUser);
        if (perUser) {
            EXPECT_EQ(test::readFile(file), test::readFile(at.shipped.file("Settings.ini")));
        }
    }
}

TEST(ProgramDirSettings, TheUsersCopyIsMadeOnceAndKeptAfterwards) {
    Installation at;
    const ProgramDirChoice installed{at.shipped.path(), ProgramDirSource::Installed};
    const auto shippedText = test::readFile(at.shipped.file("Settings.ini"));
    auto& s = Settings::instance();
    s.open(installed.dir, settingsFileFor(installed));
    s.identity().rangeText = "136-174";
    s.selectLanguage(1);
    ASSERT_TRUE(s.save());

    // The second settingsFileFor call must return the existing copy rather than copy the shipped
    // file over it again, or the saved range and language would be lost.
    s.open(installed.dir, settingsFileFor(installed));
    EXPECT_EQ(s.identity().rangeText, "136-174");
    EXPECT_EQ(s.languageIndexSetting(), 1);
    EXPECT_EQ(test::readFile(at.shipped.file("Settings.ini")), shippedText);
}

TEST(ProgramDirSettings, FirstStartWithoutShippedSettingsOrConfigHome) {
    Installation at;
    std::filesystem::remove(at.shipped.file("Settings.ini"));
    // These ScopedEnv objects are destroyed before at, in reverse order. XDG_CONFIG_HOME therefore
    // goes back to at's value first, and at's own ScopedEnv then restores the value from before
    // the test.
    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv home("HOME", at.user.path().string());
    const auto file = settingsFileFor({at.shipped.path(), ProgramDirSource::Installed});
    EXPECT_EQ(file, at.user.path() / ".config" / "mqcps" / "Settings.ini");
    EXPECT_EQ(IniFile::readString(file, "Setting", "ModelID", ""), "MQ-370");  // the defaults
}

TEST(ProgramDirSettings, WithNowhereToKeepThemTheShippedFileIsRead) {
    Installation at;
    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    // Neither variable is set, so there is no per-user place, and the shipped path itself comes
    // back.
    ScopedEnv noHome("HOME", std::nullopt);
    EXPECT_EQ(settingsFileFor({at.shipped.path(), ProgramDirSource::Installed}),
              at.shipped.file("Settings.ini"));
}

}  // namespace
}  // namespace mq
