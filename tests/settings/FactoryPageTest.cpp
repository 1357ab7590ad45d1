// The Factory Mode dialog on the form model with a scripted radio: the fields of the radio
// information, identification before every exchange, a read shown only when it came, a
// write of the fields with the model the radio reported.

#include <gtest/gtest.h>

#include "core/Settings.h"
#include "settings/pages/FactoryPage.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using namespace FactoryId;
using ui::FormEvent;

class FactoryPageTest : public ::testing::Test {
protected:
    FactoryPageTest() {
        source.setModelName("MQ-370U");
        source.setSerialNumber("SN0001");
        source.setRangeEdges(400, 470);
        link.identify = [this](FactoryRadio& r) {
            ++identified;
            r = {"5.01.01.001", "MQ-470", "MQ-470V"};
            return identifyOk;
        };
        link.read = [this](RadioInfoBytes& b) {
            if (!readOk)
                return false;
            std::copy(radio.begin(), radio.end(), b.begin());
            return true;
        };
        link.write = [this](const RadioInfoBytes& b) {
            written = b;
            return true;
        };
    }
    // Opens the page over source's bytes, with MQ-370 as the model ID shown before any exchange.
    std::unique_ptr<FactoryPage> open() {
        auto page = std::make_unique<FactoryPage>(source.bytes(), "MQ-370", link);
        page->initialUpdate();
        return page;
    }

    test::TempHome home;
    RadioInfoData source;
    RadioInfoBytes radio{}, written{};
    FactoryLink link;
    int identified = 0;
    bool identifyOk = true, readOk = true;
};

TEST_F(FactoryPageTest, ShowsTheInformationAndReadsOnlyFromAnIdentifiedRadio) {
    auto page = open();
    auto& f = page->form();
    EXPECT_EQ(f[kModel].text, "MQ-370U");
    EXPECT_EQ(f[kSerial].text, "SN0001");
    EXPECT_EQ(f[kLower].text, "400");
    EXPECT_EQ(f[kUpper].text, "470");
    EXPECT_EQ(f[kModelId].text, "MQ-370");
    // The firmware stays blank until the radio has identified.
    EXPECT_TRUE(f[kFirmware].text.empty());

    RadioInfoData other;
    other.setModelName("MQ-470V");
    other.setSerialNumber("RADIO-42");
    other.setRangeEdges(136, 174);
    std::copy(other.bytes().begin(), other.bytes().end(), radio.begin());
    // A failed identification stops the read before anything is shown.
    identifyOk = false;
    f.fire(kRead, FormEvent::Clicked);
    EXPECT_EQ(f[kModel].text, "MQ-370U");
    identifyOk = true;
    // With identification but no read, only the firmware and model ID fields change.
    readOk = false;
    f.fire(kRead, FormEvent::Clicked);
    EXPECT_EQ(f[kModel].text, "MQ-370U");
    EXPECT_EQ(f[kFirmware].text, "5.01.01.001");
    EXPECT_EQ(f[kModelId].text, "MQ-470");
    readOk = true;
    f.fire(kRead, FormEvent::Clicked);
    EXPECT_EQ(f[kModel].text, "MQ-470V");
    EXPECT_EQ(f[kSerial].text, "RADIO-42");
    EXPECT_EQ(f[kLower].text, "136");
    // Each of the three clicks identified the radio first, including the two whose exchange went
    // no further.
    EXPECT_EQ(identified, 3);
    EXPECT_EQ(page->opened().modelName, "MQ-370U");  // what changed is judged from opening
}

TEST_F(FactoryPageTest, WriteSendsTheFieldsWithTheModelTheRadioReported) {
    auto page = open();
    auto& f = page->form();
    f.userSetText(kModel, "MQ-370X");
    f.userSetText(kSerial, "NEW-SERIAL-1234");
    f.userSetText(kLower, "410");
    f.userSetText(kRangeId, "300");  // seven bits: the stored ID stays
    f.userSelect(kSignalling, 1);
    // Write identifies first, then sends the fields. Untouched fields, such as the upper edge,
    // keep their opened values.
    f.fire(kWrite, FormEvent::Clicked);
    RadioInfoData sent;
    std::copy(written.begin(), written.end(), sent.bytes().begin());
    const auto fields = sent.factoryFields();
    EXPECT_EQ(fields.modelName, "MQ-370X");
    EXPECT_EQ(fields.serialNumber, "NEW-SERIAL-1234");
    EXPECT_EQ(fields.lowerMHz, 410);
    EXPECT_EQ(fields.upperMHz, 470);
    EXPECT_EQ(fields.rangeId, page->opened().rangeId);
    EXPECT_EQ(fields.signallingType, f[kSignalling].items[1].label);
    // Bytes 92 to 98 carry the name the radio reported, followed by a zero.
    EXPECT_EQ(std::string(&written[92], &written[99]), "MQ-470V");
    EXPECT_EQ(written[99], 0);
    // The page's own copy holds the same fields as were sent.
    EXPECT_EQ(page->info().factoryFields(), fields);
}

}  // namespace
}  // namespace mq::pages
