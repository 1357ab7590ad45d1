// The Program menu's service commands in the running frame against the simulated radio:
// what reaches the radio, the messages, and the radio left in mode 1 after a failure too.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/frame/Application.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::app {
namespace {

class ServiceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        registerEditors();
        IniFile::writeString(settings().settingsPath(), "User Mode", "Level",
                             std::to_string(kServiceCodeFull));
    }
    // A frame talking to a simulated radio (erased memory).
    std::unique_ptr<CMainFrame> frameWithRadio(sim::RadioConfig radio) {
        auto frame = makeFrame();
        simulator = std::make_unique<sim::RadioSimulator>(radio, sim::LineConfig{});
        EXPECT_TRUE(simulator->open());
        simulator->start();
        return frame;
    }
    std::unique_ptr<CMainFrame> makeFrame() {
        FrameOptions o;
        o.prompt = &prompt;
        o.recentStore = home.file("recent.ini");
        o.makeProtocol = [this] {
            auto p = std::make_unique<RadioProtocol>();
            p->setPortMap(PortMap::singleDevice(simulator->devicePath()));
            return p;
        };
        auto f = std::make_unique<CMainFrame>(std::move(o));
        f->start();
        return f;
    }
    void TearDown() override {
        if (simulator)
            simulator->stop();
    }

    test::TempHome home;
    test::ScriptedPrompt prompt;
    std::unique_ptr<sim::RadioSimulator> simulator;
};

TEST_F(ServiceCommandsTest, WriteTuneDataSendsTheTuningSectionOrNamesTheFailingBlock) {
    auto frame = frameWithRadio({});
    auto& image = RadioImage::instance();
    ASSERT_TRUE(image.tune().setPointValue(0x8020, 0x42));
    prompt.shown.clear();
    ASSERT_TRUE(frame->command(Cmd::WriteTuneData));
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::ServiceWriteDone}));
    const auto memory = simulator->memory();
    const auto tune = image.tune().bytes();
    EXPECT_TRUE(std::equal(tune.begin(), tune.end(), memory.begin() + 0x340));
    EXPECT_EQ(memory[0x340 + *tuningSlotOf(0x8020)], 0x42);
    EXPECT_EQ(simulator->writes().size(), 12u);
    EXPECT_EQ(simulator->mode(), kModeIdle);
    simulator->stop();

    sim::RadioConfig failing;
    failing.failAddress = 0x3A0;
    frame = frameWithRadio(failing);
    prompt.shown.clear();
    frame->command(Cmd::WriteTuneData);
    ASSERT_EQ(prompt.ids(), (std::vector<int>{MessageId::WriteFailedAt}));
    EXPECT_NE(prompt.shown[0].text.find("0x03A0"), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(simulator->writes().size(), 6u);
    EXPECT_EQ(simulator->mode(), kModeIdle);
}

}  // namespace
}  // namespace mq::app
