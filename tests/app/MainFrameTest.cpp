// The desktop main frame on the offscreen platform: start-up and New, Exit, the editor
// windows, the tree's counters, the invalid-entry log, the service levels' menus, and a read
// and a write through the progress dialog against the simulated radio.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ProgressDialog.h"
#include "app/pages/FrameTables.h"
#include "codeplug/Backups.h"
#include "codeplug/CodeplugFile.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "tools/mqradio-sim/RadioSimulator.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {
namespace {

// A second editor, so that switching between windows can be seen.
class DummyPage : public ui::FormPage {
public:
    DummyPage() : FormPage("CViewMis") { form().add(1, ui::ControlKind::Label, "dummy"); }
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        registerEditors();
        ui::ViewRegistry::instance().add(32803, [] { return std::make_unique<DummyPage>(); });
        InvalidEntryLog::instance().clear();
    }
    std::unique_ptr<CMainFrame> makeFrame() {
        FrameOptions o;
        o.prompt = &prompt;
        o.recentStore = home.file("recent.ini");
        o.makeProtocol = makeProtocol;
        auto f = std::make_unique<CMainFrame>(std::move(o));
        f->start();
        return f;
    }
    test::TempHome home;
    test::ScriptedPrompt prompt;
    std::function<std::unique_ptr<RadioProtocol>()> makeProtocol;
};

TEST_F(MainFrameTest, StartsWithoutAskingAndAsksOnTheSecondNew) {
    auto frame = makeFrame();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(ui::us(frame->windowTitle()), language().text(TextId::AppTitle));
    EXPECT_EQ(frame->tree()->currentItem()->data(0, Qt::UserRole).toInt(), 32800);

    // No keeps the document and the log.
    auto& image = RadioImage::instance();
    image.channels().remove(0);
    size_t channels = image.channels().size();
    InvalidEntryLog::instance().add({"Channel 1", "Receive", MessageId::InvalidEntries, 42, 0});
    prompt.answers = {Answer::No};
    frame->command(Cmd::New);
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::NewDocumentQuestion}));
    EXPECT_EQ(image.channels().size(), channels);
    EXPECT_EQ(frame->invalidLogList()->topLevelItemCount(), 1);

    // Switching the language relabels title, menus and tree at once, and back.
    frame->applyLanguage(1);
    EXPECT_EQ(ui::us(frame->windowTitle()), language().text(TextId::AppTitle));
    EXPECT_EQ(settings().languageName(), "中文");
    EXPECT_EQ(ui::us(frame->action(Cmd::Open)->text()), "打开(&O)...");
    EXPECT_EQ(ui::us(frame->findNode(32800)->text(0)), "对讲机信息");
    // The toolkit's own buttons and dialogs follow (the system's Qt translation).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "是(&Y)");
    frame->applyLanguage(0);
    EXPECT_EQ(ui::us(frame->action(Cmd::Open)->text()), "&Open...");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_TRUE(prompt.shown.size() == 1);  // the switch asks nothing

    // Yes replaces both.
    prompt.answers = {Answer::Yes};
    frame->command(Cmd::New);
    EXPECT_EQ(image.channels().size(), channels + 1);
    EXPECT_EQ(frame->invalidLogList()->topLevelItemCount(), 0);
}

TEST_F(MainFrameTest, ExitAsksAndCancelKeepsRunning) {
    auto frame = makeFrame();
    frame->show();
    prompt.answers = {Answer::Cancel};
    frame->command(Cmd::Exit);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::SaveBeforeExit}));
    prompt.answers = {Answer::No};
    frame->command(Cmd::Exit);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, OpeningAnOpenEditorActivatesIt) {
    auto frame = makeFrame();
    frame->show();
    auto* radio = frame->openEditor(32800);
    ASSERT_TRUE(radio);
    auto* misc = frame->openEditor(32803);
    ASSERT_TRUE(misc);
    EXPECT_EQ(frame->activeEditor(), misc);
    EXPECT_EQ(frame->openEditor(32800), radio);
    EXPECT_EQ(frame->activeEditor(), radio);
    EXPECT_EQ(frame->openEditors().size(), 2u);
    EXPECT_FALSE(frame->openEditor(32801));
    EXPECT_FALSE(radio->navigationShown());  // not a numbered editor: (0, 0)

    // The radio information view shows the block's texts, read-only.
    const auto& f = radio->page().form();
    EXPECT_EQ(f[1111].text, RadioImage::instance().radioInfo().modelName());
    EXPECT_TRUE(f[1121].readOnly);

    frame->command(Cmd::CloseAll);
    EXPECT_TRUE(frame->openEditors().empty());
}

