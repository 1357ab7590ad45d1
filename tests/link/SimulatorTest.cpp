// The simulated radio on a real pseudo-terminal, driven through the real serial port and
// protocol: what it reports, how it keeps tuning values, and the faults it injects.

#include <gtest/gtest.h>

#include <chrono>

#include "core/ModelCatalogue.h"
#include "link/RadioProtocol.h"
#include "tools/mqradio-sim/FrameLog.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::test {
namespace {

using sim::LineConfig;
using sim::RadioConfig;
using sim::RadioSimulator;

struct Connection {
    RadioSimulator sim;
    RadioProtocol protocol;
    explicit Connection(RadioConfig radio, LineConfig line = {}) : sim(std::move(radio), line) {
        EXPECT_TRUE(sim.open());
        sim.start();
        protocol.setPortMap(PortMap::singleDevice(sim.devicePath()));
        EXPECT_EQ(protocol.openPort(1), 1);
        protocol.transport().setLine(9600, 8, kParityNone, kTwoStopBits);
        protocol.transport().setReadTimeout(kReplyTimeoutMs);
    }
    ~Connection() {
        protocol.close();
        sim.stop();
    }
};

TEST(Simulator, ReportsItsIdentityAndRangeExactlyAsConfigured) {
    RadioConfig radio;
    radio.rangeLower = 470;  // a reversed range is reported as it is
    radio.rangeUpper = 400;
    radio.signalCode = 3;
    radio.firmware = "2.02.00.015";
    Connection c(radio);
    ASSERT_EQ(c.protocol.probe(), 1);
    RadioIdentification id;
    ASSERT_EQ(c.protocol.identify(kExpectedFirmware, id), 1);
    EXPECT_EQ(id.radioType, "MQ-370");
    EXPECT_EQ(id.modelName, "MQ-370U");
    EXPECT_EQ(id.firmware, "2.02.00.015");
    EXPECT_EQ(id.verdict, 4);
    EXPECT_EQ(id.signalCode, 3);
    const FrequencyRange r = decodeRangeRecord(id.rangeRecord);
    EXPECT_EQ(r.lower, 470);
    EXPECT_EQ(r.upper, 400);
    EXPECT_EQ(r.attribute, 1);
}

TEST(Simulator, KeepsTuningValuesOnlyWhenToldToAndWritesMemory) {
    Connection c(RadioConfig{});
    std::uint8_t v[2];
    const std::uint8_t set[] = {0x42, 0x00};
    ASSERT_EQ(c.protocol.writeTuningValue(0x8020, set, 2), 1);
    ASSERT_EQ(c.protocol.readTuningValue(0x8020, v, 2), 1);
    EXPECT_EQ(v[0], 0x42);
    ASSERT_EQ(c.protocol.endTuning(false), 1);  // discard
    ASSERT_EQ(c.protocol.readTuningValue(0x8020, v, 2), 1);
    EXPECT_EQ(v[0], 0x80);
    ASSERT_EQ(c.protocol.writeTuningValue(0x8020, set, 2), 1);
    ASSERT_EQ(c.protocol.endTuning(true), 1);  // keep
    ASSERT_EQ(c.protocol.readTuningValue(0x8020, v, 2), 1);
    EXPECT_EQ(v[0], 0x42);
    EXPECT_EQ(c.protocol.transmitTest('a', true), 1);

    const std::uint8_t data[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(c.protocol.writeMemory(0x330, 9, data), 1);
    std::uint8_t back[16];
    ASSERT_EQ(c.protocol.readMemory(0x330, 16, back), 1);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[8], 9);
    EXPECT_EQ(back[9], 0xFF);
    EXPECT_EQ(c.sim.memory()[0x338], 9);
}

TEST(Simulator, LogNamesWhatEachServiceRequestAsksFor) {
    const struct {
        sim::Bytes frame;
        const char* text;
    } cases[] = {
        {{0x02, 'M', 'a', 0x06, 0x00, 0x03}, "mode 6"},
        {{0x02, 'B', 'b', 0x22, 0x00, 0x03}, "information item 0x22"},
        {{0x02, 'E', 'b', 0x10, 0x04, 0, 0, 0x10, 0x00, 0x03},
         "read memory 0x0410 16 (embedded record)"},
        {{0x02, 'E', 'a', 0x09, 0x00, 0x68, 0, 0, 0, 0x55, 0xAA, 0xAA, 0x55, 0x00, 0x03},
         "write memory 0x0068 4 (marker)"},
        {{0x02, 'E', 'b', 0xE9, 0x03, 0, 0, 0x10, 0x00, 0x03}, "read memory 0x03E9 16 (base band)"},
        {{0x02, 'V', 'a', 0x20, 0x80, 0x2C, 0x01, 0x03}, "tuning write 0x8020 = 0x012C"},
        {{0x02, 'V', 'b', 0x0B, 0x85, 0x03}, "tuning read 0x850B"},
        {{0x02, 'V', 'j', 0, 0, 0x03}, "keep tuning"},
        {{0x02, 'V', 'k', 0, 0, 0x03}, "discard tuning"},
        {{0x02, 'O', 'b', 0x01, 0x00, 0x03}, "test transmit band b on"},
        {{0x02, 'X', 'x', 0x03}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sim::describeRequest(c.frame), c.text);
    }
}

TEST(Simulator, FaultsAreRecoveredByRetriesOrEndTheExchange) {
    {
        RadioConfig radio;
        radio.lineErrorAfter = 1;  // the second reply is broken off
        Connection c(radio);
        EXPECT_EQ(c.protocol.probe(), 1);
        EXPECT_EQ(c.protocol.setMode(kModeRead), 1);  // recovered by the retry
        EXPECT_EQ(c.sim.frames(), 3);
    }
    {
        RadioConfig radio;
        radio.silentAfter = 2;  // the cable is pulled after two frames
        Connection c(radio);
        EXPECT_EQ(c.protocol.probe(), 1);
        EXPECT_EQ(c.protocol.setMode(kModeRead), 1);
        std::uint8_t block[16];
        EXPECT_EQ(c.protocol.readMemory(0, 16, block), 0);
        EXPECT_EQ(c.sim.frames(), 5);  // three tries
    }
    {
        RadioConfig radio;
        radio.refuseMode = true;
        Connection c(radio);
        EXPECT_EQ(c.protocol.setMode(kModeWrite), -1);
    }
}

// A reply byte's deadline counts from the request's arrival alone, so late wake-ups never
// add up: the last byte of a 27-byte reply is due exactly 37 byte times and the turnaround
// after a 10-byte request arrived.
TEST(Simulator, ReplyBytesAreDueOnAnAbsoluteSchedule) {
    struct Case {
        std::size_t request, index;
        std::uint32_t baud;
        int turnaroundMs;
        long long dueNs;
    } cases[] = {{10, 0, 9600, 2, 14604166},
                 {10, 26, 9600, 2, 44395833},
                 {4, 0, 115200, 0, 477430},
                 {0, 0, 9600, 0, 1145833}};
    const sim::LineClock::time_point arrived{std::chrono::seconds(1000)};
    for (const auto& c : cases) {
        const auto due = sim::replyByteDue(arrived, c.request, c.index, c.baud, c.turnaroundMs);
        EXPECT_EQ(std::chrono::nanoseconds(due - arrived).count(), c.dueNs)
            << c.request << " " << c.index << " " << c.baud;
    }
}

TEST(Simulator, PacedLikeARealLine) {
    LineConfig line;
    line.lineRate = 9600;
    line.turnaroundMs = 2;
    Connection c(RadioConfig{}, line);
    std::uint8_t block[16];
    const int blocks = 12;
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < blocks; ++k) {
        ASSERT_EQ(c.protocol.readMemory(16 * k, 16, block), 1);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // A 10-byte request and a 27-byte reply at 11 bits a byte, plus the turnaround.
    const double bound = blocks * ((10 + 27) * 11 / 9600.0 + 0.002);
    EXPECT_GE(seconds, bound * 0.98);
    EXPECT_LT(seconds, bound * 2.0);  // generous: a loaded machine wakes late
}

}  // namespace
}  // namespace mq::test
