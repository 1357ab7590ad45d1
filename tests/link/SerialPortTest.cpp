/*
 * Tests SerialPort against a pseudo-terminal pair, with the test playing the radio by writing into
 * the master side while the port opens the slave path. The fixture opens the slave and sets a
 * 9600-baud, 8-bit, no-parity, two-stop-bit line before each test. The tests cover exclusive
 * opening, the raw termios flags, restoring the old settings when the port goes away, read timing
 * with and without a timeout, purging input, and line errors injected by overriding takeLineError.
 */
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "link/SerialPort.h"

namespace mq::test {
namespace {

using Clock = std::chrono::steady_clock;

// Uses steady_clock, so changes to the system clock cannot distort the timing checks.
long long elapsedMs(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// User plus system CPU time of the calling thread only, in milliseconds: 0 s and 40000 µs give
// 40.0 ms. It shows that a blocking read sleeps rather than polls.
double threadCpuMs() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// A pseudo-terminal pair: the test plays the radio on the master side.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string path;
    Pty() {
        char name[128];
        // If openpty fails, path stays empty, which the fixture asserts on, and both descriptors
        // stay -1.
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = name;
        }
    }
    ~Pty() {
        close(master);
        close(slave);
    }
    void send(const char* text) const {
        // An ASSERT in a void helper only returns from send; the failure is still recorded on the
        // test.
        ASSERT_EQ(write(master, text, std::strlen(text)), static_cast<ssize_t>(std::strlen(text)));
    }
};

struct SerialPortTest : ::testing::Test {
    Pty pty;
    SerialPort port;
    void SetUp() override {
        ASSERT_FALSE(pty.path.empty());
        ASSERT_EQ(port.open(pty.path), 1);
        ASSERT_EQ(port.setLine(9600, 8, kParityNone, kTwoStopBits), 1);
    }
};

TEST(SerialPortOpen, MissingDeviceOrNonTerminalLeavesThePortClosed) {
    SerialPort port;
    EXPECT_EQ(port.open("/dev/does-not-exist"), 0);
    // /dev/null opens as a file but is not a terminal, so open must refuse it. The two close calls
    // that follow show that closing a closed port still returns 1.
    EXPECT_EQ(port.open("/dev/null"), 0);  // not a terminal
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.close(), 1);
    EXPECT_EQ(port.close(), 1);
}

TEST_F(SerialPortTest, OpensExclusivelyAndSetsARaw8N2Line) {
    SerialPort second;
    // While the fixture's port holds the device, a second open of the same path fails.
    EXPECT_EQ(second.open(pty.path), 0);

    termios t{};
    ASSERT_EQ(tcgetattr(port.fd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_cflag & (PARENB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);

    // 12345 is not a standard rate, so setLine refuses it and returns 0.
    EXPECT_EQ(port.setLine(12345, 8, kParityNone, kTwoStopBits), 0);  // no such rate
}

TEST(SerialPortClose, PutsThePreviousLineSettingsBack) {
    Pty pty;
    termios before{};
    ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
    // A fresh terminal is in canonical mode, so a raw setting left behind by the port would show
    // up in the comparison below.
    ASSERT_NE(before.c_lflag & ICANON, 0u);  // a fresh terminal is in line mode
    {
        SerialPort port;
        ASSERT_EQ(port.open(pty.path), 1);
        ASSERT_EQ(port.setLine(9600, 8, kParityNone, kTwoStopBits), 1);
    }
    termios after{};
    ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    SerialPort again;  // and the port is free again
    EXPECT_EQ(again.open(pty.path), 1);
}

TEST_F(SerialPortTest, ReadReturnsQueuedBytesAtOnceAndAShortCountAfterTheTimeout) {
    port.setReadTimeout(300);
    pty.send("abcdef");
    // The short sleep lets the bytes reach the slave side, so that the read finds all six already
    // queued and returns at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    char buf[8] = {};
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(reinterpret_cast<std::uint8_t*>(buf), 6), 6u);
    EXPECT_LT(elapsedMs(t0), 50);
    EXPECT_STREQ(buf, "abcdef");

    // A silent radio: nothing after a little over 300 ms, waited for without spinning.
    pty.send("xy");
    t0 = Clock::now();
    const double cpu0 = threadCpuMs();
    EXPECT_EQ(port.read(reinterpret_cast<std::uint8_t*>(buf), 6), 2u);
    const auto waited = elapsedMs(t0);
    EXPECT_GE(waited, 300);
    EXPECT_LT(waited, 600);
    EXPECT_LT(threadCpuMs() - cpu0, 60.0);
}

TEST_F(SerialPortTest, ReadWithoutTimeoutWaitsForTheWholeCount) {
    // A timeout of 0 means the read waits for the full count, here across two sends 400 ms and
    // then 100 ms apart.
    port.setReadTimeout(0);
    std::thread radio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        pty.send("12");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.send("345");
    });
    char buf[6] = {};
    EXPECT_EQ(port.read(reinterpret_cast<std::uint8_t*>(buf), 5), 5u);
    radio.join();
    EXPECT_STREQ(buf, "12345");
}

TEST_F(SerialPortTest, PurgeDiscardsOnlyWhatHasArrived) {
    pty.send("stale");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The purge drops "stale" and leaves the output side alone. The request still reaches the
    // master, and "fresh", which arrives after the purge, is read intact.
    EXPECT_EQ(port.purgeInput(), 0);
    const std::uint8_t request[] = {0x02, 'P', 'a', 0x03};
    EXPECT_EQ(port.write(request, 4), 4u);
    std::uint8_t seen[4] = {};
    ASSERT_EQ(read(pty.master, seen, 4), 4);  // the request still went out
    EXPECT_EQ(std::memcmp(seen, request, 4), 0);
    pty.send("fresh");
    port.setReadTimeout(300);
    char buf[6] = {};
    EXPECT_EQ(port.read(reinterpret_cast<std::uint8_t*>(buf), 5), 5u);
    EXPECT_STREQ(buf, "fresh");
}

// A port whose line reports an error after a given number of checks, standing in for a
// UART that flags a framing error.
class FlakyLinePort : public SerialPort {
public:
    int checksUntilError = 0;

protected:
    // Post-decrement: a start value of 0 flags the error on the first check, and 2 flags it on the
    // third (2, then 1, then 0).
    bool takeLineError() override { return checksUntilError-- == 0; }
};

TEST(SerialPortLineError, EndsTheReadWithZeroEvenWithBytesQueued) {
    Pty pty;
    FlakyLinePort port;
    ASSERT_EQ(port.open(pty.path), 1);
    ASSERT_EQ(port.setLine(9600, 8, kParityNone, kTwoStopBits), 1);
    port.setReadTimeout(300);
    pty.send("abcdef");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::uint8_t buf[6];
    port.checksUntilError = 0;
    // The error on the first check ends the read with 0, even though all six bytes are queued.
    EXPECT_EQ(port.read(buf, 6), 0u);

    port.purgeInput();
    pty.send("ab");  // an error while waiting for the rest
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The third check reports the error while the read waits for the missing four bytes, so it
    // returns 0 well before the 300 ms timeout.
    port.checksUntilError = 2;
    const auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 6), 0u);
    EXPECT_LT(elapsedMs(t0), 200);
}

}  // namespace
}  // namespace mq::test
