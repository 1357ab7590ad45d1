// Reading and writing a simulated radio over a real pseudo-terminal, through the real serial
// port, protocol and transfer controllers: the round trip, every refusal, and the faults.

#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/CodeplugFile.h"
#include "core/InvalidEntryLog.h"
#include "core/TextIds.h"
#include "link/transfer/ConnectService.h"
#include "tests/link/TransferFixture.h"

namespace mq::test {
namespace {

using sim::RadioConfig;
using sim::RadioSimulator;

// Each test starts from the fixture's MQ-370 document with band 400-470, the image filled with
// pattern(3) and a copy of that image kept in before.
class Transfer : public TransferFixture {};

TEST_F(Transfer, ReadReplacesTheImageAndAdoptsTheRadio) {
    RadioConfig radio;
    radio.memory = pattern(91);
    radio.modelName = "MQ-370V";
    radio.signalCode = 2;
    radio.rangeLower = 136;
    radio.rangeUpper = 174;
    // A successful read replaces the image byte for byte and takes over the radio's model, band
    // and signal code; the settings keep the band the document had before, 400-470.
    const CommandResult r = read(radio);
    ASSERT_EQ(r.start, TransferStart::Started);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(image.image(), radio.memory);
    EXPECT_EQ(identity().modelName, "MQ-370V");
    EXPECT_EQ(identity().rangeText, "136-174");
    EXPECT_EQ(identity().signalCode, 2);
    EXPECT_EQ(settings().previousRangeText, "400-470");
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::ReadDone}));
    const auto progress = events.values(TransferEvent::ReadProgress);
    // One progress report arrives per 16-byte block, so 128 of them, rising from 0 to 100.
    ASSERT_EQ(progress.size(), 128u);
    EXPECT_EQ(progress.front(), 0u);
    EXPECT_EQ(progress[64], 50u);  // floor(64 * 1600 / 2032)
    EXPECT_EQ(progress.back(), 100u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(events.seen.back().first, TransferEvent::ReadDone);
}

TEST_F(Transfer, ReadOfAnErasedRadioGivesAnErasedImage) {
    // A default RadioConfig holds 0xFF in every byte, and the read copies that unchanged.
    EXPECT_TRUE(read(RadioConfig{}).succeeded);
    EXPECT_TRUE(std::all_of(image.image().begin(), image.image().end(),
                            [](std::uint8_t b) { return b == 0xFF; }));
}

TEST_F(Transfer, FailedReadLeavesImageAndWholeIdentityAsBefore) {
    RadioConfig radio;
    radio.radioType = "MQ-470";
    radio.modelName = "MQ-470V";
    radio.rangeLower = 136;
    radio.rangeUpper = 174;
    radio.signalCode = 1;
    radio.firmware = "2.02.00.001";
    // A failure reports the address that failed. Nothing the read took in is adopted: image,
    // identity and the catalogue's range table all stay as they were.
    radio.failAddress = 80;  // block 5
    const CommandResult r = read(radio);
    ASSERT_EQ(r.start, TransferStart::Started);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(image.image(), before);
    EXPECT_EQ(identity(), document);
    EXPECT_EQ(catalogue().ranges().size(), 5u);  // the MQ-370 table again
    EXPECT_EQ(events.seen.back(), std::make_pair(TransferEvent::ReadFailed, 80u));
    ASSERT_EQ(host.shown.shown.size(), 1u);
    EXPECT_EQ(host.shown.shown[0].messageId, MessageId::ReadFailedAt);
    // The failing address 80 is 0x50, so the shown message carries it as the four hex digits 0050.
    EXPECT_NE(host.shown.shown[0].text.find("0050"), std::string::npos);
    EXPECT_EQ(host.editorsClosed, 1);
}

