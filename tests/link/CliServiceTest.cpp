// mqcps-cli's workshop commands end to end against a simulated radio on a pseudo-terminal:
// identify, write-tune and the embedded messages, their service-level gate and failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "codeplug/CodeplugFile.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "tests/link/CliRadioFixture.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::test {
namespace {

class CliService : public CliRadioFixture {
protected:
    // Writes the level under "User Mode" in the home directory's Settings.ini, which the CLI then
    // runs against through --home.
    void setLevel(int code) {
        ASSERT_TRUE(IniFile::writeString(home.file("Settings.ini"), "User Mode", "Level",
                                         std::to_string(code)));
    }
    // Copies the text's bytes into the simulated memory with no terminator. The caller pads the
    // text when the field must be filled.
    static void put(sim::RadioConfig& radio, std::uint32_t address, const std::string& text) {
        std::memcpy(&radio.memory[address], text.data(), text.size());
    }
};

TEST_F(CliService, IdentifyShowsTheRadioAtTheFactoryLevelOnly) {
    sim::RadioConfig radio;
    // The serial field at 0x48 is 16 bytes padded with spaces. The output line shows it without
    // the padding, directly followed by the line break.
    radio.signalCode = 2;
    put(radio, 0x48, "SN-00042        ");
    startRadio(radio);

    // At the default level identify fails with status 1 before a single frame reaches the radio.
    const ToolResult normal = cli("identify" + port());
    EXPECT_EQ(normal.status, 1);
    EXPECT_EQ(radio_->frames(), 0);

    setLevel(kServiceCodeFactory);
    const ToolResult r = cli("identify" + port());
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"Model name:       MQ-370U", "Radio type:       MQ-370", "400-470 MHz",
          "Signalling type:  2", "Firmware version: 5.01.01.001", "Serial number:    SN-00042\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // Identify only reads: nothing is written, and the radio is left idle.
    EXPECT_TRUE(radio_->writes().empty());
    EXPECT_EQ(radio_->mode(), kModeIdle);
}

TEST_F(CliService, WriteTuneSendsOnlyTheTwelveTuningBlocksAndEndsInModeOne) {
    const auto file = home.file("a.dat");
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 -o " + quote(file.string())).status, 0);
    std::array<std::uint8_t, kCodeplugImageSize> image{};
    ASSERT_TRUE(readImage(file, image));
    setLevel(kServiceCodeFactory);

    sim::RadioConfig radio;
    startRadio(radio);
    const ToolResult r = cli("write-tune " + quote(file.string()) + port());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(language().message(MessageId::ServiceWriteDone)), std::string::npos);
    const auto writes = radio_->writes();
    // Twelve writes of 16 bytes, from 0x340 up to 0x3FF, in address order. The bytes just outside,
    // 0x33F and 0x400, stay 0xFF.
    ASSERT_EQ(writes.size(), 12u);
    for (std::size_t k = 0; k < writes.size(); ++k)
        EXPECT_EQ(writes[k], std::make_pair(std::uint32_t(0x340 + 16 * k), std::uint16_t(16)));
    const auto memory = radio_->memory();
    EXPECT_TRUE(std::equal(&memory[0x340], &memory[0x400], &image[0x340]));
    EXPECT_EQ(memory[0x33F], 0xFF);
    EXPECT_EQ(memory[0x400], 0xFF);
    EXPECT_EQ(radio_->mode(), kModeIdle);
    radio_->stop();

    // A failing block: its address in the message, status 3, the radio back in mode 1.
    radio.failAddress = 0x385;
    // (0x385 - 0x340) / 16 = 4, so blocks 0 to 3 are recorded and the fifth, at 0x380, fails. The
    // message names the block's start, 0x0380, and the radio still ends idle.
    startRadio(radio);
    const ToolResult failed = cli("write-tune " + quote(file.string()) + port());
    EXPECT_EQ(failed.status, 3);
    EXPECT_NE(failed.err.find("0x0380"), std::string::npos) << failed.err;
    EXPECT_EQ(radio_->writes().size(), 4u);
    EXPECT_EQ(radio_->mode(), kModeIdle);
    radio_->stop();

