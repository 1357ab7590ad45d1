#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "core/IniFile.h"

#include "core/ModelCatalogue.h"
#include "core/TextIds.h"
#include "link/RadioProtocol.h"
#include "tests/link/ScriptedTransport.h"

namespace mq::test {
namespace {

// A reply as a radio frames it: STX, the header, the data, checksum, ETX. The frame is sized
// once: inserting the data after an initializer list makes GCC 12 report a false overflow.
Bytes reply(std::initializer_list<std::uint8_t> header, const Bytes& data) {
    Bytes r(1 + header.size() + data.size());
    r[0] = kStx;
    std::copy(data.begin(), data.end(), std::copy(header.begin(), header.end(), r.begin() + 1));
    r.push_back(frameChecksum(&r[1], r.size() - 1));
    r.push_back(kEtx);
    return r;
}

// A memory reply: eight header bytes before the data.
Bytes memoryReply(std::uint32_t address, const Bytes& data) {
    return reply(
        {'E', 'c', static_cast<std::uint8_t>(data.size() + 5), 0,
         static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8), 0, 0},
        data);
}

Bytes infoReply(std::uint8_t item, const Bytes& data) {
    return reply({'B', 'c', item, 0, static_cast<std::uint8_t>(data.size()), 0}, data);
}

Bytes padded(const std::string& text, std::size_t n) {
    Bytes b(n, 0);
    std::copy(text.begin(), text.end(), b.begin());
    return b;
}

struct ProtocolTest : ::testing::Test {
    ScriptedTransport* line = nullptr;
    FastProtocol protocol{line};
    void SetUp() override {
        line->devices = {"/dev/radio"};
        protocol.setPortMap(PortMap::singleDevice("/dev/radio"));
        ASSERT_EQ(protocol.openPort(1), 1);
    }
};

TEST_F(ProtocolTest, WriteFrameMatchesTheRadioFormatByteForByte) {
    line->radio = [](const Bytes&) { return ack('E', 'a'); };
    const std::uint8_t data[] = {0x10};
    EXPECT_EQ(protocol.writeMemory(0x20, 1, data), 1);
    ASSERT_EQ(line->requests.size(), 1u);
    EXPECT_EQ(line->requests[0],
              (Bytes{0x02, 0x45, 0x61, 0x06, 0x00, 0x20, 0x00, 0x00, 0x00, 0x10, 0x24, 0x03}));
    EXPECT_EQ(protocol.pauses, (std::vector<int>{10}));  // the pause before every write

    line->radio = [](const Bytes&) { return Bytes{}; };
    line->requests.clear();
    std::uint8_t out[16];
    EXPECT_EQ(protocol.readMemory(0x7F0, 16, out), 0);
    ASSERT_EQ(line->requests.size(), 3u);  // three tries on silence, no pause between them
    EXPECT_EQ(line->requests[0], (Bytes{0x02, 'E', 'b', 0xF0, 0x07, 0, 0, 16, 0, 0x03}));
}

TEST_F(ProtocolTest, ReplyOfRightLengthButWrongContentFailsWithoutRetry) {
    Bytes data(16);
    for (int i = 0; i < 16; ++i)
        data[i] = static_cast<std::uint8_t>(0xA0 + i);
    Bytes reply = memoryReply(0x50, data);
    line->radio = [&](const Bytes&) { return reply; };
    std::uint8_t out[16] = {};
    ASSERT_EQ(protocol.readMemory(0x50, 16, out), 1);
    EXPECT_EQ(Bytes(out, out + 16), data);

    reply[12] ^= 0x01;  // one data byte altered on the line
    line->requests.clear();
    EXPECT_EQ(protocol.readMemory(0x50, 16, out), 0);
    EXPECT_EQ(line->requests.size(), 1u);
}

TEST_F(ProtocolTest, TransactRetriesShortRepliesAndLineErrors) {
    int calls = 0;
    line->radio = [&](const Bytes&) {
        ++calls;
        if (calls == 1)
            return Bytes{kStx, 'A', 'a'};  // reply cut short
        return ack('M', 'a');
    };
    line->lineErrorPending = true;  // the first try's reply is spoilt by a line error
    EXPECT_EQ(protocol.setMode(kModeRead), 1);
    EXPECT_EQ(line->requests.size(), 2u);
    EXPECT_EQ(line->requests[0], (Bytes{kStx, 'M', 'a', 2, 0, kEtx}));
}

// A radio that hangs answers late, and the late reply must never be taken for a later
// request's: after a time-out the line is drained before anything else is sent, and a block
// that needed a retry is confirmed by reading it again (or read back after a write).
TEST_F(ProtocolTest, AfterATimeOutTheLineIsDrainedAndTheBlockConfirmed) {
    Bytes memory(64);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 5 + 1);
    bool storesWrites = true;
    std::vector<Bytes> changes;  // data the next reads return instead of the memory's
    line->radio = [&](const Bytes& req) -> Bytes {
        const std::size_t address = req[1] == 'E' && req[2] == 'b' ? req[3] : req[5];
        if (req[2] == 'a') {
            if (storesWrites)
                std::copy(req.begin() + 9, req.end() - 2, memory.begin() + address);
            return ack('E', 'a');
        }
        Bytes data(memory.begin() + address, memory.begin() + address + 16);
        if (!changes.empty()) {
            data = changes.front();
            changes.erase(changes.begin());
        }
        return memoryReply(address, data);
    };
    std::uint8_t out[16];