TEST_F(MainFrameTest, NumberedEditorsGetTheirPositionAndButtonState) {
    auto frame = makeFrame();
    frame->show();
    ASSERT_EQ(RadioImage::instance().channels().size(), 16u);
    auto* channel = frame->openEditor(Cmd::Channel, 16);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->navigationShown());
    EXPECT_EQ(channel->buttons(), (ui::NavButtons{true, false, false, true}));  // full, last
    EXPECT_EQ(channel->numberText(), "16");
    // The group node opens the same window, at channel 1.
    EXPECT_EQ(frame->openEditor(Cmd::ChannelGroup, 1), channel);
    EXPECT_EQ(channel->buttons(), (ui::NavButtons{false, true, false, true}));  // full, first
    EXPECT_EQ(channel->numberText(), "1");
}

TEST_F(MainFrameTest, FileDialogPanelShowsTheCodeplugHeader) {
    auto sample =
        defaultSetPath(settings().programDir(), identity().radioType, identity().rangeText);
    ASSERT_TRUE(std::filesystem::exists(sample));
    CDlgFile open(CDlgFile::Mode::Open, nullptr);
    open.showFile(QString::fromStdString(sample.string()));
    auto header = readHeader(sample);
    ASSERT_TRUE(header);
    EXPECT_EQ(open.field(TextId::FileRangeLabel),
              QString("%1 - %2 MHz").arg(header->lowerLimit()).arg(header->upperLimit()));
    EXPECT_EQ(open.field(TextId::FileFirmwareLabel).size(), 7);  // first seven characters
    open.showFile("/nonexistent.dat");
    EXPECT_TRUE(open.field(TextId::FileModelLabel).isEmpty());
    EXPECT_EQ(codeplugNameFilters("Codeplug Files (*.dat)|*.dat|All Files (*.*)|*.*||"),
              (QStringList{"Codeplug Files (*.dat)", "All Files (*.*)"}));
}

TEST_F(MainFrameTest, ChannelNodesFollowTheUnpackedList) {
    auto frame = makeFrame();
    auto& image = RadioImage::instance();
    EXPECT_EQ(frame->nodesWithId(Cmd::Channel).size(), image.channels().size());
    while (image.channels().size() > 3)
        image.channels().remove(image.channels().size() - 1);
    image.pack();
    image.unpack();
    frame->refreshMainFrame();
    auto nodes = frame->nodesWithId(Cmd::Channel);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(ui::us(nodes[2]->text(0)), ui::numberedCaption(language().text(32822), 3));
    EXPECT_EQ(nodes[2]->parent(), frame->findNode(Cmd::ChannelGroup));

    // Every element node shows one shared icon, not a picture decoded for each node.
    for (auto* node : nodes)
        EXPECT_EQ(node->icon(0).cacheKey(), nodes[0]->icon(0).cacheKey());
}

TEST_F(MainFrameTest, SuppressedValidationEntriesStayOutOfTheLog) {
    auto frame = makeFrame();
    identity().radioType = "MQ-470";  // number 1076 is 1 for this type
    InvalidEntryLog::instance().add({"Radio", "Signalling", 1076, 7, 0});
    EXPECT_EQ(frame->invalidLogList()->topLevelItemCount(), 0);
    InvalidEntryLog::instance().add({"Radio", "Receive", MessageId::InvalidEntries, 8, 0});
    EXPECT_EQ(frame->invalidLogList()->topLevelItemCount(), 1);
    EXPECT_TRUE(frame->invalidLogBar()->isHidden());
    frame->command(Cmd::InvalidView);
    EXPECT_FALSE(frame->invalidLogBar()->isHidden());
}

