// The running main frame driven by the keyboard and the editor bar: Ctrl+W writes to the
// radio even with an editor open (editors close with Ctrl+F4), the tree follows the active
// editor, the bar's number field and view switch, deleting asks first, and replacing a
// modified document offers to save it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/EditorTree.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {
namespace {

class FrameNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        registerEditors();
        CMainFrame::registerCommand(Cmd::WriteToRadio, [this](CMainFrame&) { ++writes; });
        FrameOptions o;
        o.prompt = &prompt;
        o.recentStore = home.file("recent.ini");
        o.chooseOpen = [this] { return std::optional<std::filesystem::path>(openPath); };
        frame = std::make_unique<CMainFrame>(std::move(o));
        frame->start();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        frame.reset();
        CMainFrame::registerCommand(Cmd::WriteToRadio, nullptr);
    }
    // The tree's selected node: command id and element number.
    std::pair<int, int> selectedNode() const {
        auto* item = frame->tree()->currentItem();
        return {EditorTree::nodeId(item), EditorTree::nodeNumber(item)};
    }
    QWidget* anyField(CChildFrame* child) { return child->findChild<QLineEdit*>(); }
    // Runs what the event loop would: timers, then the windows closed meanwhile go.
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::TempHome home;
    test::ScriptedPrompt prompt;
    std::unique_ptr<CMainFrame> frame;
    std::filesystem::path openPath;
    int writes = 0;
};

TEST_F(FrameNavigationTest, CtrlWWritesWithAnEditorOpenAndCtrlF4ClosesTheEditor) {
    auto* radio = frame->openEditor(Cmd::RadioInformation);
    auto* channel = frame->openEditor(Cmd::Channel, 2);
    ASSERT_TRUE(radio && channel);
    QWidget* field = anyField(channel);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(writes, 1) << "Ctrl+W must reach Write to Radio, not an editor window";
    EXPECT_EQ(frame->openEditors().size(), 2u);

    QTest::keyClick(field, Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_EQ(frame->openEditors(), std::vector<CChildFrame*>{radio});
    EXPECT_EQ(writes, 1);
}

TEST_F(FrameNavigationTest, TheTreeFollowsTheActiveEditorAndStartsFolded) {
    auto* group = frame->findNode(Cmd::ChannelGroup);
    ASSERT_TRUE(group);
    EXPECT_TRUE(frame->tree()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(group->isExpanded()) << "only the root is open at start";

    auto* channel = frame->openEditor(Cmd::Channel, 5);
    EXPECT_EQ(selectedNode(), std::make_pair(int(Cmd::Channel), 5));
    EXPECT_TRUE(group->isExpanded());
    auto* radio = frame->openEditor(Cmd::RadioInformation);
    EXPECT_EQ(selectedNode().first, Cmd::RadioInformation);

    // A tab click (or Ctrl+Tab) activates the other window: the tree goes with it.
    frame->editors().activate(channel);
    EXPECT_EQ(selectedNode(), std::make_pair(int(Cmd::Channel), 5));
    frame->findChild<QMdiArea*>()->activateNextSubWindow();
    EXPECT_EQ(frame->activeEditor(), radio);
    EXPECT_EQ(selectedNode().first, Cmd::RadioInformation);

    // Navigating moves the tree and the caption along.
    frame->editors().activate(channel);
    channel->barButton(CChildFrame::kNext)->click();
    EXPECT_EQ(selectedNode(), std::make_pair(int(Cmd::Channel), 6));
}

TEST_F(FrameNavigationTest, TheBarShowsTheElementShownAndOnlyButtonsThatWork) {
    auto* radio = frame->openEditor(Cmd::RadioInformation);
    EXPECT_FALSE(radio->barButton(CChildFrame::kSwitch)->isEnabled());
    auto* channel = frame->openEditor(Cmd::Channel, 4);
    EXPECT_TRUE(channel->barButton(CChildFrame::kSwitch)->isEnabled());

    auto* number = channel->findChild<QLineEdit*>("c1050");
    ASSERT_TRUE(number);
    for (const char* typed : {"99", "0"}) {
        number->clear();
        QTest::keyClicks(number, typed);
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_EQ(channel->numberText(), "4") << typed;
    }

    // Delete asks first, naming the channel; No keeps it.
    const size_t channels = RadioImage::instance().channels().size();
    prompt.answers = {Answer::No, Answer::Yes};
    channel->barButton(CChildFrame::kDelete)->click();
    ASSERT_EQ(prompt.ids(), std::vector<int>{MessageId::DeleteQuestion});
    EXPECT_NE(prompt.shown[0].text.find(ui::numberedCaption(language().text(Cmd::Channel), 4)),
              std::string::npos)
        << prompt.shown[0].text;
    EXPECT_EQ(RadioImage::instance().channels().size(), channels);
    channel->barButton(CChildFrame::kDelete)->click();
    EXPECT_EQ(RadioImage::instance().channels().size(), channels - 1);

    // The view switch puts the grid in the channel editor's place.
    channel->barButton(CChildFrame::kSwitch)->click();
    settle();
    EXPECT_TRUE(frame->editorWindow(Cmd::ChannelList));
    EXPECT_FALSE(frame->editorWindow(Cmd::Channel));
}

TEST_F(FrameNavigationTest, HelpOpensTheEditorsPageAtTheFieldInFrontOfTheProgram) {
    auto* channel = frame->openEditor(Cmd::Channel, 2);
    auto& help = ui::HelpWindow::instance();
    channel->showHelp(3666);  // F1 on RX Frequency
    EXPECT_TRUE(help.currentPage().endsWith("/32822.html")) << ui::us(help.currentPage());
    EXPECT_EQ(help.currentAnchor(), "c3666");
    EXPECT_EQ(help.parentWidget(), frame.get()) << "a window of the main window, never behind it";
    channel->showHelp(0);  // the bar's Help button: the tab shown
    EXPECT_EQ(help.currentAnchor(), "p3656");
    const QRect screen = help.screen()->availableGeometry();
    EXPECT_LE(help.height(), screen.height());
    EXPECT_LE(help.width(), screen.width());
    help.hide();
}

TEST_F(FrameNavigationTest, OpeningAFileOverAModifiedDocumentOffersToSaveIt) {
    openPath = home.file("other.dat");
    ASSERT_TRUE(frame->document().saveTo(openPath, ""));
    ASSERT_TRUE(frame->document().newDocument());  // Yes to message 800: a fresh document
    prompt.shown.clear();
    auto& image = RadioImage::instance();
    image.channels()[0].bytes()[19] ^= 0x10;  // scramble switched
    prompt.answers = {Answer::Cancel};
    frame->command(Cmd::Open);
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::SaveChanges});
    EXPECT_TRUE(frame->document().isModified()) << "Cancel keeps the edit";
    EXPECT_TRUE(frame->document().path().empty());

    prompt.answers = {Answer::No};
    frame->command(Cmd::Open);
    EXPECT_EQ(frame->document().path(), openPath);
    EXPECT_FALSE(frame->document().isModified());
}

}  // namespace
}  // namespace mq::app