    line->stallReplies = 1;  // the first reply arrives late
    ASSERT_EQ(protocol.readMemoryChecked(0x10, 16, out), 1);
    EXPECT_EQ(Bytes(out, out + 16), Bytes(memory.begin() + 0x10, memory.begin() + 0x20));
    // The try that timed out, the retry after draining, the confirming read after draining.
    EXPECT_EQ(line->requests.size(), 3u);
    EXPECT_EQ(line->discards, 2);
    EXPECT_FALSE(protocol.outOfStep());

    // Copies that disagree are read until two in a row agree, or the read fails.
    const Bytes a(16, 0xA1), b(16, 0xB2);
    struct Case {
        std::vector<Bytes> replies;
        int result;
        Bytes data;
    } cases[] = {
        {{a, b, b}, 1, b},
        {{a, b, a, b, a}, 0, {}},
    };
    for (const auto& c : cases) {
        line->stallReplies = 1;
        changes = c.replies;
        EXPECT_EQ(protocol.readMemoryChecked(0x20, 16, out), c.result);
        if (c.result == 1) {
            EXPECT_EQ(Bytes(out, out + 16), c.data);
        }
    }
    changes.clear();

    // A write that needed a retry is read back: stored, or reported as failed.
    const Bytes data(16, 0x5C);
    line->requests.clear();
    line->stallReplies = 1;
    EXPECT_EQ(protocol.writeMemoryChecked(0x30, 16, data.data()), 1);
    ASSERT_EQ(line->requests.size(), 3u);
    EXPECT_EQ(line->requests[2][2], 'b');  // the read-back
    storesWrites = false;
    line->stallReplies = 1;
    const Bytes other(16, 0x77);
    EXPECT_EQ(protocol.writeMemoryChecked(0x30, 16, other.data()), 0);
}

TEST_F(ProtocolTest, ModeAnswersMapToStatuses) {
    struct Case {
        Bytes reply;
        int expected;
    } cases[] = {
        {ack('M', 'a'), 1},
        {ack('M', 'a', 'c'), -1},  // refused, but the radio is there
        {ack('M', 'b'), 0},
        {Bytes{}, 0},
    };
    for (const auto& c : cases) {
        line->radio = [&](const Bytes&) { return c.reply; };
        EXPECT_EQ(protocol.setMode(kModeWrite), c.expected);
    }
}