TEST_F(MainFrameTest, AnInvalidEntryOpensItsEditorAtTheField) {
    auto frame = makeFrame();
    frame->show();
    auto& image = RadioImage::instance();
    ASSERT_EQ(image.channels().size(), 16u);
    // Deleting the last channel leaves member 16 of the scan list pointing nowhere.
    auto* channels = frame->openEditor(Cmd::Channel, 16);
    ASSERT_TRUE(channels);
    channels->page().navigate(NavCommand::Delete, 0);
    const int64_t key = image.scanLists()[0].controlLogKey(3888);
    ASSERT_TRUE(InvalidEntryLog::instance().contains(key));
    ASSERT_EQ(frame->invalidLogList()->topLevelItemCount(), 1);

    auto* line = frame->invalidLogList()->topLevelItem(0);
    emit frame->invalidLogList()->itemDoubleClicked(line, 0);
    auto* scan = frame->editorWindow(Cmd::ScanList);
    ASSERT_TRUE(scan);
    EXPECT_EQ(frame->activeEditor(), scan);
    auto* member = scan->formWidget().widgetFor(3888);
    ASSERT_TRUE(member);
    EXPECT_TRUE(member->isVisible());  // its tab is on view
    EXPECT_EQ(scan->page().form().focusRequest(), 3888);

    // Choosing a channel for the member mends the entry.
    scan->page().form().userSelect(3888, 0);
    EXPECT_FALSE(InvalidEntryLog::instance().contains(key));
    EXPECT_TRUE(image.validateAll());
    // The emergency editor is in the tree, after the DTMF system.
    ASSERT_TRUE(frame->findNode(Cmd::Emergency));
    EXPECT_TRUE(frame->openEditor(Cmd::Emergency));
}

TEST_F(MainFrameTest, ServiceLevelsDecideMenusAndTree) {
    struct Case {
        int level;
        bool factory, full;
    } cases[] = {
        {0, false, false}, {kServiceCodeFactory, true, false}, {kServiceCodeFull, true, true}};
    for (const auto& c : cases) {
        IniFile::writeString(settings().settingsPath(), "User Mode", "Level",
                             std::to_string(c.level));
        auto frame = makeFrame();
        EXPECT_TRUE(frame->action(Cmd::Adjustment)) << c.level;
        for (int id : {Cmd::BaseBand, Cmd::FactoryMode, Cmd::WriteTuneData})
            EXPECT_EQ(frame->action(id) != nullptr, c.factory) << c.level << " " << id;
        EXPECT_EQ(frame->action(Cmd::MemoryUpdate) != nullptr, c.full) << c.level;
        EXPECT_EQ(frame->action(Cmd::MemoryWatch) != nullptr, c.full) << c.level;
        EXPECT_EQ(frame->findNode(Cmd::MemoryWatch) != nullptr, c.full) << c.level;
        EXPECT_FALSE(frame->command(c.full ? 0 : Cmd::MemoryUpdate));
    }
    // A later part of the program takes over a command; removed commands stay removed.
    int adjusted = 0;
    CMainFrame::registerCommand(Cmd::Adjustment, [&](CMainFrame&) { ++adjusted; });
    CMainFrame::registerCommand(Cmd::BaseBand, [&](CMainFrame&) { ++adjusted; });
    IniFile::writeString(settings().settingsPath(), "User Mode", "Level", "0");
    auto frame = makeFrame();
    EXPECT_TRUE(frame->command(Cmd::Adjustment));
    EXPECT_FALSE(frame->command(Cmd::BaseBand));
    EXPECT_EQ(adjusted, 1);
    CMainFrame::registerCommand(Cmd::Adjustment, nullptr);
    CMainFrame::registerCommand(Cmd::BaseBand, nullptr);
}

