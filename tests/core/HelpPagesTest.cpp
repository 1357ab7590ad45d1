// The help shipped in data/help: one folder per language with the same pages, every page
// readable as UTF-8 and saying so, every local link landing on a page (and on the anchor it
// names), and a page for every topic that F1 and the Help buttons open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace mq {
namespace {

namespace fs = std::filesystem;

// MQ_SOURCE_DATA_DIR is defined outside this file; the pages are read from its help subfolder.
const fs::path kHelp = fs::path(MQ_SOURCE_DATA_DIR) / "help";
// The tests treat the first folder as English and the second as Chinese.
const char* const kFolders[] = {"mqcps_E", "mqcps_S"};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Checks byte structure only: a lead byte announces 0 to 3 continuation bytes of the form
// 10xxxxxx. For example, C3 A9 passes: C3 masks to C0, so one byte follows, and A9 masks to 80. A
// stray continuation byte, a byte F8 or above, or a sequence cut off by the end all fail.
bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        // With extra above zero, the last continuation byte sits at i + extra, which must lie
        // inside the text.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80)
                return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Collects capture group 1 of every match, so each pattern passed in needs a group.
std::vector<std::string> matches(const std::string& text, const std::regex& re) {
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

// Page name -> its text, for one language folder.
std::map<std::string, std::string> pagesOf(const char* folder) {
    // Only .html files directly in the folder count, keyed by bare file name.
    std::map<std::string, std::string> pages;
    for (const auto& e : fs::directory_iterator(kHelp / folder))
        if (e.path().extension() == ".html")
            pages[e.path().filename().string()] = readFile(e.path());
    return pages;
}

// Keeps every id value in document order, repeats included; anchorsOf folds them into a set.
std::vector<std::string> anchorList(const std::string& page) {
    static const std::regex id(R"re(\bid="([^"]+)")re");
    return matches(page, id);
}

std::set<std::string> anchorsOf(const std::string& page) {
    auto list = anchorList(page);
    return {list.begin(), list.end()};
}

// Checks both ways: every English page must exist in Chinese with the same set of ids, and every
// Chinese page must exist in English.
TEST(HelpPages, BothLanguagesHoldTheSamePagesAndAnchors) {
    auto english = pagesOf(kFolders[0]);
    auto chinese = pagesOf(kFolders[1]);
    ASSERT_FALSE(english.empty());
    for (const auto& [name, text] : english) {
        auto other = chinese.find(name);
        if (other == chinese.end()) {
            ADD_FAILURE() << kFolders[1] << " lacks " << name;
            continue;
        }
        // F1 jumps to the same anchor whatever the language.
        EXPECT_EQ(anchorsOf(text), anchorsOf(other->second)) << name;
    }
    for (const auto& [name, text] : chinese)
        EXPECT_TRUE(english.count(name)) << kFolders[0] << " lacks " << name;
}

TEST(HelpPages, DeclareUtf8AndEveryLocalLinkResolves) {
    // Matched case-insensitively, so an upper-case META CHARSET="UTF-8" also counts.
    static const std::regex charset(R"re(<meta\s+charset="utf-8")re", std::regex::icase);
    static const std::regex href(R"re(\bhref="([^"]*)")re");
    for (const char* folder : kFolders) {
        auto pages = pagesOf(folder);
        for (const auto& [name, text] : pages) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            EXPECT_TRUE(validUtf8(text)) << "not valid UTF-8";
            EXPECT_TRUE(std::regex_search(text, charset)) << "no <meta charset=\"utf-8\">";
            // A set smaller than the list means some id occurs more than once.
            EXPECT_EQ(anchorsOf(text).size(), anchorList(text).size()) << "an anchor is used twice";
            bool linksBack = false;
            for (const auto& link : matches(text, href)) {
                // Links containing :// and mailto links are skipped; every other link must name a
                // page in the same folder.
                if (link.find("://") != std::string::npos || link.rfind("mailto:", 0) == 0)
                    continue;
                auto hash = link.find('#');
                std::string target = link.substr(0, hash);
                // A link consisting only of #anchor points into the page itself.
                if (target.empty())
                    target = name;
                // Any local link whose page part is index.html counts as the way back, with or
                // without an anchor.
                linksBack |= target == "index.html";
                auto page = pages.find(target);
                if (page == pages.end()) {
                    ADD_FAILURE() << "link to a missing page: " << link;
                    continue;
                }
                if (hash != std::string::npos) {
                    // The text after # must be an id on the target page. An empty anchor never
                    // matches, since the id pattern needs at least one character.
                    EXPECT_TRUE(anchorsOf(page->second).count(link.substr(hash + 1)))
                        << "link to a missing anchor: " << link;
                }
            }
            // The contents page itself needs no link back.
            if (name != "index.html") {
                EXPECT_TRUE(linksBack) << "no link back to the contents";
            }
        }
    }
}

TEST(HelpPages, EveryTopicHasItsPageAndEveryTabItsSection) {
    // Editors by command id, dialogs by their id, and the pages the others link to.
    const std::map<std::string, std::vector<std::string>> topics = {
        {"index", {}},
        {"32800", {}},
        {"32801", {}},
        {"32802", {}},
        {"32803", {}},
        {"32805", {}},
        {"32807", {}},
        {"32809", {}},
        {"32815", {}},
        {"32821", {}},
        {"32822", {"p3656", "p3657"}},
        {"32823", {}},
        {"32824", {"p2311", "p2313"}},
        {"32854", {"p5301", "p5302"}},
        {"32884", {"p3800", "p3803"}},
        {"32885", {}},
        {"32886", {}},
        {"32887", {}},
        {"32888", {}},
        {"32895", {}},
        {"32905", {}},
        {"32906", {}},
        {"32771", {}},
        {"32772", {}},
        {"32773", {}},
        {"32774", {}},
        {"32777", {}},
        {"32696", {}},
        {"32697", {}},
        {"32698", {}},
        {"32699", {}},
        {"7210", {}},
        {"57601", {}},
        {"57603", {}},
        {"57604", {}},
        {"57609", {}},
        {"57664", {}},
        {"backups", {}},
        {"exchange", {}},
    };
    for (const char* folder : kFolders) {
        auto pages = pagesOf(folder);
        for (const auto& [topic, sections] : topics) {
            // Each topic needs topic.html in both folders, and each listed section must be an id
            // on that page.
            auto page = pages.find(topic + ".html");
            if (page == pages.end()) {
                ADD_FAILURE() << folder << " has no page for topic " << topic;
                continue;
            }
            auto ids = anchorsOf(page->second);
            for (const auto& s : sections)
                EXPECT_TRUE(ids.count(s)) << folder << "/" << topic << " lacks section " << s;
        }
    }
}

}  // namespace
}  // namespace mq
