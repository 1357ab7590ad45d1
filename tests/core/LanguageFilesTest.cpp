// Every language file shipped in data/ holds every entry the code names, so that no message
// box, label or list can come up empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Language.h"
#include "core/TextIds.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

// Loads each .lng file in the data folder and requires a non-empty entry for every message, text
// and model-text id in the code's lists.
TEST(LanguageFiles, HoldEveryEntryTheCodeNames) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MQ_SOURCE_DATA_DIR)) {
        if (entry.path().extension() != ".lng")
            continue;
        ++files;
        Language lang;
        ASSERT_TRUE(lang.load(entry.path()));
        auto name = entry.path().filename().string();
        for (int id : kAllMessageIds) {
            // Id 0 in these lists is skipped and never looked up.
            if (!id)
                continue;
            EXPECT_FALSE(lang.message(id).empty()) << name << " lacks message " << id;
        }
        for (int id : kAllTextIds) {
            if (!id)
                continue;
            EXPECT_FALSE(lang.text(id).empty()) << name << " lacks text " << id;
        }
        for (int id : kAllModelTextIds) {
            if (!id)
                continue;
            EXPECT_FALSE(lang.modelText(id).empty()) << name << " lacks model text " << id;
        }
        EXPECT_FALSE(lang.languageList().empty()) << name;
    }
    // At least two language files must be found, so an empty or wrong folder fails instead of
    // passing with no checks.
    EXPECT_GE(files, 2);
}

TEST(LanguageFiles, EachClaimsItsOwnIndex) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MQ_SOURCE_DATA_DIR)) {
        if (entry.path().extension() != ".lng")
            continue;
        Language lang;
        ASSERT_TRUE(lang.load(entry.path()));
        // Each file's own languageName must appear in its comma-separated language list.
        auto list = split(lang.languageList(), ',');
        EXPECT_NE(std::find(list.begin(), list.end(), lang.languageName()), list.end())
            << entry.path();
        names.insert(lang.languageName());
    }
    // Exactly two distinct names are expected, so two files claiming the same name fail here.
    EXPECT_EQ(names.size(), 2u);
}

}  // namespace
}  // namespace mq
