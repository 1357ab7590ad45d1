// The main frame's command table: which command does what, the commands a later part of
// the program takes over, and the View menu's check marks.

#include <QAction>
#include <QDockWidget>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "app/frame/BackupsDialog.h"
#include "app/frame/Dialogs.h"
#include "app/frame/EditHistory.h"
#include "app/frame/FileCommands.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainFrame.h"
#include "app/frame/RadioCommands.h"
#include "app/pages/FrameTables.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {

namespace {

std::map<int, CMainFrame::CommandHandler>& commandHandlers() {
    // A function-local static map shared by every frame; each handler receives the frame it runs
    // for as its argument.
    static std::map<int, CMainFrame::CommandHandler> handlers;
    return handlers;
}

}  // namespace

void CMainFrame::buildCommands() {
    // Flips a widget's visibility, whichever state it is in now.
    auto toggle = [](QWidget* w) { w->setVisible(w->isHidden()); };
    auto notYet = [this] {
        // Every not-yet-available command shows the same message, with id 0.
        prompt_->inform(0, language().message(MessageId::NotYetAvailable), PromptIcon::Information);
    };
    commands_ = {
        {Cmd::New, [this] { files_->newDocument(); }},
        {Cmd::Open, [this] { files_->open(); }},
        {Cmd::Save, [this] { files_->save(); }},
        {Cmd::SaveAs, [this] { files_->saveAs(); }},
        {Cmd::Print, notYet},
        {Cmd::PrintPreview, notYet},
        {Cmd::PrintSetup, notYet},
        {Cmd::ExportPdf, notYet},
        {Cmd::Backups, [this] { showBackups(*this); }},
        {Cmd::Adjustment, [this] { radio_->adjustment(); }},
        {Cmd::BaseBand, [this] { radio_->baseBand(); }},
        {Cmd::FactoryMode, [this] { radio_->factoryMode(); }},
        {Cmd::WriteTuneData, [this] { radio_->writeTuneData(); }},
        {Cmd::Exit, [this] { close(); }},
        {Cmd::ModelInformation, [this] { files_->showModelInformation(); }},
        {Cmd::CommunicationPort, [this] { radio_->choosePort(); }},
        {Cmd::ReadFromRadio, [this] { readFromRadio(); }},
        {Cmd::WriteToRadio, [this] { writeToRadio(); }},
        {Cmd::MemoryUpdate, [this] { radio_->memoryUpdate(); }},
        {Cmd::Language, [this] { showLanguageDialog(); }},
        {Cmd::TreeBar, [this, toggle] { toggle(treeDock_); }},
        {Cmd::InvalidView,
         [this, toggle] {
             toggle(logDock_);
             // The log bar is fitted only when this toggle makes it visible.
             if (!logDock_->isHidden())
                 fitLogBar();
         }},
        {Cmd::ChangeLogView,
         [this, toggle] {
             toggle(changeDock_);
             if (!changeDock_->isHidden()) {
                 changeDock_->raise();
                 // Raised and then sized to seven lines of the change list's font height.
                 resizeDocks({changeDock_}, {changeList_->fontMetrics().height() * 7},
                             Qt::Vertical);
             }
         }},
        {Cmd::Undo, [this] { history_->undo(); }},
        {Cmd::Redo, [this] { history_->redo(); }},
        {Cmd::TabView,
         [this] {
             // Switches to whichever view mode is not the current one.
             mdi_->setViewMode(tabViewShown() ? QMdiArea::SubWindowView : QMdiArea::TabbedView);
         }},
        {Cmd::Toolbar, [this, toggle] { toggle(toolBar_); }},
        {Cmd::StatusBar, [this, toggle] { toggle(statusBar()); }},
        {Cmd::Cascade, [this] { mdi_->cascadeSubWindows(); }},
        {Cmd::Tile, [this] { mdi_->tileSubWindows(); }},
        {Cmd::ArrangeIcons, [] {}},
        {Cmd::CloseAll, [this] { closeAllEditors(); }},
        {Cmd::CloseOthers, [this] { closeOtherEditors(); }},
        {Cmd::HelpTopics, [] { ui::HelpWindow::instance().showTopic(0); }},
        {Cmd::About, [this] { runAboutDialog(this); }},
    };
}

namespace {
CMainFrame::EditorPrintHandler& editorPrintStore() {
    static CMainFrame::EditorPrintHandler handler;
    return handler;
}
}  // namespace

void CMainFrame::setEditorPrintHandler(EditorPrintHandler handler) {
    // The handler is stored in one function-local static, shared by all frames, and replaces any
    // earlier handler.
    editorPrintStore() = std::move(handler);
}

const CMainFrame::EditorPrintHandler& CMainFrame::editorPrintHandler() {
    return editorPrintStore();
}

void CMainFrame::registerCommand(int id, CommandHandler handler) {
    // A non-empty handler replaces any earlier one for the id; an empty handler removes the
    // registration.
    if (handler)
        commandHandlers()[id] = std::move(handler);
    else
        commandHandlers().erase(id);
}

bool CMainFrame::command(int id) {
    // The four recent-file ids are handled first, without the action check: for example,
    // RecentFile1 + 2 opens recent entry 2.
    if (id >= Cmd::RecentFile1 && id < Cmd::RecentFile1 + 4) {
        files_->openRecent(static_cast<size_t>(id - Cmd::RecentFile1));
        return true;
    }
    // Every other id needs a menu action, so a command whose action is gone does nothing and
    // returns false.
    if (!action(id))
        return false;  // unknown, or removed by the service level
    // A registered handler takes precedence over the built-in table, so a command can be replaced
    // without editing commands_.
    if (auto it = commandHandlers().find(id); it != commandHandlers().end()) {
        it->second(*this);
        return true;
    }
    if (auto it = commands_.find(id); it != commands_.end()) {
        it->second();
        return true;
    }
    // The lookup uses the mapped editor command, while openEditor receives the original id.
    if (findView(editorCommandOf(id))) {
        openEditor(id);
        return true;
    }
    return false;
}

QAction* CMainFrame::action(int id) const {
    return menus_->action(id);
}

bool CMainFrame::barShown(int commandId) const {
    // Only the six bar and view-mode commands have a shown state; every other id reports false.
    switch (commandId) {
        case Cmd::TreeBar:
            return !treeDock_->isHidden();
        case Cmd::InvalidView:
            return !logDock_->isHidden();
        case Cmd::ChangeLogView:
            return !changeDock_->isHidden();
        case Cmd::TabView:
            return tabViewShown();
        case Cmd::Toolbar:
            return !toolBar_->isHidden();
        case Cmd::StatusBar:
            return !statusBar()->isHidden();
        default:
            return false;
    }
}

}  // namespace mq::app