TEST_F(Transfer, WriteSendsTheCustomerRangesAndTheDate) {
    RadioConfig radio;  // erased memory, the document's type and band
    const CommandResult r = write(radio);
    ASSERT_EQ(r.start, TransferStart::Started);
    ASSERT_TRUE(r.succeeded);
    const auto writes = sim->writes();
    // 82 frames cover 0x78-0x30F and 0x580 onward; the last write puts the 8-byte programming date
    // at 0x20.
    ASSERT_EQ(writes.size(), 82u + 1);
    EXPECT_EQ(writes.back(), std::make_pair(std::uint32_t{0x20}, std::uint16_t{8}));
    const auto mem = sim->memory();
    for (std::size_t a = 0; a < kImageSize; ++a) {
        // Only the sent ranges and the date reach the radio; every other byte keeps the erased
        // radio's 0xFF.
        const bool sent = (a >= 0x78 && a <= 0x30F) || a >= 0x580;
        const bool dated = a >= 0x20 && a < 0x28;
        if (sent) {
            ASSERT_EQ(mem[a], before[a]) << a;
        } else if (dated) {
            ASSERT_EQ(mem[a], date[a - 0x20]) << a;
        } else {
            ASSERT_EQ(mem[a], 0xFF) << a;  // factory data, tuning and alignment points
        }
    }
    // After a successful write the same date is also in the image, at 0x20.
    EXPECT_TRUE(std::equal(date.begin(), date.end(), image.image().begin() + 0x20));
    const auto progress = events.values(TransferEvent::WriteProgress);
    ASSERT_EQ(progress.size(), 82u);
    // Write progress is reported after each of the 82 frames, so the first report is already above
    // zero and the last is 100.
    EXPECT_EQ(progress.front(), 1u);
    EXPECT_EQ(progress.back(), 100u);
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::WriteDone}));
}

TEST_F(Transfer, FactoryAndFullLevelsAlsoWriteTheAlignmentPoints) {
    for (int code : {kServiceCodeFactory, kServiceCodeFull}) {
        setServiceLevel(code);
        // events.values() collects over everything seen, so each level starts from an empty list.
        events.seen.clear();
        ASSERT_TRUE(write(RadioConfig{}).succeeded);
        const auto writes = sim->writes();
        // These levels add three frames at indexes 42 to 44; the last one is 9 bytes from 0x330,
        // so 0x338 is written and 0x339 keeps 0xFF.
        ASSERT_EQ(writes.size(), 85u + 1);
        EXPECT_EQ(writes[42], std::make_pair(std::uint32_t{0x310}, std::uint16_t{16}));
        EXPECT_EQ(writes[44], std::make_pair(std::uint32_t{0x330}, std::uint16_t{9}));
        EXPECT_EQ(sim->memory()[0x338], before[0x338]);
        EXPECT_EQ(sim->memory()[0x339], 0xFF);
        EXPECT_EQ(events.values(TransferEvent::WriteProgress).back(), 100u);
    }
}

TEST_F(Transfer, FailedWriteReportsTheFrameAndKeepsTheImage) {
    RadioConfig radio;
    radio.failAddress = 0x80;  // inside the first frame, 0x78-0x87
    const CommandResult r = write(radio);
    EXPECT_FALSE(r.succeeded);
    // The reported address is the start of the failing frame, 0x78, not the failing byte 0x80.
    EXPECT_EQ(events.seen.back(), std::make_pair(TransferEvent::WriteFailed, 0x78u));
    EXPECT_EQ(image.image(), before);  // no programming date either
    ASSERT_EQ(host.shown.ids(), (std::vector<int>{MessageId::WriteFailedAt}));
    EXPECT_NE(host.shown.shown[0].text.find("0078"), std::string::npos);
}

TEST_F(Transfer, CancelStopsBetweenBlocksAndSaysWhatItLeft) {
    // Cancel pressed while the first block's progress is shown.
    events.onEvent = [this](TransferEvent e) {
        if (e == TransferEvent::ReadProgress || e == TransferEvent::WriteProgress)
            running->cancel();
    };
    RadioConfig radio;
    // Another known type is still read; identity staying equal to document shows that cancelling
    // adopts nothing.
    radio.radioType = "MQ-470";
    radio.modelName = "MQ-470V";
    CommandResult r = read(radio);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(events.values(TransferEvent::ReadProgress).size(), 1u);
    // One 16-byte block was read, so the stop is reported at address 16.
    EXPECT_EQ(events.seen.back(), std::make_pair(TransferEvent::ReadFailed, 16u));
    EXPECT_EQ(image.image(), before);
    EXPECT_EQ(identity(), document);
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::ReadCancelled}));

    events.seen.clear();
    host.shown.shown.clear();
    r = write(RadioConfig{});
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(events.values(TransferEvent::WriteProgress).size(), 1u);
    EXPECT_EQ(image.image(), before);  // no programming date
    ASSERT_EQ(host.shown.ids(), (std::vector<int>{MessageId::WriteCancelled}));
    // The first write frame covers 0x78-0x87, so the message names 0x0088, the next address not
    // written.
    EXPECT_NE(host.shown.shown[0].text.find("0x" + std::string("0088")), std::string::npos)
        << host.shown.shown[0].text;
}

