// Codeplug texts on their way to JSON and to a terminal.

#include <iconv.h>

#include <gtest/gtest.h>

#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

// Checked by the C library's converter, not by the code under test.
bool validUtf8(const std::string& s) {
    iconv_t cd = iconv_open("UTF-8", "UTF-8");
    std::string in = s;
    std::string out(s.size() * 4 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = in.size(), ol = out.size();
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && il == 0;
    iconv_close(cd);
    return ok;
}

TEST(TextEscape, JsonIsValidUtf8AndKeepsEveryByteRecoverable) {
    struct Case {
        std::string raw, json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"caf\xC3\xA9 \xE4\xB8\xAD", "\"caf\xC3\xA9 \xE4\xB8\xAD\""},  // valid UTF-8 stays
        {"caf\xE9", "\"caf\\u00e9\""},                                 // a Latin-1 byte
        {"\xFF\xFE", "\"\\u00ff\\u00fe\""},
        {"\xC0\xAF", "\"\\u00c0\\u00af\""},             // an overlong '/'
        {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},  // a surrogate
        {"\xE4\xB8", "\"\\u00e4\\u00b8\""},             // a cut sequence
        {"q\"\\\n\x01", "\"q\\\"\\\\\\n\\u0001\""},
    };
    for (const auto& c : cases) {
        const std::string json = jsonString(c.raw);
        EXPECT_EQ(json, c.json);
        EXPECT_TRUE(validUtf8(json)) << json;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_TRUE(validUtf8(jsonString(all)));
}

TEST(TextEscape, TerminalsSeeNoControlCharacters) {
    struct Case {
        std::string raw, shown;
    } cases[] = {
        {"field radios", "field radios"},
        {"\x1B]0;owned\x07\x1B[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"two\nlines\tand \\", "two\\nlines\\tand \\\\"},
        {"\xC2\x9B"
         "31m",
         "\\u009b31m"},  // the C1 control introducer
        {"\x7F\xFF", "\\x7f\\xff"},
        {"\xE4\xB8\xAD\xC3\xA9", "\xE4\xB8\xAD\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable(c.raw), c.shown);
}

}  // namespace
}  // namespace mq::cli
