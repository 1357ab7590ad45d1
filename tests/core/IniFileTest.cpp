/*
 * Tests IniDocument's profile-style lookups, the IniIndex built from a document, and IniFile's
 * writes to files on disk. Lookups ignore case and surrounding blanks, take the first match and
 * skip comment lines. Writes change a key in place, append to its section or add a section, and
 * leave every other line as it was.
 */
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/IniIndex.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

TEST(IniDocument, LooksUpLikeAProfileFile) {
    IniDocument ini(
        "; comment=ignored\n"
        "[First]\n"
        "  Key = value with blanks  \n"
        "key=second match loses\n"
        ";Other=commented out\n"
        "Num= 42abc\n"
        "Neg=-7\n"
        "Huge=99999999999999999999999\n"
        "Text=abc\n"
        "[ second ]\r\n"
        "Key=two\r\n");
    // Section and key compare case-insensitively and the value loses its surrounding blanks; of
    // two matching keys the first wins.
    EXPECT_EQ(ini.readString("first", "KEY", "d"), "value with blanks");
    EXPECT_EQ(ini.readString("Second", "key", "d"), "two");
    EXPECT_EQ(ini.readString("First", "Other", "d"), "d");
    EXPECT_EQ(ini.readString("Missing", "Key", "d"), "d");
    // readInt takes the leading integer, caps an overflowing value at 2147483647, and gives 0, not
    // the default, for a present value without digits. Only an absent key gives the default.
    EXPECT_EQ(ini.readInt("First", "Num", 1), 42);
    EXPECT_EQ(ini.readInt("First", "Neg", 1), -7);
    EXPECT_EQ(ini.readInt("First", "Huge", 1), 2147483647);
    EXPECT_EQ(ini.readInt("First", "Text", 1), 0);
    EXPECT_EQ(ini.readInt("First", "Absent", 5), 5);
}

// The index answers every look-up exactly as a scan of the document does.
TEST(IniIndex, AnswersLikeTheDocument) {
    // A key before any section, an unclosed [a b, an empty [] and a repeated section are included,
    // so the index must agree with the scan on them too.
    const IniDocument ini(
        "orphan=before any section\n"
        "[A]\n"
        " Key = one \n"
        "KEY=loses\n"
        "; c=comment\n"
        "empty=\n"
        "[a b\n"
        "half=section line\n"
        "[]\n"
        "nameless=yes\n"
        "[ a ]\n"
        "key=loses again\n"
        "later=from the repeated section\n");
    const IniIndex index(ini);
    const std::pair<const char*, const char*> queries[] = {
        {"A", "key"},     {"a", " KEY "},    {"A", "empty"},  {"A", "c"},      {"", "orphan"},
        {"A", "orphan"},  {"A", "later"},    {"a b", "half"}, {"A", "half"},   {"A", "[a b"},
        {"", "nameless"}, {" ", "NAMELESS"}, {"B", "key"},    {"A", "missing"}};
    for (const auto& [section, key] : queries) {
        const std::string* found = index.find(section, key);
        // An absent key must give a null pointer from the index and nullopt from the document.
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, ini.find(section, key))
            << section << "/" << key;
    }
    // The first Key in [A] wins over KEY and over the repeated [ a ] section, and its value is
    // trimmed to one.
    EXPECT_EQ(*index.find("a", "KEY"), "one");
}

TEST(IniFile, WritesInPlaceAppendsAndKeepsEverythingElse) {
    test::TempHome home(false);
    auto path = home.file("a.ini");
    home.write("a.ini", "; header comment\n[A]\nx=1\n; keep me\ny=2\n\n[B]\nz=3\n");

    // The existing line keeps its own spelling y; only its value changes.
    ASSERT_TRUE(IniFile::writeString(path, "a", "Y", "20"));   // in place, case-insensitive
    ASSERT_TRUE(IniFile::writeString(path, "A", "w", "new"));  // appended to its section
    ASSERT_TRUE(IniFile::writeString(path, "C", "k", "v"));    // new section at the end
    // w lands after y, before the blank line closing [A]; [C] follows a blank line at the end.
    EXPECT_EQ(test::readFile(path),
              "; header comment\n[A]\nx=1\n; keep me\ny=20\nw=new\n\n[B]\nz=3\n\n[C]\nk=v\n");

    auto fresh = home.file("sub-missing.ini");
    // A file that does not exist yet is created by the write.
    ASSERT_TRUE(IniFile::writeString(fresh, "S", "k", "v"));
    EXPECT_EQ(IniFile::readString(fresh, "s", "K", ""), "v");
    // Reading a file that does not exist gives the default.
    EXPECT_EQ(IniFile::readInt(home.file("none.ini"), "S", "k", 9), 9);
}

}  // namespace
}  // namespace mq
