// The Program menu's service commands in the running frame against the simulated radio:
// what reaches the radio, the messages, and the radio left in mode 1 after a failure too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "service/pages/BaseBandPage.h"
#include "service/pages/DataWatchView.h"
#include "service/pages/EmbeddedView.h"
#include "service/pages/TuningPages.h"
#include "settings/pages/FactoryPage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "tools/mqradio-sim/RadioSimulator.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {
namespace {

// SetUp writes the full service level into the settings file before any test builds a frame.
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
        // The frame is made before the simulator. The protocol factory reads `simulator` only when
        // a protocol is made, so it always talks to whichever simulator the fixture currently
        // holds.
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
        // Captures `this`, not the simulator, so replacing the simulator later in a test also
        // changes where the frame's next protocol connects.
        o.makeProtocol = [this] {
            auto p = std::make_unique<RadioProtocol>();
            p->setPortMap(PortMap::singleDevice(simulator->devicePath()));
            return p;
        };
        auto f = std::make_unique<CMainFrame>(std::move(o));
        f->start();
        return f;
    }
    // Only a test that created a simulator has one to stop.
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
    // Cleared so that only the messages of the command below are compared.
    prompt.shown.clear();
    ASSERT_TRUE(frame->command(Cmd::WriteTuneData));
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::ServiceWriteDone}));
    // The tuning section of the document is expected byte for byte at offset 0x340 of the radio's
    // memory. The edited point's slot is expected to hold 0x42.
    const auto memory = simulator->memory();
    const auto tune = image.tune().bytes();
    EXPECT_TRUE(std::equal(tune.begin(), tune.end(), memory.begin() + 0x340));
    EXPECT_EQ(memory[0x340 + *tuningSlotOf(0x8020)], 0x42);
    EXPECT_EQ(simulator->writes().size(), 12u);
    // The radio is back in mode 1 after a successful write.
    EXPECT_EQ(simulator->mode(), kModeIdle);
    // Stopped before frameWithRadio replaces the simulator and the frame with new ones.
    simulator->stop();

    sim::RadioConfig failing;
    // The simulator fails the write at this address. The message names it as four hex digits,
    // "0x03A0". Six writes are recorded, against twelve for the full section, and the radio still
    // ends in mode 1.
    failing.failAddress = 0x3A0;
    frame = frameWithRadio(failing);
    prompt.shown.clear();
    frame->command(Cmd::WriteTuneData);
    ASSERT_EQ(prompt.ids(), (std::vector<int>{MessageId::WriteFailedAt}));
    EXPECT_NE(prompt.shown[0].text.find("0x03A0"), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(simulator->writes().size(), 6u);
    EXPECT_EQ(simulator->mode(), kModeIdle);
}

// Five rounds of event processing let queued work run before the checks, such as the read the
// embedded editor does on opening.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST_F(ServiceCommandsTest, EmbeddedEditorReadsTheRadioOnOpeningAndWritesItBack) {
    sim::RadioConfig radio;
    // The region is filled with spaces, then the text is placed at 0x440. The editor is expected
    // to show it in its fourth message field and the document in Message2.
    std::fill(&radio.memory[0x410], &radio.memory[0x4A0], 0x20);
    std::memcpy(&radio.memory[0x440], "Call base", 9);
    auto frame = frameWithRadio(radio);
    frame->show();
    // A Vox editor is opened first so the test can check that opening the embedded editor closes
    // the others.
    ASSERT_TRUE(frame->openEditor(Cmd::Vox));
    prompt.shown.clear();
    CChildFrame* window = frame->openEditor(Cmd::Embedded);
    ASSERT_TRUE(window);
    settle();
    // The streamed text is evaluated only on failure, when shown is not empty.
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    ASSERT_EQ(frame->openEditors(), std::vector<CChildFrame*>{window});  // the others closed
    auto& form = window->page().form();
    EXPECT_EQ(form[pages::EmbeddedId::kFirstMessage + 3].text, "Call base");
    EXPECT_EQ(RadioImage::instance().embedded().text(EmbeddedText::Message2), "Call base");

    // The edited second field is expected to reach the radio at 0x420 to 0x425 after the Write
    // button is clicked.
    form.userSetText(pages::EmbeddedId::kFirstMessage + 1, "Hello");
    form.fire(pages::EmbeddedId::kWrite, ui::FormEvent::Clicked);
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::WriteDone});
    const auto memory = simulator->memory();
    EXPECT_EQ(std::string(&memory[0x420], &memory[0x425]), "Hello");
    EXPECT_EQ(simulator->mode(), kModeIdle);
    simulator->stop();

    // Without a radio the editor says so and closes itself.
    frame->closeAllEditors();
    prompt.shown.clear();
    sim::RadioConfig silent;
    // With silentAfter 0 the simulator never answers. The editor then reports NoRadioFound and its
    // window is gone.
    silent.silentAfter = 0;
    frame = frameWithRadio(silent);
    frame->show();
    ASSERT_TRUE(frame->openEditor(Cmd::Embedded));
    settle();
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::NoRadioFound});
    EXPECT_EQ(frame->editorWindow(Cmd::Embedded), nullptr);
}

