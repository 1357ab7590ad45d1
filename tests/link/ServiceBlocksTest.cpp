// The service dialogs' block transfers against the simulated radio: the base-band registers'
// two blocks (a failed first block fails the write, a failed read changes nothing), and the
// factory information blocks with their addresses and messages.

#include <gtest/gtest.h>

#include "core/Format.h"
#include "core/TextIds.h"
#include "link/transfer/FactoryTransfers.h"
#include "link/transfer/ServiceTransfers.h"
#include "tests/link/TransferFixture.h"

namespace mq::test {
namespace {

// start builds a new simulator and a new protocol on every call, so no radio state carries over
// from one case to the next. Each case stops the previous simulator before starting another.
class ServiceBlocks : public TransferFixture {
protected:
    // A protocol that will find a fresh simulated radio on its one port.
    RadioProtocol& start(const RadioConfig& radio) {
        sim = std::make_unique<RadioSimulator>(radio, sim::LineConfig{});
        EXPECT_TRUE(sim->open());
        sim->start();
        protocol = std::make_unique<RadioProtocol>();
        protocol->setPortMap(PortMap::singleDevice(sim->devicePath()));
        return *protocol;
    }
    // The same, with its port open.
    RadioProtocol& connect(const RadioConfig& radio) {
        start(radio);
        // Port 1 is the only port in the single-device map and is bound to the simulator's device.
        // The line and reply timeout are set here by hand because no radio search runs.
        EXPECT_EQ(protocol->openPort(1), 1);
        protocol->transport().setLine(9600, 8, kParityNone, kTwoStopBits);
        protocol->transport().setReadTimeout(kReplyTimeoutMs);
        return *protocol;
    }
    void TearDown() override {
        // The protocol's port is closed before its simulated radio is stopped.
        if (protocol)
            protocol->close();
        if (sim)
            sim->stop();
    }
    std::unique_ptr<RadioProtocol> protocol;
};

TEST_F(ServiceBlocks, BaseBandMovesBothBlocksOrReportsTheFailure) {
    // Each tuning byte holds its own index, so the radio memory shows which element landed at
    // which address.
    std::array<std::uint8_t, TuneData::kSize> tuning{};
    for (std::size_t i = 0; i < tuning.size(); ++i)
        tuning[i] = static_cast<std::uint8_t>(i);

    RadioConfig radio;
    auto& p = connect(radio);
    ASSERT_TRUE(writeBaseBand(p, tuning));
    // Both blocks make 23 bytes, 16 at 0x3E9 and 7 at 0x3F9, holding tuning[169..191]. Address
    // 0x3E9 gets 169, and 0x3FF gets 169 + (0x3FF − 0x3E9) = 191.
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
    // The failing block at 0x3E9 is absent from the simulator's write log, yet the block at 0x3F9
    // is still sent.
    EXPECT_EQ(sim->writes(), (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{0x3F9, 7}}));
    failing.close();
    sim->stop();