TEST_F(Transfer, RadiosThatMustNotBeReadOrWrittenAreRefused) {
    struct Case {
        const char* what;
        RadioTransfer::Direction direction;
        std::string type, firmware;
        int lower, upper;
        int message;
    } cases[] = {
        {"unknown type", RadioTransfer::Direction::Read, "XR-100", "5.01.01.001", 400, 470,
         MessageId::RadioTypeRefused},
        {"other type", RadioTransfer::Direction::Write, "MQ-470", "5.01.01.001", 400, 470,
         MessageId::RadioTypeRefused},
        {"major version", RadioTransfer::Direction::Read, "MQ-370", "6.00.00.000", 400, 470,
         MessageId::VersionRefused},
        {"newer 5.x", RadioTransfer::Direction::Write, "MQ-370", "5.02.00.000", 400, 470,
         MessageId::VersionNewer},
        {"narrower band", RadioTransfer::Direction::Write, "MQ-370", "5.01.01.001", 410, 470,
         MessageId::RadioBandTooNarrow},
        {"reversed band", RadioTransfer::Direction::Write, "MQ-370", "5.01.01.001", 470, 400,
         MessageId::RadioBandTooNarrow},
    };
    // Every case must stop before any transfer: start() returns Refused, exactly one message is
    // shown, identity and image stay the same, and the radio receives no memory write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.shown.shown.clear();
        RadioConfig radio;
        radio.radioType = c.type;
        radio.firmware = c.firmware;
        radio.rangeLower = c.lower;
        radio.rangeUpper = c.upper;
        EXPECT_EQ(run(c.direction, radio).start, TransferStart::Refused);
        EXPECT_EQ(host.shown.ids(), (std::vector<int>{c.message}));
        EXPECT_EQ(identity(), document);
        EXPECT_EQ(image.image(), before);
        EXPECT_TRUE(sim->writes().empty());
    }
}

TEST_F(Transfer, DocumentBandInsideAClampedRadioBandIsWritten) {
    identity().rangeText = "136-174";
    RadioConfig radio;
    radio.rangeLower = 130;  // reported 130-180, taken as 136-180
    radio.rangeUpper = 180;
    host.shown.answers = {Answer::No};  // do not add the new range to the catalogue
    EXPECT_TRUE(write(radio).succeeded);
    // The radio's band is now 140-180, and the document's lower edge 136 falls outside it, so the
    // write is refused.
    radio.rangeLower = 140;
    EXPECT_EQ(write(radio).start, TransferStart::Refused);
}

TEST_F(Transfer, NoRadioAndARadioLostAfterIdentification) {
    auto protocol = std::make_unique<RadioProtocol>();
    protocol->setPortMap(PortMap::singleDevice(home.file("nothing-here").string()));
    RadioTransfer nothing(RadioTransfer::Direction::Read, host, image, std::move(protocol));
    // A port path that names no device gives NoRadio.
    EXPECT_EQ(nothing.start(events), TransferStart::NoRadio);
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::NoRadioFound}));

    host.shown.shown.clear();
    RadioConfig radio;
    radio.modelName = "MQ-370F";
    // The radio answers six frames and then stays silent from the mode request on. start() then
    // returns Refused, yet the message shown is NoRadioFound.
    radio.silentAfter = 1 + 5;  // the probe and the five identification items
    EXPECT_EQ(read(radio).start, TransferStart::Refused);
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::NoRadioFound}));
    EXPECT_EQ(identity(), document);
}

