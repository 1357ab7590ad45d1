// mqcps-cli read and write end to end: the real program against a simulated radio on a
// pseudo-terminal, in a throw-away program directory.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "codeplug/CodeplugFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "tests/link/CliRadioFixture.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::test {
namespace {

using CliRadio = CliRadioFixture;

// A default file made by the CLI is loaded into the simulator. Reading the radio back must give
// the same bytes. Writing it must give 82 block writes plus one more.
TEST_F(CliRadio, ReadsARadioIntoAFileAndWritesItBack) {
    ASSERT_EQ(
        cli("new --type MQ-370 --range 400-470 -o " + quote(home.file("a.dat").string())).status,
        0);
    sim::RadioConfig radio;
    ASSERT_TRUE(sim::loadMemoryFile(home.file("a.dat"), radio.memory));
    startRadio(radio);

    const ToolResult read = cli("read " + port() + " -o " + quote(home.file("b.dat").string()));
    ASSERT_EQ(read.status, 0) << read.err;
    // Progress is written to stderr and must reach 100%.
    EXPECT_NE(read.err.find("100%"), std::string::npos);
    std::array<std::uint8_t, kCodeplugImageSize> saved{};
    ASSERT_TRUE(readImage(home.file("b.dat"), saved));
    EXPECT_EQ(saved, radio.memory);

    const ToolResult write = cli("write " + quote(home.file("b.dat").string()) + " " + port());
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(radio_->writes().size(), 82u + 1);
    radio_->stop();
}

// Radio failures end with status 3: a port that does not exist, and a block that fails. The two
// command lines the test treats as malformed, read with no output file and a port of "17", end
// with status 2.
TEST_F(CliRadio, FailuresEndWithTheirMessageAndStatusAndNoFile) {
    const auto out = home.file("b.dat");
    ToolResult none =
        cli("read --port " + quote(home.file("absent").string()) + " -o " + quote(out.string()));
    EXPECT_EQ(none.status, 3);
    EXPECT_NE(none.err.find(language().message(MessageId::NoRadioFound)), std::string::npos);

    sim::RadioConfig radio;
    // The failing block's address appears in the message as four hex digits, "0x0400", and no
    // partial output file is left behind.
    radio.failAddress = 0x400;
    startRadio(radio);
    ToolResult failed = cli("read " + port() + " -o " + quote(out.string()));
    EXPECT_EQ(failed.status, 3);
    EXPECT_NE(failed.err.find("0x0400"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));

    EXPECT_EQ(cli("read " + port()).status, 2);
    EXPECT_EQ(cli("read --port 17 -o x.dat").status, 2);
    radio_->stop();
}

// A program directory whose catalogue cannot be written: the new range is reported as not
// added (status 3), and the saved file still describes the radio's range completely.
TEST_F(CliRadio, ANewRangeThatCannotBeStoredIsReported) {
    const auto catalogueFile = home.file("Model.dat");
    const std::string before = readFile(catalogueFile);
    // As a normal user the directory is made read-only. As root chmod does not stop a rename, so
    // Model.dat gets the immutable flag through chattr. The destructor undoes whichever was set,
    // and the test skips when neither took.
    struct Unwritable {  // as root only the immutable flag stops a rename
        std::filesystem::path path;
        bool set = false;
        explicit Unwritable(std::filesystem::path dir) : path(std::move(dir)) {
            if (::geteuid() != 0)
                set = ::chmod(path.c_str(), 0555) == 0;
            else
                set = std::system(
                          ("chattr +i " + quote((path / "Model.dat").string()) + " 2>/dev/null")
                              .c_str()) == 0;
        }
        ~Unwritable() {
            if (::geteuid() != 0)
                ::chmod(path.c_str(), 0755);
            else
                std::system(("chattr -i " + quote((path / "Model.dat").string())).c_str());
        }
    } unwritable(home.path());
    if (!unwritable.set)
        GTEST_SKIP() << "this file system cannot make Model.dat unwritable";

    sim::RadioConfig radio;
    ASSERT_TRUE(readImage(defaultSetPath(home.path(), "MQ-370", "400-470"), radio.memory));
    // A range of 350-390 with attribute 0x15, which --add-range must try to add to the catalogue.
    radio.rangeLower = 350;
    radio.rangeUpper = 390;
    radio.attribute = 0x15;
    startRadio(radio);
    const auto out = home.file("b.dat");
    // Status 3 with the catalogue's path in the message. The saved file's header still carries the
    // full range and attribute, and the catalogue is unchanged.
    const ToolResult r = cli("read " + port() + " --add-range -o " + quote(out.string()));
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find(catalogueFile.string()), std::string::npos) << r.err;
    const auto header = readHeader(out);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->rangeText(), "350-390");
    EXPECT_EQ(header->rangeAttribute(), 0x15);
    EXPECT_EQ(readFile(catalogueFile), before);
    radio_->stop();
}

}  // namespace
}  // namespace mq::test
