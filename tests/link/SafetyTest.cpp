// Never losing a radio's memory: backups of every read and of what a radio held before a
// write, verify after write, the way back from a failed write, and the port diagnostics.
// The real mqcps-cli against a simulated radio on a pseudo-terminal.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "codeplug/Backups.h"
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

using Memory = std::array<std::uint8_t, kCodeplugImageSize>;

class Safety : public CliRadioFixture {
protected:
    void SetUp() override {
        CliRadioFixture::SetUp();
        ASSERT_EQ(cli("new --type MQ-370 --range 400-470 -o " + file("a.dat")).status, 0);
        ASSERT_TRUE(sim::loadMemoryFile(home.file("a.dat"), original.memory));
    }
    std::string file(const std::string& name) { return quote(home.file(name).string()); }
    std::vector<BackupEntry> backups() { return listBackups(); }

    sim::RadioConfig original;
};

TEST_F(Safety, AReadKeepsExactlyOneBackupEqualToTheRadio) {
    startRadio(original);
    auto read = cli("read " + port() + " -o " + file("b.dat"));
    ASSERT_EQ(read.status, 0) << read.err;
    auto list = backups();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, BackupKind::Read);
    EXPECT_EQ(list[0].model, "MQ-370U");
    EXPECT_NE(read.err.find(list[0].path.string()), std::string::npos);
    Memory kept{};
    ASSERT_TRUE(readImage(list[0].path, kept));
    EXPECT_EQ(kept, original.memory);
}

TEST_F(Safety, AFailedWriteNamesWhatWasWrittenAndItsBackupBringsTheRadioBack) {
    // The radio holds something else than the file at channel 1 (its power level).
    sim::RadioConfig radio = original;
    radio.memory[0x580 + 17] ^= 0x10;
    const Memory before = radio.memory;
    radio.failWriteAddress = 0x5C0;
    startRadio(radio);

    auto write = cli("write " + file("a.dat") + " " + port());
    EXPECT_EQ(write.status, 3);
    EXPECT_NE(write.err.find("0x05C0"), std::string::npos) << write.err;
    EXPECT_NE(write.err.find("0x0580-0x05BF"), std::string::npos) << write.err;
    auto list = backups();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, BackupKind::BeforeWrite);
    EXPECT_NE(write.err.find("restore " + list[0].path.string()), std::string::npos);
    const Memory partly = radio_->memory();
    EXPECT_NE(partly, before);  // the write got as far as channel 1

    // The cable is fine again: restore writes every byte back, programming date included.
    sim::RadioConfig again = radio;
    again.memory = partly;
    again.failWriteAddress.reset();
    startRadio(again);
    auto restore = cli("restore " + quote(list[0].path.string()) + " " + port() + " --no-backup");
    ASSERT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(radio_->memory(), before);
}

TEST_F(Safety, VerifyCatchesAByteTheRadioStoredWrongly) {
    sim::RadioConfig radio = original;
    radio.storeWrongAddress = 0x593;
    startRadio(radio);
    auto verified = cli("write " + file("a.dat") + " " + port() + " --no-backup");
    EXPECT_EQ(verified.status, 3);
    EXPECT_NE(verified.err.find("0x0593"), std::string::npos) << verified.err;
    auto unchecked = cli("write " + file("a.dat") + " " + port() + " --no-backup --no-verify");
    EXPECT_EQ(unchecked.status, 0) << "without verify the fault goes unnoticed";
    auto good = original;
    startRadio(good);
    auto ok = cli("write " + file("a.dat") + " " + port() + " --no-backup");
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.err.find(language().message(MessageId::WriteVerified)), std::string::npos);
}

TEST_F(Safety, PortsSayWhyEachDoesOrDoesNotWork) {
    // [Ports] maps every port to a device that does not exist, COM3 later to a terminal.
    auto mapPorts = [&](const std::string& com3) {
        std::string ports = "[Ports]\n";
        for (int n = 1; n <= 16; ++n)
            ports +=
                "COM" + std::to_string(n) + "=" +
                (n == 3 && !com3.empty() ? com3 : home.file("none" + std::to_string(n)).string()) +
                "\n";
        home.write("Settings.ini", ports);
    };
    mapPorts("");
    auto none = cli("ports");
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("No serial device found"), std::string::npos) << none.out;

    // A pseudo-terminal stands in for a cable; its other end stays with this process.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string device = ptsname(master);
    mapPorts(device);
    auto free = cli("ports");
    EXPECT_NE(
        free.out.find("COM3  " + device + "  " + language().message(MessageId::PortAvailable)),
        std::string::npos)
        << free.out;

    // Another program holds the device open.
    pid_t holder = fork();
    if (holder == 0) {
        int fd = open(device.c_str(), O_RDWR | O_NOCTTY);
        dup2(fd, 0);
        execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ToolResult held;
    for (int i = 0; i < 50; ++i) {  // until the child has opened it
        held = cli("ports");
        if (held.out.find("in use by sleep") != std::string::npos)
            break;
        usleep(50000);
    }
    kill(holder, SIGTERM);
    waitpid(holder, nullptr, 0);
    close(master);
    EXPECT_NE(held.out.find("in use by sleep (pid " + std::to_string(holder) + ")"),
              std::string::npos)
        << held.out;
    EXPECT_NE(cli("ports --all")
                  .out.find("COM1  " + home.file("none1").string() + "  " +
                            language().message(MessageId::PortMissing)),
              std::string::npos);
}

}  // namespace
}  // namespace mq::test