TEST_F(Transfer, RefusedModeCountsAsARadioAndLineFaultsAreRetried) {
    RadioConfig radio;
    radio.memory = pattern(17);
    // refuseMode together with random drops and a line error at frame 40: the read must still end
    // with the exact memory.
    radio.refuseMode = true;
    radio.dropProbability = 0.02;
    radio.lineErrorAfter = 40;
    radio.seed = 7;
    EXPECT_TRUE(read(radio).succeeded);
    EXPECT_EQ(image.image(), radio.memory);
    // Without a single retry the radio would see 136 frames: the probe, five identification items,
    // the mode, 128 blocks and the idle mode.
    EXPECT_GT(sim->frames(), 1 + 5 + 1 + 128 + 1);  // some requests were sent again
}

TEST_F(Transfer, AReadIsLoadedOnlyWhenItsRecordsAreValid) {
    host.validateReads = true;
    InvalidEntryLog::instance().setSuppression([](int) { return false; });
    InvalidEntryLog::instance().clear();
    // The entry already in the log with key 77 must still be the only one there after the rejected
    // read.
    InvalidEntryLog::instance().add({"open document", "entry", 1, 77, 0});
    RadioConfig radio;
    radio.memory = pattern(91);  // bytes, not a codeplug
    EXPECT_FALSE(read(radio).succeeded);
    EXPECT_EQ(host.shown.ids(), (std::vector<int>{MessageId::ReadImageInvalid}));
    EXPECT_EQ(image.image(), before);
    EXPECT_EQ(identity(), document);
    ASSERT_EQ(InvalidEntryLog::instance().entries().size(), 1u);
    EXPECT_EQ(InvalidEntryLog::instance().entries()[0].key, 77);

    host.shown.shown.clear();
    // The radio's memory is swapped for the default set file of the document's type and band,
    // which is a real codeplug, so validation accepts it.
    ASSERT_TRUE(readImage(defaultSetPath(home.path(), "MQ-370", "400-470"), radio.memory));
    EXPECT_TRUE(read(radio).succeeded);
    EXPECT_EQ(image.image(), radio.memory);
    InvalidEntryLog::instance().setSuppression(nullptr);
}

TEST_F(Transfer, AlteredRepliesNeverReachTheDocument) {
    RadioConfig radio;
    radio.memory = pattern(29);
    radio.corruptProbability = 0.02;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        radio.seed = seed;
        // A successful read changes image and identity, so each seed starts again from the
        // fixture's values.
        image.image() = before;
        identity() = document;
        const CommandResult r = read(radio);
        // With corrupted replies a read may succeed or fail, but it must end with the exact memory
        // or with nothing changed.
        if (r.succeeded) {
            EXPECT_EQ(image.image(), radio.memory);
        } else {
            EXPECT_EQ(image.image(), before);
            EXPECT_EQ(identity(), document);
        }
    }
}

TEST_F(Transfer, ServiceConnectionAdoptsTheRadioOrRefusesAnotherRange) {
    RadioConfig radio;
    radio.modelName = "MQ-370F";
    radio.signalCode = 3;
    // run() is not used here; the simulator goes into the fixture's sim and is stopped by hand at
    // the end.
    sim = std::make_unique<RadioSimulator>(radio, sim::LineConfig{});
    ASSERT_TRUE(sim->open());
    sim->start();
    RadioProtocol protocol;
    protocol.setPortMap(PortMap::singleDevice(sim->devicePath()));
    // Connecting for tuning adopts the radio's model and signal code and leaves the port open for
    // the caller.
    ASSERT_EQ(ConnectService(protocol, host, kModeTuning), 1);
    EXPECT_TRUE(protocol.isOpen());
    EXPECT_EQ(identity().modelName, "MQ-370F");
    EXPECT_EQ(identity().signalCode, 3);
    // The radio is returned to idle mode and the port is closed before the second connection opens
    // it again.
    protocol.setMode(kModeIdle);
    protocol.close();

    identity().rangeText = "136-174";
    // The default radio reports 400-470, which does not cover the document's new 136-174.
    // ConnectService returns 0 and closes the port again.
    ASSERT_EQ(ConnectService(protocol, host, kModeWrite), 0);
    EXPECT_FALSE(protocol.isOpen());
    EXPECT_EQ(host.shown.ids().back(), MessageId::RadioBandTooNarrow);
    sim->stop();
}

}  // namespace
}  // namespace mq::test