// Once the modal dialog of this page class is up: acts on its form (as the user's clicks
// would) and closes it with OK or Cancel.
void inDialog(const QString& page, std::function<void(ui::Form&)> act, bool ok) {
    // Must be called before the command that opens the dialog. The zero-time timer runs inside the
    // dialog's own event loop. While the active modal widget is not a dialog with this object name
    // and a FormWidget, the lambda re-posts itself, retrying on every pass of the loop.
    QTimer::singleShot(0, [page, act, ok] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* form = d && d->objectName() == page ? d->findChild<ui::FormWidget*>() : nullptr;
        if (!form)
            return inDialog(page, act, ok);
        act(form->form());
        // accept() stands for OK and reject() for Cancel. Either one ends the dialog's exec, so
        // the command can return.
        ok ? d->accept() : d->reject();
    });
}

// Clicks the given buttons in order, then closes the dialog.
void inDialog(const QString& page, std::vector<int> buttons, bool ok) {
    inDialog(
        page,
        [buttons](ui::Form& f) {
            for (int id : buttons)
                f.fire(id, ui::FormEvent::Clicked);
        },
        ok);
}

TEST_F(ServiceCommandsTest, AdjustmentSendsValuesAndTheRadioKeepsThemOnlyOnOk) {
    using namespace pages::TuningId;
    auto frame = frameWithRadio({});
    const std::uint16_t point = 0x8050;  // the first wide point of an item
    auto& tune = RadioImage::instance().tune();
    for (bool ok : {true, false}) {
        bool transmitted = false;
        // The inner inDialog is scheduled from inside the list dialog's action. The sub-item
        // dialog it waits for is opened by the EditFinished fired on the list.
        inDialog(
            "CDlgTuning",
            [&](ui::Form& list) {
                inDialog(
                    "CDlgTuneSubItem",
                    [&](ui::Form& sub) {
                        // In the OK run, 300 is expected to clamp to 0xFF, which the radio keeps
                        // and the document takes. The Cancel run's 7 is expected to leave both at
                        // the first run's 0xFF.
                        sub.userSlide(kValueBar, ok ? 300 : 7);  // dragged past the end
                        sub.userSlideEnd(kValueBar);
                        sub.fire(kTxOn, ui::FormEvent::Clicked);
                        // Sampled between the two clicks. The second click ends transmission,
                        // which the test checks after the command.
                        transmitted = simulator->transmitting();
                        sub.fire(kTxOn, ui::FormEvent::Clicked);
                    },
                    ok);
                list.userSelect(kList, list[kList].indexOfCode(point));
                list.fire(kList, ui::FormEvent::EditFinished);
            },
            true);
        prompt.shown.clear();
        ASSERT_TRUE(frame->command(Cmd::Adjustment));
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        EXPECT_TRUE(transmitted);
        EXPECT_FALSE(simulator->transmitting());
        // The value was clamped; Cancel left both the radio's kept value and the document.
        const auto kept = simulator->tuningValues();
        // count comes before at(), so a missing point fails the assertion instead of throwing.
        ASSERT_TRUE(kept.count(point)) << ok;
        EXPECT_EQ(kept.at(point), (sim::Bytes{0xFF, 0x00})) << ok;
        EXPECT_EQ(tune.pointValue(point), 0xFF) << ok;
        EXPECT_EQ(simulator->mode(), kModeIdle);
    }
}

