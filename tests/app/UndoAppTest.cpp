// Undo and redo in the running program: an edit in the channel editor is named in the Edit
// menu and the change log, Ctrl+Z and Ctrl+Y take it back and forth with the editor showing
// it, adds and deletes are steps of their own, the modified flag follows, and a change log
// line opens its editor.

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/EditorTree.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "channels/pages/ChannelIds.h"
#include "core/Format.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {
namespace {

using pages::ChanId::kRxFreq;

ImageBytes packed() {
    auto& image = RadioImage::instance();
    ImageBytes bytes{};
    image.codec().pack(image, bytes);
    return bytes;
}

class UndoAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        registerEditors();
        FrameOptions o;
        o.prompt = &prompt;
        o.recentStore = home.file("recent.ini");
        frame = std::make_unique<CMainFrame>(std::move(o));
        frame->start();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Types into the channel editor's RX frequency and finishes it with Enter.
    void typeRx(CChildFrame* channel, const char* typed) {
        auto* rx = qobject_cast<QLineEdit*>(channel->formWidget().widgetFor(kRxFreq));
        ASSERT_TRUE(rx);
        rx->setFocus();
        rx->selectAll();
        QTest::keyClicks(rx, typed);
        QTest::keyClick(rx, Qt::Key_Return);
        settle();
    }
    std::string rxShown() {
        auto* channel = frame->editorWindow(Cmd::Channel);
        return channel ? channel->page().form()[kRxFreq].text : std::string("(closed)");
    }
    // Ctrl+Z or Ctrl+Y with the focus in the tree, as the menu's shortcut.
    void key(Qt::Key k) {
        frame->tree()->setFocus();
        QTest::keyClick(frame->tree(), k, Qt::ControlModifier);
        settle();
    }
    std::string undoText() { return ui::us(frame->action(Cmd::Undo)->text()); }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        auto* list = frame->changeLogList();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            lines.push_back(ui::us(list->topLevelItem(i)->text(0)));
        return lines;
    }
    std::string named(int textId, const std::string& name) {
        return formatText(language().text(textId), {name});
    }

    test::TempHome home;
    test::ScriptedPrompt prompt;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(UndoAppTest, CtrlZTakesBackAnEditNamedInTheMenuAndLoggedAndCtrlYDoesItAgain) {
    // No other command of the menus or of an editor window claims the keys.
    frame->openEditor(Cmd::Channel, 1);
    std::vector<QAction*> actions;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
        for (auto* a : list) {
            actions.push_back(a);
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(frame->menuBar()->actions());
    for (auto* child : frame->openEditors())
        for (auto* a : child->parentWidget()->findChildren<QAction*>())
            actions.push_back(a);
    for (const char* keys : {"Ctrl+Z", "Ctrl+Y"})
        EXPECT_EQ(
            std::count_if(actions.begin(), actions.end(),
                          [&](QAction* a) { return a->shortcuts().contains(QKeySequence(keys)); }),
            1)
            << keys;
    EXPECT_FALSE(frame->action(Cmd::Undo)->isEnabled());
    EXPECT_FALSE(frame->action(Cmd::Redo)->isEnabled());

    auto* channel = frame->openEditor(Cmd::Channel, 3);
    const std::string before = rxShown();
    const ImageBytes original = packed();
    typeRx(channel, "401");
    ASSERT_EQ(rxShown(), "401.00000");
    const ImageBytes edited = packed();
    ASSERT_NE(edited, original);
    const std::string step = ui::us(elementCaption(Cmd::Channel, 3)) + " RX Frequency";
    EXPECT_EQ(undoText(), named(TextId::UndoStep, step));
    EXPECT_TRUE(frame->action(Cmd::Undo)->isEnabled());
    EXPECT_EQ(logLines().back(), ui::us(elementCaption(Cmd::Channel, 3)) +
                                     " · RX Frequency: " + before + " -> 401.00000");
    EXPECT_TRUE(frame->document().isModified());

    key(Qt::Key_Z);
    EXPECT_EQ(packed(), original);
    EXPECT_EQ(rxShown(), before);  // the editor shows the value it had
    EXPECT_FALSE(frame->document().isModified());
    EXPECT_FALSE(frame->action(Cmd::Undo)->isEnabled());
    EXPECT_EQ(ui::us(frame->action(Cmd::Redo)->text()), named(TextId::RedoStep, step));

    key(Qt::Key_Y);
    EXPECT_EQ(packed(), edited);
    EXPECT_EQ(rxShown(), "401.00000");
    EXPECT_EQ(frame->editors().numberOf(frame->editorWindow(Cmd::Channel)), 3);

    // A line of the log opens its editor at its element.
    frame->closeAllEditors();
    auto* list = frame->changeLogList();
    QTreeWidgetItem* line = list->topLevelItem(0);
    emit list->itemDoubleClicked(line, 0);
    ASSERT_TRUE(frame->editorWindow(Cmd::Channel));
    EXPECT_EQ(frame->editors().numberOf(frame->editorWindow(Cmd::Channel)), 3);

    // The View menu's toggle shows the log bar and is checked while it is shown.
    EXPECT_TRUE(frame->changeLogBar()->isHidden());
    frame->command(Cmd::ChangeLogView);
    EXPECT_FALSE(frame->changeLogBar()->isHidden());
    frame->menus().build(settings().serviceLevel());
    EXPECT_TRUE(frame->action(Cmd::ChangeLogView)->isChecked());
}

TEST_F(UndoAppTest, AddAndDeleteAreStepsAndTheModifiedFlagFollowsThem) {
    ASSERT_TRUE(frame->document().saveTo(home.file("saved.dat"), ""));
    auto& channels = RadioImage::instance().channels();
    const size_t count = channels.size();  // the default codeplug's list is full
    auto* channel = frame->openEditor(Cmd::Channel, 2);
    prompt.answers = {Answer::Yes};
    channel->barButton(CChildFrame::kDelete)->click();
    settle();
    ASSERT_EQ(channels.size(), count - 1);
    const std::string del =
        language().text(TextId::BarDelete) + " " + ui::us(elementCaption(Cmd::Channel, 2));
    EXPECT_EQ(undoText(), named(TextId::UndoStep, del));

    channel->barButton(CChildFrame::kAdd)->click();
    settle();
    ASSERT_EQ(channels.size(), count);
    const std::string add = language().text(TextId::BarAdd) + " " +
                            ui::us(elementCaption(Cmd::Channel, static_cast<int>(count)));
    EXPECT_EQ(undoText(), named(TextId::UndoStep, add));
    EXPECT_EQ(logLines(), (std::vector<std::string>{del, add}));

    frame->command(Cmd::Undo);
    EXPECT_EQ(channels.size(), count - 1);
    frame->command(Cmd::Undo);
    EXPECT_EQ(channels.size(), count);
    EXPECT_FALSE(frame->document().isModified());
    frame->command(Cmd::Redo);
    frame->command(Cmd::Redo);
    EXPECT_EQ(channels.size(), count);
    EXPECT_TRUE(frame->document().isModified());

    // A new document starts without steps.
    prompt.answers = {Answer::Yes};
    frame->command(Cmd::New);
    EXPECT_FALSE(frame->action(Cmd::Undo)->isEnabled());
    EXPECT_FALSE(frame->action(Cmd::Redo)->isEnabled());
}

}  // namespace
}  // namespace mq::app
