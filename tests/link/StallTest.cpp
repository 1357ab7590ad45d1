// A radio (or its USB adapter) that hangs for a moment during a transfer and then answers
// everything that is pending: at every phase of a read and a write, for stalls shorter and
// longer than the retries can cover, with and without a block that is never answered, on an
// unpaced line and at 9600 baud. Every run ends with the radio's exact memory in the image
// (read) or the image's exact bytes in the radio (write), or with a reported failure that
// changed nothing it must not change.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/link/TransferFixture.h"

namespace mq::test {
namespace {

using Direction = RadioTransfer::Direction;

// Frame numbers, counted from 0 as the radio sees them: the probe, five identification
// items and the mode come first.
constexpr long kFirstMemoryFrame = 7;
constexpr long kReadFrames = kFirstMemoryFrame + 128 + 1;  // the blocks, then the idle mode
constexpr long kWriteFrames = kFirstMemoryFrame + 82 + 2;  // the frames, the date, idle mode
constexpr std::uint32_t kNeverAnswered = 0x600;
// Read block 0x600, and the write frame that covers it (range 0x580-0x7FF starts with the
// 43rd frame).
constexpr long kReadFrameOf600 = kFirstMemoryFrame + 0x600 / 16;
constexpr long kWriteFrameOf600 = kFirstMemoryFrame + 42 + (0x600 - 0x580) / 16;
// Stalls up to this long end while the retries are still running, so the transfer must
// succeed when every block can be answered.
constexpr int kRecoverableStallMs = 1000;

struct StallCase {
    Direction direction;
    std::vector<long> positions;  // the stall starts when frame N arrives
    std::vector<int> stallsMs;
    std::optional<std::uint32_t> failBlock;
    std::uint32_t lineRate = 0;
    std::string name;
};

void PrintTo(const StallCase& c, std::ostream* os) {
    *os << c.name;
}

class Stall : public TransferFixture, public ::testing::WithParamInterface<StallCase> {
protected:
    // One transfer with the radio hanging at `position` for `stallMs`; checks its outcome.
    void runOnce(const StallCase& c, long position, int stallMs) {
        SCOPED_TRACE("stall at frame " + std::to_string(position) + " for " +
                     std::to_string(stallMs) + " ms");
        image.image() = before;
        identity() = document;
        events.seen.clear();
        host.shown.shown.clear();
        RadioConfig radio;
        radio.memory = pattern(101);
        radio.failAddress = c.failBlock;
        sim::LineConfig line;
        line.lineRate = c.lineRate;
        line.stallAfter = position;
        line.stallMs = stallMs;
        const CommandResult r = run(c.direction, radio, line);
        const bool mustSucceed = !c.failBlock && stallMs <= kRecoverableStallMs;
        if (c.direction == Direction::Read) {
            checkRead(r, radio, mustSucceed);
        } else {
            checkWrite(r, mustSucceed);
        }
        if (c.failBlock) {
            EXPECT_FALSE(r.succeeded);
        }
    }

    void checkRead(const CommandResult& r, const RadioConfig& radio, bool mustSucceed) {
        if (mustSucceed) {
            EXPECT_TRUE(r.succeeded);
        }
        if (r.succeeded) {
            EXPECT_EQ(image.image(), radio.memory);
            return;
        }
        EXPECT_EQ(image.image(), before);
        EXPECT_EQ(identity(), document);
        if (r.start == TransferStart::Started) {
            ASSERT_FALSE(events.seen.empty());
            EXPECT_EQ(events.seen.back().first, TransferEvent::ReadFailed);
        }
    }

    void checkWrite(const CommandResult& r, bool mustSucceed) {
        if (mustSucceed) {
            EXPECT_TRUE(r.succeeded);
        }
        if (!r.succeeded) {
            EXPECT_EQ(image.image(), before);  // no programming date entered it
            if (r.start == TransferStart::Started) {
                ASSERT_FALSE(events.seen.empty());
                EXPECT_EQ(events.seen.back().first, TransferEvent::WriteFailed);
            }
            return;
        }
        const auto memory = sim->memory();
        for (const WriteFrame& f : writeFrames(false)) {
            for (std::uint32_t a = f.address; a < f.address + f.length; ++a) {
                ASSERT_EQ(memory[a], before[a]) << "address " << a;
            }
        }
        EXPECT_TRUE(std::equal(date.begin(), date.end(), memory.begin() + 0x20));
    }
};

TEST_P(Stall, EndsWithTheExactMemoryOrACleanFailure) {
    const StallCase& c = GetParam();
    for (long position : c.positions) {
        for (int ms : c.stallsMs) {
            runOnce(c, position, ms);
        }
    }
}

const std::vector<int> kStalls = {150, 450, 750, 1000, 2000};

INSTANTIATE_TEST_SUITE_P(
    Unpaced, Stall,
    ::testing::Values(
        StallCase{Direction::Read, {0, 3}, kStalls, {}, 0, "ReadSearchAndIdentification"},
        StallCase{Direction::Read, {6, 7}, kStalls, {}, 0, "ReadModeAndFirstBlock"},
        StallCase{Direction::Read, {70, kReadFrames - 2}, kStalls, {}, 0, "ReadMiddleAndLast"},
        StallCase{Direction::Read, {kReadFrames - 1}, kStalls, {}, 0, "ReadIdleMode"},
        StallCase{Direction::Read,
                  {kReadFrameOf600 - 2, kReadFrameOf600},
                  {450, 750},
                  kNeverAnswered,
                  0,
                  "ReadBeforeANeverAnsweredBlock"},
        StallCase{Direction::Write, {3, 6}, kStalls, {}, 0, "WriteIdentificationAndMode"},
        StallCase{Direction::Write, {7, 40}, kStalls, {}, 0, "WriteFirstAndMiddleFrames"},
        StallCase{Direction::Write,
                  {kWriteFrames - 2, kWriteFrames - 1},
                  kStalls,
                  {},
                  0,
                  "WriteDateAndIdleMode"},
        StallCase{Direction::Write,
                  {kWriteFrameOf600 - 2, kWriteFrameOf600 - 1, kWriteFrameOf600},
                  {450, 750},
                  kNeverAnswered,
                  0,
                  "WriteBeforeANeverAnsweredBlock"}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return info.param.name; });

// The reported case: at 9600 baud the late reply arrives while the retry is on the wire.
INSTANTIATE_TEST_SUITE_P(
    LineRate9600, Stall,
    ::testing::Values(StallCase{Direction::Write,
                                {kWriteFrameOf600 - 3},
                                {400},
                                kNeverAnswered,
                                9600,
                                "WriteBeforeANeverAnsweredBlock"},
                      StallCase{Direction::Read, {60}, {400}, {}, 9600, "ReadMiddle"}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mq::test