    // A radio of another range is refused before anything is written.
    radio.failAddress.reset();
    // Same image, radio of another range: status 1 with no write. Level 0 is then refused too.
    radio.rangeLower = 136;
    radio.rangeUpper = 174;
    startRadio(radio);
    const ToolResult other = cli("write-tune " + quote(file.string()) + port());
    EXPECT_EQ(other.status, 1) << other.err;
    EXPECT_TRUE(radio_->writes().empty());

    setLevel(0);
    EXPECT_EQ(cli("write-tune " + quote(file.string()) + port()).status, 1);
}

TEST_F(CliService, EmbeddedMessagesAreReadAndWrittenBehindThePassword) {
    sim::RadioConfig radio;
    // The message area 0x410 to 0x49F is filled with spaces. The password sits at 0x410 and a
    // second field at 0x418, followed by four 32-byte messages at 0x420, 0x440, 0x460 and 0x480.
    // Read prints one line per message, trailing spaces dropped, empty messages as blank lines.
    std::fill(&radio.memory[0x410], &radio.memory[0x4A0], 0x20);
    put(radio, 0x410, "1234");
    put(radio, 0x418, "SECOND");
    put(radio, 0x420, "Return to base");
    put(radio, 0x460, "Call 555");
    startRadio(radio);

    const ToolResult read = cli("embedded read" + port());
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "Return to base\n\nCall 555\n\n");

    // The input mixes CR LF and LF line ends and has an over-long second line. A wrong password
    // gives status 1 with no write.
    home.write("m.txt", "First\r\nSecond message that is far too long to fit\n\nFourth\n");
    const std::string write = "embedded write " + quote(home.file("m.txt").string()) + port();
    const ToolResult refused = cli(write + " --password 9999");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(language().message(MessageId::WrongPassword)), std::string::npos);
    EXPECT_TRUE(radio_->writes().empty());

    const ToolResult written = cli(write + " --password 1234");
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_NE(written.err.find("message 2 cut to 32"), std::string::npos);
    // 0x410 to 0x49F is 144 bytes, written as nine 16-byte blocks starting at 0x410. The password
    // area is rewritten unchanged, message 2 is cut to 32 characters with a warning, and the empty
    // third line stays empty.
    ASSERT_EQ(radio_->writes().size(), 9u);
    EXPECT_EQ(radio_->writes().front().first, 0x410u);
    const auto m = radio_->memory();
    auto text = [&](std::uint32_t at, std::size_t n) { return std::string(&m[at], &m[at] + n); };
    EXPECT_EQ(text(0x410, 16), "1234    SECOND  ");
    EXPECT_EQ(text(0x420, 32), "First" + std::string(27, ' '));
    EXPECT_EQ(text(0x440, 32), "Second message that is far too l");
    EXPECT_EQ(text(0x480, 6), "Fourth");
    EXPECT_EQ(radio_->mode(), kModeIdle);

    home.write("five.txt", "1\n2\n3\n4\n5\n");
    // Five lines are more than the four message slots, giving status 1. A write with no file and
    // the erase command both end with status 2.
    EXPECT_EQ(cli("embedded write " + quote(home.file("five.txt").string()) + port()).status, 1);
    EXPECT_EQ(cli("embedded write" + port()).status, 2);
    EXPECT_EQ(cli("embedded erase" + port()).status, 2);
}

TEST_F(CliService, EmbeddedReadFailureNamesTheBlock) {
    sim::RadioConfig radio;
    // 0x455 lies in the block starting at 0x450, which the message names. Nothing is printed, and
    // the radio is left idle.
    radio.failAddress = 0x455;
    startRadio(radio);
    const ToolResult r = cli("embedded read" + port());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("0x0450"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(radio_->mode(), kModeIdle);
}

}  // namespace
}  // namespace mq::test