    // A read takes the registers over only when both blocks came.
    RadioConfig stored;
    std::fill(&stored.memory[0x3E9], &stored.memory[0x400], 0x5A);
    // 0x3FA lies in the second block (0x3F9–0x3FF); the first block reads fine, yet tuning must
    // stay unchanged because the read takes all or nothing.
    stored.failAddress = 0x3FA;
    auto before = tuning;
    EXPECT_FALSE(readBaseBand(connect(stored), tuning));
    EXPECT_EQ(tuning, before);
    protocol->close();
    sim->stop();
    stored.failAddress.reset();
    ASSERT_TRUE(readBaseBand(connect(stored), tuning));
    // Index 168 sits below the blocks' range and keeps its value, while indices 169 through 191
    // take the radio's 0x5A.
    EXPECT_EQ(tuning[168], 168);
    EXPECT_EQ(tuning[169], 0x5A);
    EXPECT_EQ(tuning[191], 0x5A);
}

TEST_F(ServiceBlocks, FactoryBlocksGoToTheirAddressesOrNameTheFailingOne) {
    RadioConfig radio;
    // Each memory byte holds its own address, so info[i] == i + 0x10 proves that byte i came from
    // address 0x10 + i.
    for (std::uint32_t a = 0x10; a < 0x78; ++a)
        radio.memory[a] = static_cast<std::uint8_t>(a);
    RadioInfoBytes info;
    info.fill(0xEE);
    RadioIdentification id;
    ASSERT_TRUE(factoryIdentify(start(radio), host, id));
    EXPECT_EQ(id.radioType, "MQ-370");
    ASSERT_EQ(factoryReadBlocks(*protocol, host, info), ServiceResult::Done);
    EXPECT_EQ(host.shown.ids(), std::vector<int>{MessageId::ReadDone});
    // These indices fall in the three read blocks: 0–15 from 0x10, 24–31 from 0x28 and 56–71 from
    // 0x48. The second list falls in the gaps between them and keeps the 0xEE fill.
    for (std::size_t i : {0u, 15u, 24u, 31u, 56u, 71u})
        EXPECT_EQ(info[i], i + 0x10) << i;
    for (std::size_t i : {16u, 23u, 32u, 55u, 72u, 103u})
        EXPECT_EQ(info[i], 0xEE) << i;  // the other bytes are not the radio's to say
    EXPECT_EQ(sim->mode(), kModeIdle);
    sim->stop();

    ASSERT_TRUE(factoryIdentify(start({}), host, id));
    ASSERT_EQ(factoryWriteBlocks(*protocol, host, info), ServiceResult::Done);
    // The five blocks go in this order. Address 0x68 receives 0x55 and 0xAA rather than info
    // bytes, while 0x6C takes info[92] (0x6C − 0x10) and 0x48 takes info[56].
    EXPECT_EQ(sim->writes(), (std::vector<std::pair<std::uint32_t, std::uint16_t>>{
                                 {0x10, 16}, {0x28, 8}, {0x68, 4}, {0x6C, 12}, {0x48, 16}}));
    EXPECT_EQ(sim->memory()[0x68], 0x55);
    EXPECT_EQ(sim->memory()[0x6A], 0xAA);
    EXPECT_EQ(sim->memory()[0x6C], info[92]);
    EXPECT_EQ(sim->memory()[0x48], info[56]);
    EXPECT_EQ(sim->mode(), kModeIdle);
    sim->stop();

    // A failing block is named by its radio address; a failed read leaves the copy alone.
    for (std::uint32_t at : {0x10u, 0x28u, 0x48u, 0x68u, 0x6Cu}) {
        // Only 0x10, 0x28 and 0x48 are read blocks, so 0x68 and 0x6C are tested only with failing
        // writes.
        const bool readable = at == 0x10 || at == 0x28 || at == 0x48;
        RadioConfig failing;
        (readable ? failing.failAddress : failing.failWriteAddress) = at;
        host.shown.shown.clear();
        auto before = info;
        ASSERT_TRUE(factoryIdentify(start(failing), host, id));
        const auto result = readable ? factoryReadBlocks(*protocol, host, info)
                                     : factoryWriteBlocks(*protocol, host, info);
        EXPECT_EQ(result, ServiceResult::Failed) << at;
        ASSERT_EQ(host.shown.ids(),
                  std::vector<int>{readable ? MessageId::ReadFailedAt : MessageId::WriteFailedAt});
        // The one message shown must contain the failing block's radio address in hexWord form.
        EXPECT_NE(host.shown.shown[0].text.find(hexWord(at)), std::string::npos)
            << host.shown.shown[0].text;
        // Neither a failed read nor a failed write alters the caller's info copy.
        EXPECT_EQ(info, before);
        EXPECT_EQ(sim->mode(), kModeIdle);
        sim->stop();
    }
}

// Counts the default-document and main-frame-refresh calls that applyFactoryResult makes on the
// host.
class CountingHost : public Host {
public:
    int defaults = 0, refreshed = 0;
    bool createDefaultDocument() override {
        ++defaults;
        return true;
    }
    void refreshMainFrame() override { ++refreshed; }
};

TEST_F(ServiceBlocks, TheFactoryResultTakesOverWhatChanged) {
    struct Case {
        const char* what;
        void (*edit)(RadioInfoData::FactoryFields&);
        bool closes, newDocument;
    } cases[] = {
        {"serial only", [](auto& f) { f.serialNumber = "SN-77"; }, false, false},
        {"model", [](auto& f) { f.modelName = "MQ-370F"; }, true, false},
        {"range", [](auto& f) { f.lowerMHz = 136, f.upperMHz = 174; }, true, true},
        {"signalling", [](auto& f) { f.signallingType = "DTMF"; }, true, false},
    };
    for (const auto& c : cases) {
        // Each case starts from the fixture's document identity. Every case changes the serial
        // number, and all but the first also change one further field.
        identity() = document;
        RadioImage target;
        const auto opened = target.radioInfo().factoryFields();
        RadioInfoData edited;
        std::copy(target.radioInfo().bytes().begin(), target.radioInfo().bytes().end(),
                  edited.bytes().begin());
        auto fields = opened;
        fields.serialNumber = "SN-77";
        c.edit(fields);
        edited.storeFactoryFields(fields, "");
        CountingHost counting;
        applyFactoryResult(counting, target, factoryResultOf(opened, edited));
        // Any change beyond the serial number closes the editors, and only a range change creates
        // a default document. The identity's rangeText then becomes "136-174" instead of
        // "400-470".
        EXPECT_EQ(counting.editorsClosed, c.closes ? 1 : 0) << c.what;
        EXPECT_EQ(counting.defaults, c.newDocument ? 1 : 0) << c.what;
        EXPECT_EQ(target.radioInfo().serialNumber(), "SN-77") << c.what;
        EXPECT_EQ(identity().modelName, fields.modelName) << c.what;
        EXPECT_EQ(identity().rangeText, c.newDocument ? "136-174" : "400-470") << c.what;
        // The signalling case is recognised by comparing its edit function pointer; only that case
        // should set signalCode to 1.
        EXPECT_EQ(identity().signalCode, c.edit == cases[3].edit ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace mq::test
