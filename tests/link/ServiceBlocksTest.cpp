// The service dialogs' block transfers against the simulated radio: the base-band registers'
// two blocks (a failed first block fails the write, a failed read changes nothing), and the
// factory information blocks with their addresses and messages.

#include <gtest/gtest.h>

#include "link/transfer/ServiceTransfers.h"
#include "tests/link/TransferFixture.h"

namespace mq::test {
namespace {

class ServiceBlocks : public TransferFixture {
protected:
    // A protocol talking to a fresh simulated radio, its port open.
    RadioProtocol& connect(const RadioConfig& radio) {
        sim = std::make_unique<RadioSimulator>(radio, sim::LineConfig{});
        EXPECT_TRUE(sim->open());
        sim->start();
        protocol = std::make_unique<RadioProtocol>();
        protocol->setPortMap(PortMap::singleDevice(sim->devicePath()));
        EXPECT_EQ(protocol->openPort(1), 1);
        protocol->transport().setLine(9600, 8, kParityNone, kTwoStopBits);
        protocol->transport().setReadTimeout(kReplyTimeoutMs);
        return *protocol;
    }
    void TearDown() override {
        if (protocol)
            protocol->close();
        if (sim)
            sim->stop();
    }
    std::unique_ptr<RadioProtocol> protocol;
};

TEST_F(ServiceBlocks, BaseBandMovesBothBlocksOrReportsTheFailure) {
    std::array<std::uint8_t, TuneData::kSize> tuning{};
    for (std::size_t i = 0; i < tuning.size(); ++i)
        tuning[i] = static_cast<std::uint8_t>(i);

    RadioConfig radio;
    auto& p = connect(radio);
    ASSERT_TRUE(writeBaseBand(p, tuning));
    EXPECT_EQ(sim->writes(),
              (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{0x3E9, 16}, {0x3F9, 7}}));
    EXPECT_EQ(sim->memory()[0x3E9], 169);
    EXPECT_EQ(sim->memory()[0x3FF], 191);
    EXPECT_EQ(sim->memory()[0x3E8], 0xFF);  // the alignment points are not sent
    p.close();
    sim->stop();

    // The first block fails: the second still goes, and the write counts as failed.
    radio.failWriteAddress = 0x3EA;
    auto& failing = connect(radio);
    EXPECT_FALSE(writeBaseBand(failing, tuning));
    EXPECT_EQ(sim->writes(), (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{0x3F9, 7}}));
    failing.close();
    sim->stop();

    // A read takes the registers over only when both blocks came.
    RadioConfig stored;
    std::fill(&stored.memory[0x3E9], &stored.memory[0x400], 0x5A);
    stored.failAddress = 0x3FA;
    auto before = tuning;
    EXPECT_FALSE(readBaseBand(connect(stored), tuning));
    EXPECT_EQ(tuning, before);
    protocol->close();
    sim->stop();
    stored.failAddress.reset();
    ASSERT_TRUE(readBaseBand(connect(stored), tuning));
    EXPECT_EQ(tuning[168], 168);
    EXPECT_EQ(tuning[169], 0x5A);
    EXPECT_EQ(tuning[191], 0x5A);
}

}  // namespace
}  // namespace mq::test
