// mqcps-cli get, set and import-json end to end: what a script sees.

#include <gtest/gtest.h>

#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::quote;

// SetUp writes a.dat, an MQ-470 codeplug for 400-470 MHz with the note kept, before every test. A
// failed ASSERT there stops that test.
class ExchangeCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(cli("new --type MQ-470 --range 400-470 --note kept -o " + file("a.dat")).status,
                  0);
    }
    test::ToolResult cli(const std::string& args) {
        return test::runTool("mqcps-cli", "--home " + quote(home.path().string()) + " " + args);
    }
    std::string file(const std::string& name) { return quote(home.file(name).string()); }
    test::TempHome home;
};

// set applies every assignment and reports on stderr each value the rules changed: 480 MHz is
// clamped to the top of the range, 470.
TEST_F(ExchangeCli, SetSaysWhatTheRulesChangedAndRefusalsWriteNothing) {
    auto r = cli("set " + file("a.dat") + " channels.2.rxFrequency=480 'keys.topKeyShort=Monitor'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("channels.2.rxFrequency: clamped into 400-470 MHz: 470.00000"),
              std::string::npos)
        << r.err;
    r = cli("get " + file("a.dat") + " channels.2.rxFrequency keys.topKeyShort");
    // With several keys get prints key=value lines, and with one key only the bare value.
    EXPECT_EQ(r.out, "channels.2.rxFrequency=470.00000\nkeys.topKeyShort=Monitor\n");
    EXPECT_EQ(cli("get " + file("a.dat") + " channels.2.rxFrequency").out, "470.00000\n");

    const auto before = test::readFile(home.file("a.dat"));
    // One bad value refuses the whole call, so the valid power change in the same call is not
    // written either, as the byte comparison below proves.
    r = cli("set " + file("a.dat") + " channels.1.power=High 'channels.1.rxTone=CTCSS 1.0'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("channels.1.rxTone: not a CTCSS value"), std::string::npos) << r.err;
    // Validation refuses a scan list member that is no channel: named as check names it.
    r = cli("set " + file("a.dat") + " 'scanLists.1.members=1 2'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Member 3"), std::string::npos) << r.err;
    EXPECT_EQ(test::readFile(home.file("a.dat")), before);
    // An unknown field in get is a refusal (1), while an assignment without = is a usage error
    // (2).
    EXPECT_EQ(cli("get " + file("a.dat") + " channels.1.nothing").status, 1);
    EXPECT_EQ(cli("set " + file("a.dat") + " channels.1.power").status, 2);
}

TEST_F(ExchangeCli, ImportJsonTakesTheDumpBackAndNamesErrors) {
    ASSERT_EQ(
        cli("set " + file("a.dat") + " 'channels.3.rxTone=CDCSS 114' -o " + file("b.dat")).status,
        0);
    home.write("b.json", cli("dump --json " + file("b.dat")).out);
    // The JSON dump of b.dat imported over a.dat carries b's changed tone into c.dat.
    auto r = cli("import-json " + file("a.dat") + " " + file("b.json") + " -o " + file("c.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(cli("get " + file("c.dat") + " channels.3.rxTone").out, "CDCSS 114\n");

    home.write("bad.json", R"({"channels": {"3": {"rxTone": "loud"}}, "colour": "red"})");
    // Errors are collected instead of stopping at the first: both the bad tone and the unknown
    // top-level key are named, and no output file appears.
    r = cli("import-json " + file("a.dat") + " " + file("bad.json") + " -o " + file("d.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("channels.3.rxTone: not a tone"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("colour: unknown key"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(home.file("d.dat")));
    home.write("broken.json", "{\"channels\": [");
    EXPECT_EQ(
        cli("import-json " + file("a.dat") + " " + file("broken.json") + " -o " + file("d.dat"))
            .status,
        1);
}

TEST_F(ExchangeCli, DiffListsValuesOrBytesAndSaysByItsStatus) {
    // diff exits 0 for equal files, 1 when they differ and 3 when a file cannot be read. Value
    // differences read key: old -> new.
    EXPECT_EQ(cli("diff " + file("a.dat") + " " + file("a.dat")).status, 0);
    ASSERT_EQ(cli("set " + file("a.dat") + " keys.topKeyShort=Monitor -o " + file("b.dat")).status,
              0);
    auto r = cli("diff " + file("a.dat") + " " + file("b.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("keys.topKeyShort: Emergency Off -> Monitor\n"), std::string::npos)
        << r.out;
    // --bytes lists raw byte differences instead of decoded values.
    r = cli("diff --bytes " + file("a.dat") + " " + file("b.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("$E.0x"), std::string::npos) << r.out;
    EXPECT_EQ(cli("diff " + file("a.dat") + " " + file("none.dat")).status, 3);
}

TEST_F(ExchangeCli, ChannelsTravelAsCsvBetweenRadioTypes) {
    ASSERT_EQ(cli("set " + file("a.dat") + " 'channels.2.rxTone=CDCSS 114'").status, 0);
    ASSERT_EQ(cli("export-csv " + file("a.dat") + " -o " + file("a.csv")).status, 0);
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 -o " + file("c.dat")).status, 0);
    auto r = cli("import-csv " + file("c.dat") + " " + file("a.csv") + " -o " + file("d.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("line 3 -> channel 2\n"), std::string::npos) << r.out;
    EXPECT_EQ(cli("get " + file("d.dat") + " channels.2.rxTone").out, "CDCSS 114\n");

    home.write("bad.csv", "Location,Frequency\n1,440\n2,146.52\n");
    r = cli("import-csv " + file("c.dat") + " " + file("bad.csv") + " -o " + file("e.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 3: the receive frequency 146.52000 does not fit"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(home.file("e.dat")));
    r = cli("import-csv " + file("c.dat") + " " + file("bad.csv") + " --skip-bad -o " +
            file("e.dat"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(cli("get " + file("e.dat") + " channels.1.rxFrequency").out, "440.00000\n");
}

}  // namespace
}  // namespace mq
