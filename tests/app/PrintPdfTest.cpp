// The printed report as a PDF from the desktop program, read back with poppler's tools, and
// the command line's text pages of the same codeplug.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

// Standard output of a shell command.
std::string capture(const std::string& command) {
    // Reads the pipe in 4096-byte chunks until fread returns 0. If popen fails, the result is an
    // empty string, so callers then find none of the text they search for.
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
            out.append(buf, n);
        pclose(f);
    }
    return out;
}

class PrintPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test of the fixture is skipped when either poppler tool is absent. `command -v`
        // must succeed for both tools.
        if (std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") != 0)
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
        // Each test starts from a fresh codeplug made by the command-line tool. If it cannot be
        // made, there is nothing to print, so the test stops here.
        auto r = test::runTool("mqcps-cli", home_ + "new --type MQ-370 --range 400-470 -o " +
                                                test::quote(codeplug.string()));
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // Argument order: `--home <dir> --print-pdf <pdf> <extra> <codeplug>`. home_ already ends in a
    // space. The offscreen platform lets the desktop program run without a display.
    test::ToolResult printPdf(const std::string& extra) {
        return test::runTool("mqcps",
                             home_ + "--print-pdf " + test::quote(pdf.string()) + " " + extra +
                                 " " + test::quote(codeplug.string()),
                             "QT_QPA_PLATFORM=offscreen");
    }
    // Returns -1 when pdfinfo printed no "Pages:" line, for example when the PDF is missing. atoi
    // skips the blanks after the six-character label.
    int pdfPages() {
        auto info = capture("pdfinfo " + test::quote(pdf.string()));
        auto at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    // The "-" argument sends the extracted text to standard output, so capture can read it.
    std::string pdfText() { return capture("pdftotext " + test::quote(pdf.string()) + " -"); }

    test::TempHome home;
    // Built from home during construction. This works because home is declared before home_,
    // codeplug and pdf, and members are initialised in declaration order.
    std::string home_ = "--home " + test::quote(home.path().string()) + " ";
    std::filesystem::path codeplug = home.file("radio.dat");
    std::filesystem::path pdf = home.file("radio.pdf");
};

TEST_F(PrintPdf, EveryItemOnTheSamePagesAsTheTextReport) {
    auto r = printPdf("");
    ASSERT_EQ(r.status, 0) << r.err;
    auto text = test::runTool("mqcps-cli", home_ + "print " + test::quote(codeplug.string()));
    ASSERT_EQ(text.status, 0) << text.err;
    // The text report separates pages with form feeds, so n form feeds mean n+1 pages (two '\f'
    // give 3 pages). The page counts are compared only after a report of more than one page is
    // confirmed.
    int textPages = 1 + static_cast<int>(std::count(text.out.begin(), text.out.end(), '\f'));
    EXPECT_GT(textPages, 1);
    EXPECT_EQ(pdfPages(), textPages);
    auto content = pdfText();
    for (const char* expected : {"Radio Information", "Programmable Keys", "Channel Basic - 1",
                                 "DTMF System Advanced - 1", "radio.dat", "Page 1 of "})
        EXPECT_NE(content.find(expected), std::string::npos) << expected;
}

TEST_F(PrintPdf, ChosenItemsOnlyAndUnknownIdsRefused) {
    // With only two items printed, the whole report fits on one page, and the footer counts just
    // that page.
    ASSERT_EQ(printPdf("--items 5300,4650").status, 0);
    EXPECT_EQ(pdfPages(), 1);
    auto content = pdfText();
    EXPECT_NE(content.find("DTMF System Basic - 1"), std::string::npos);
    EXPECT_NE(content.find("Mode"), std::string::npos);
    EXPECT_EQ(content.find("Radio Information"), std::string::npos);
    EXPECT_NE(content.find("Page 1 of 1"), std::string::npos);

    // Exit status 2 refuses an unknown item id in the desktop program and a non-numeric id in the
    // command-line tool.
    EXPECT_EQ(printPdf("--items 9999").status, 2);
    EXPECT_EQ(
        test::runTool("mqcps-cli", home_ + "print --items 12,x " + test::quote(codeplug.string()))
            .status,
        2);
}

}  // namespace
}  // namespace mq