TEST(VersionVerdict, AcceptsOnlyOldVersionsAndThisOne) {
    struct Case {
        const char* version;
        int verdict;
    } cases[] = {
        {"5.01.01.001", 0}, {"5.01.02.017", 0}, {"2.02.00.000", 4},
        {"1.00.01.005", 4}, {"3.00.00.000", 1}, {"6.00.00.000", 1},
        {"2.03", 1},        {"5.02.00.000", 3}, {"", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(versionVerdict(c.version), c.verdict) << c.version;
    }
}

TEST(RangeRecord, EncodesEdgesAsPackedBcdInTenHertzUnits) {
    const RangeRecord rec = encodeRangeRecord(136, 174, 0x81);
    EXPECT_EQ(rec, (RangeRecord{0x81, 0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17}));
    const FrequencyRange r = decodeRangeRecord(encodeRangeRecord(130, 180, 1));
    EXPECT_EQ(r.lower, 136);
    EXPECT_EQ(r.upper, 180);
}

TEST_F(ProtocolTest, IdentifyReadsTheFiveItemsInOrderAndStopsAtTheFirstFailure) {
    const RangeRecord range = encodeRangeRecord(400, 470, 0x81);
    bool failType = false;
    line->radio = [&](const Bytes& req) -> Bytes {
        switch (req[3]) {
            case kItemModelName:
                return infoReply(req[3], padded("KX-400U", 12));
            case kItemRange:
                return infoReply(req[3], Bytes(range.begin(), range.end()));
            case kItemSignalCode:
                return infoReply(req[3], {2});
            case kItemFirmware:
                return infoReply(req[3], padded("5.02.01.001", 16));
            case kItemRadioType:
                return failType ? Bytes{} : infoReply(req[3], padded("MQ-370", 16));
        }
        return {};
    };
    RadioIdentification id;
    ASSERT_EQ(protocol.identify(kExpectedFirmware, id), 1);
    EXPECT_EQ(id.modelName, "KX-400U");
    EXPECT_EQ(id.radioType, "MQ-370");
    EXPECT_EQ(id.firmware, "5.02.01.001");
    EXPECT_EQ(id.signalCode, 2);
    EXPECT_EQ(id.verdict, 3);
    EXPECT_EQ(id.rangeRecord, range);
    ASSERT_EQ(line->requests.size(), 5u);
    const std::uint8_t order[] = {0x03, 0x05, 0x07, 0x21, 0x22};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(line->requests[i], (Bytes{kStx, 'B', 'b', order[i], 0, kEtx}));
    }

    // An item with a bad checksum ends identification at once.
    line->requests.clear();
    line->radio = [&](const Bytes& req) {
        Bytes r = infoReply(req[3], padded("KX-400U", 12));
        r[r.size() - 2] ^= 0xFF;
        return r;
    };
    EXPECT_EQ(protocol.identify(kExpectedFirmware, id), 0);
    EXPECT_EQ(line->requests.size(), 1u);
}

TEST_F(ProtocolTest, TuningCommandsAndTheirAcknowledgements) {
    // No answer to the tuning mode: -1 and nothing else is sent.
    line->radio = [](const Bytes&) { return Bytes{}; };
    std::uint8_t value[2];
    EXPECT_EQ(protocol.readTuningValue(0x8020, value, 2), -1);
    EXPECT_EQ(line->requests.size(), 3u);

    line->requests.clear();
    line->radio = [](const Bytes& req) -> Bytes {
        if (req[1] == 'M')
            return ack('M', 'a', 'c');  // refused still counts as an answer
        if (req[1] == 'V' && req[2] == 'b')
            return {kStx, 'V', 'c', req[3], req[4], 0x34, 0x12, kEtx};
        if (req[1] == 'V')
            return ack('V', static_cast<char>(req[2]));
        if (req[1] == 'O')
            return ack('O', static_cast<char>(req[2]));
        return {};
    };
    ASSERT_EQ(protocol.readTuningValue(0x8020, value, 2), 1);
    EXPECT_EQ(value[0], 0x34);
    EXPECT_EQ(value[1], 0x12);
    EXPECT_EQ(line->requests[1], (Bytes{kStx, 'V', 'b', 0x20, 0x80, kEtx}));
    const std::uint8_t set[] = {0x7F, 0x00};
    EXPECT_EQ(protocol.writeTuningValue(0x850B, set, 2), 1);
    EXPECT_EQ(line->requests.back(), (Bytes{kStx, 'V', 'a', 0x0B, 0x85, 0x7F, 0x00, kEtx}));
    EXPECT_EQ(protocol.endTuning(true), 1);
    EXPECT_EQ(line->requests.back(), (Bytes{kStx, 'V', 'j', 0, 0, kEtx}));
    EXPECT_EQ(protocol.endTuning(false), 1);
    EXPECT_EQ(line->requests.back(), (Bytes{kStx, 'V', 'k', 0, 0, kEtx}));
    EXPECT_EQ(protocol.transmitTest('b', true), 1);
    EXPECT_EQ(line->requests.back(), (Bytes{kStx, 'O', 'b', 1, 0, kEtx}));

    // A value reply for another index is refused.
    line->radio = [](const Bytes& req) -> Bytes {
        if (req[1] == 'M')
            return ack('M', 'a');
        return {kStx, 'V', 'c', 0x21, 0x80, 0x34, 0x12, kEtx};
    };
    EXPECT_EQ(protocol.readTuningValue(0x8020, value, 2), 0);
}