TEST_F(ServiceCommandsTest, BaseBandAndFactoryModeReadTheRadioIntoTheDocument) {
    auto frame = makeFrame();
    // The radio holds the document's information with another serial number.
    sim::RadioConfig radio;
    // The radio's bytes 0x3E9 to 0x3FF are set to 0x12. The Base Band read is expected to bring
    // that value into tune bytes 169 and 191.
    std::fill(&radio.memory[0x3E9], &radio.memory[0x400], 0x12);
    auto info = RadioImage::instance().radioInfo().bytes();
    std::copy(info.begin(), info.end(), &radio.memory[0x10]);
    // Copies 14 bytes: the 13 characters and the terminating NUL.
    std::memcpy(&radio.memory[0x48], "SN-FROM-RADIO", 14);
    simulator = std::make_unique<sim::RadioSimulator>(radio, sim::LineConfig{});
    ASSERT_TRUE(simulator->open());
    simulator->start();
    prompt.shown.clear();
    // Read is clicked and the dialog is then cancelled. The values read still reach the document.
    inDialog("CDlgBaseBand", {BaseBandId::kRead}, false);
    ASSERT_TRUE(frame->command(Cmd::BaseBand));
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::BaseBandReadDone});
    auto tune = RadioImage::instance().tune().bytes();
    EXPECT_EQ(tune[169], 0x12);
    EXPECT_EQ(tune[191], 0x12);
    EXPECT_EQ(simulator->mode(), kModeIdle);

    prompt.shown.clear();
    inDialog("CDlgFactory", {pages::FactoryId::kRead}, true);
    ASSERT_TRUE(frame->command(Cmd::FactoryMode));
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::ReadDone});
    EXPECT_EQ(RadioImage::instance().radioInfo().serialNumber(), "SN-FROM-RADIO");
    EXPECT_EQ(simulator->mode(), kModeIdle);
}

TEST_F(ServiceCommandsTest, MemoryUpdateLogsWhatTheEditorsChangedInTheWatch) {
    auto frame = makeFrame();
    frame->show();
    CChildFrame* watch = frame->openEditor(Cmd::MemoryWatch);
    ASSERT_TRUE(watch);
    frame->openEditor(Cmd::Vox);
    ASSERT_TRUE(RadioImage::instance().tune().setPointValue(0x8002, 0x5A));
    // The byte at 0x340 is recorded before the update. For example, if it was 0x00, the expected
    // log line is "$E.0x340:00->5A".
    const int before = RadioImage::instance().image()[0x340];
    ASSERT_TRUE(frame->command(Cmd::MemoryUpdate));
    // The update brings the watch window to the front, even though the Vox editor was opened after
    // it.
    EXPECT_EQ(frame->activeEditor(), watch);
    const auto& list = watch->page().form()[pages::DataWatchId::kList];
    ASSERT_FALSE(list.items.empty());
    char line[32];
    // %.2X gives two uppercase hex digits, matching "5A". The 32-byte buffer holds the whole line.
    std::snprintf(line, sizeof line, "$E.0x340:%.2X->5A", before);
    EXPECT_TRUE(std::any_of(list.items.begin(), list.items.end(), [&](const ListItem& i) {
        return i.label == line;
    })) << list.items.back().label;
}

}  // namespace
}  // namespace mq::app