// Presses OK in the progress dialog once it is up and keeps what its bar showed.
void pressOkWhenShown(std::vector<int>* shown) {
    QTimer::singleShot(0, [shown] {
        auto* d = qobject_cast<CProgressDialog*>(QApplication::activeModalWidget());
        if (!d)
            return pressOkWhenShown(shown);
        QObject::connect(d, &CProgressDialog::finishedTransfer,
                         [d, shown] { *shown = d->history(); });
        d->okButton()->click();
    });
}

TEST_F(MainFrameTest, ReadsAndWritesTheSimulatedRadioThroughTheProgressDialog) {
    sim::RadioConfig radio;
    auto& image = RadioImage::instance();
    {
        // The radio holds the default codeplug with its own serial number.
        auto frame = makeFrame();
        image.radioInfo().setSerialNumber("SIM-0001");
        image.pack();
        radio.memory = image.image();
    }
    sim::RadioSimulator simulator(radio, {});
    ASSERT_TRUE(simulator.open());
    simulator.start();
    makeProtocol = [&] {
        auto p = std::make_unique<RadioProtocol>();
        p->setPortMap(PortMap::singleDevice(simulator.devicePath()));
        return p;
    };
    prompt.shown.clear();
    prompt.answers.clear();
    auto frame = makeFrame();
    frame->show();
    frame->openEditor(32800);
    while (image.channels().size() > 3)
        image.channels().remove(image.channels().size() - 1);
    frame->refreshCounters();
    ASSERT_EQ(frame->nodesWithId(Cmd::Channel).size(), 3u);

    std::vector<int> bar;
    pressOkWhenShown(&bar);
    prompt.answers = {Answer::No};  // the channels removed above are not to be saved
    frame->command(Cmd::ReadFromRadio);
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::SaveChanges, MessageId::ReadDone}));
    ASSERT_EQ(bar.size(), 128u);  // one report per block, rising to 100
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_EQ(bar.back(), 100);
    EXPECT_EQ(frame->nodesWithId(Cmd::Channel).size(), 16u);
    EXPECT_TRUE(frame->openEditors().empty());  // closed before the records changed
    EXPECT_EQ(image.radioInfo().serialNumber(), "SIM-0001");
    EXPECT_TRUE(frame->document().path().empty());

    // Write it back with a new serial number; the open radio view shows the new date.
    image.radioInfo().setSerialNumber("SIM-0002");
    auto* view = frame->openEditor(32800);
    ASSERT_TRUE(view);
    prompt.shown.clear();
    pressOkWhenShown(&bar);
    frame->command(Cmd::WriteToRadio);
    EXPECT_EQ(prompt.ids(), (std::vector<int>{MessageId::WriteDone}));
    for (const auto& e : InvalidEntryLog::instance().entries())
        ADD_FAILURE() << e.column1 << " / " << e.column2 << " " << e.messageId;
    // Three phases, each counting to 100: the backup of the radio (128 blocks), the write
    // (normal level: the two outer ranges, 82 frames) and the read-back (82 + the date).
    EXPECT_EQ(bar.size(), 128u + 82u + 83u);
    EXPECT_EQ(bar.back(), 100);
    auto kept = listBackups();
    ASSERT_EQ(kept.size(), 2u);  // the read's and the one taken before the write
    EXPECT_EQ(kept[0].kind, BackupKind::BeforeWrite);
    auto memory = simulator.memory();
    // The serial number lives in the information block, which the write leaves alone; the
    // channels and the date are written.
    EXPECT_EQ(std::string(memory.begin() + 0x10 + 56, memory.begin() + 0x10 + 64), "SIM-0001");
    EXPECT_TRUE(std::equal(memory.begin() + 0x580, memory.end(), image.image().begin() + 0x580));
    EXPECT_TRUE(
        std::equal(memory.begin() + 0x20, memory.begin() + 0x28, image.image().begin() + 0x20));
    EXPECT_EQ(ui::us(qobject_cast<QWidget*>(view->formWidget().widgetFor(1121))
                         ->property("text")
                         .toString()),
              image.radioInfo().lastProgrammedText());
    simulator.stop();
}

}  // namespace
}  // namespace mq::app