TEST(FindRadio, TriesTheRememberedPortThenScansAndReportsWhenNoneAnswers) {
    ScriptedTransport* line = nullptr;
    FastProtocol protocol(line);
    PortMap map;  // built-in device names
    protocol.setPortMap(map);
    line->devices = {map.devicePath(2), map.devicePath(9), map.devicePath(12)};
    line->radio = [&](const Bytes&) {
        return line->current == map.devicePath(12) ? ack('P', 'a') : Bytes{};
    };
    std::vector<int> reported;
    auto reporter = [&](int id) { reported.push_back(id); };

    // Remembered port 9 is there but silent: four repeated probes (3 tries each), then the
    // scan from port 1 on, one probe per port that opens.
    EXPECT_EQ(protocol.findRadio(9, 9600, 8, kParityNone, kTwoStopBits, reporter), 12);
    EXPECT_TRUE(protocol.isOpen());
    EXPECT_EQ(line->opened, (std::vector<std::string>{map.devicePath(9), map.devicePath(2),
                                                      map.devicePath(9), map.devicePath(12)}));
    EXPECT_EQ(line->requests.size(), 4u * 3 + 3 + 3 + 1);
    EXPECT_TRUE(reported.empty());

    // Remembered port 0 (or one that does not exist) goes straight to the scan.
    line->opened.clear();
    protocol.close();
    EXPECT_EQ(protocol.findRadio(0, 9600, 8, kParityNone, kTwoStopBits, reporter), 12);
    EXPECT_EQ(line->opened.front(), map.devicePath(2));

    line->radio = [](const Bytes&) { return Bytes{}; };
    protocol.close();
    EXPECT_EQ(protocol.findRadio(12, 9600, 8, kParityNone, kTwoStopBits, reporter), 0);
    EXPECT_FALSE(protocol.isOpen());
    EXPECT_EQ(reported, (std::vector<int>{MessageId::NoRadioFound}));
}

TEST(PortMap, DefaultsOverridesAndASingleDevice) {
    PortMap defaults;
    EXPECT_EQ(defaults.devicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(defaults.devicePath(5), "/dev/ttyACM0");
    EXPECT_EQ(defaults.devicePath(9), "/dev/ttyS0");
    EXPECT_EQ(defaults.devicePath(16), "/dev/ttyS7");
    EXPECT_EQ(defaults.devicePath(0), "");
    EXPECT_EQ(defaults.devicePath(17), "");

    const auto dir =
        std::filesystem::temp_directory_path() / ("mq-ports-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(IniFile::writeString(dir / "Settings.ini", "Ports", "COM3", "/dev/serial/by-id/x"));
    PortMap configured = PortMap::fromSettings(dir / "Settings.ini");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(configured.devicePath(3), "/dev/serial/by-id/x");
    EXPECT_EQ(configured.devicePath(4), "/dev/ttyUSB3");

    PortMap one = PortMap::singleDevice("./radio0");
    EXPECT_EQ(one.devicePath(1), "./radio0");
    EXPECT_EQ(one.devicePath(2), "");
}

}  // namespace
}  // namespace mq::test
