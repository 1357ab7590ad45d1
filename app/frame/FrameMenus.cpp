/*
 * Builds the main frame's menu bar and toolbar from the menu tables for a service level, and keeps
 * a map from command id to the QAction made for it, which action() looks up. Every created action
 * sends its id to the command callback when triggered. The File menu gets a named separator, and
 * up to four recent-file actions are inserted before it each time that menu opens. The View menu's
 * bar commands get check marks, re-read from the bar-shown callback on opening. build must run
 * before action() finds anything, and each later run replaces everything it made.
 */
#include "app/frame/FrameMenus.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "app/frame/EditorTree.h"
#include "app/frame/StandardIcons.h"
#include "app/pages/FrameTables.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

namespace {
// The View menu's commands that show or hide a bar; their items carry check marks.
constexpr int kBarCommands[] = {Cmd::TreeBar,     Cmd::Toolbar,       Cmd::StatusBar,
                                Cmd::InvalidView, Cmd::ChangeLogView, Cmd::TabView};
// Index, counted from 0, of the View menu in the table mainMenu returns; build attaches the
// check-mark refresh to the menu at this position.
constexpr size_t kViewMenu = 5;
}  // namespace

// The menu bar is the Qt parent; the three callbacks are kept and called on later triggers and
// menu openings.
FrameMenus::FrameMenus(QMenuBar* menuBar, QToolBar* toolBar, Command command, BarShown barShown,
                       RecentFiles recentFiles)
    : QObject(menuBar),
      menuBar_(menuBar),
      toolBar_(toolBar),
      command_(std::move(command)),
      barShown_(std::move(barShown)),
      recentFiles_(std::move(recentFiles)) {}

QAction* FrameMenus::action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

// An empty or null shortcut leaves the action without one. The map keeps one action per id, so an
// id listed twice points at the later action.
QAction* FrameMenus::makeAction(int id, const QString& caption, const char* shortcut) {
    auto* a = new QAction(caption, menuBar_);
    a->setData(id);
    if (shortcut && *shortcut)
        a->setShortcut(QKeySequence(shortcut));
    connect(a, &QAction::triggered, this, [this, id] { command_(id); });
    actions_[id] = a;
    return a;
}

// Clearing the map first means action() returns null for any command the new level's tables do not
// list.
void FrameMenus::build(ServiceLevel level) {
    menuBar_->clear();
    toolBar_->clear();
    actions_.clear();
    recentMenu_ = nullptr;

    auto menus = mainMenu(level);
    for (size_t p = 0; p < menus.size(); ++p) {
        const auto& menuTable = menus[p];
        QMenu* menu = menuBar_->addMenu(
            captionText(kMenuCaptionBase + static_cast<int>(p), menuTable.caption));
        if (menuTable.isEdit) {
            // Undo and Redo first, then the editors.
            for (const auto& e : menuTable.entries)
                menu->addAction(makeAction(e.id, captionText(e.id, e.caption), e.shortcut));
            menu->addSeparator();
            // Held in a std::function because the lambda calls itself for each submenu; editor
            // items take their captions from their id only and get no shortcut.
            std::function<void(QMenu*, const std::vector<EditMenuEntry>&)> fill =
                [&](QMenu* into, const std::vector<EditMenuEntry>& entries) {
                    for (const auto& e : entries) {
                        if (e.kind == EditMenuEntry::Kind::Separator)
                            into->addSeparator();
                        else if (e.kind == EditMenuEntry::Kind::SubMenu)
                            fill(into->addMenu(captionText(e.id)), e.children);
                        else
                            into->addAction(makeAction(e.id, captionText(e.id), ""));
                    }
                };
            fill(menu, editMenu(treeTable(level)));
            // The Edit menu holds no recent-file marker and is not the View menu, so the rest of
            // the loop is skipped.
            continue;
        }
        for (const auto& e : menuTable.entries) {
            if (e.id == 0) {
                menu->addSeparator();
            } else if (e.id == Cmd::RecentFile1) {
                recentMenu_ = menu;
                // Placeholder the recent files are inserted before.
                auto* marker = menu->addSeparator();
                marker->setObjectName("recent");
            } else {
                menu->addAction(makeAction(e.id, captionText(e.id, e.caption), e.shortcut));
            }
        }
        if (recentMenu_ == menu)
            connect(menu, &QMenu::aboutToShow, this, [this] { fillRecentFiles(); });
        // The check marks follow the bars, which their own buttons may close.
        if (p == kViewMenu)
            connect(menu, &QMenu::aboutToShow, this, [this] { markBars(); });
    }
    // Filled once now so the recent-file actions exist before the File menu first opens.
    fillRecentFiles();
    // Only bar commands that the service level kept become checkable.
    for (int id : kBarCommands)
        if (auto* a = action(id))
            a->setCheckable(true);
    markBars();

    // Toolbar: the everyday commands.
    auto tool = [this](int id, QStyle::StandardPixmap icon) {
        // A command the level removed gets no button; the separators below are still added.
        if (auto* a = action(id)) {
            a->setIcon(sharedStandardIcon(icon));
            toolBar_->addAction(a);
        }
    };
    tool(Cmd::New, QStyle::SP_FileIcon);
    tool(Cmd::Open, QStyle::SP_DialogOpenButton);
    tool(Cmd::Save, QStyle::SP_DialogSaveButton);
    toolBar_->addSeparator();
    tool(Cmd::ReadFromRadio, QStyle::SP_ArrowDown);
    tool(Cmd::WriteToRadio, QStyle::SP_ArrowUp);
    toolBar_->addSeparator();
    tool(Cmd::HelpTopics, QStyle::SP_MessageBoxQuestion);
}

void FrameMenus::markBars() {
    for (int id : kBarCommands)
        if (auto* a = action(id))
            a->setChecked(barShown_(id));
}

void FrameMenus::fillRecentFiles() {
    // Nothing to fill until build has found a menu holding RecentFile1.
    if (!recentMenu_)
        return;
    for (int k = 0; k < 4; ++k) {
        if (auto it = actions_.find(Cmd::RecentFile1 + k); it != actions_.end()) {
            recentMenu_->removeAction(it->second);
            // Deleted later through the event loop, so an action whose triggered signal is still
            // being handled is not destroyed under it.
            it->second->deleteLater();
            actions_.erase(it);
        }
    }
    QAction* marker = nullptr;
    // With no marker found, insertAction with a null position appends the items at the end of the
    // menu.
    for (auto* a : recentMenu_->actions())
        if (a->objectName() == "recent")
            marker = a;
    const auto entries = recentFiles_();
    // At most four items: with six recent paths, ids RecentFile1 to RecentFile1 + 3 get captions
    // &1 to &4, the digit being the access key.
    for (size_t k = 0; k < entries.size() && k < 4; ++k) {
        int id = Cmd::RecentFile1 + static_cast<int>(k);
        auto* a =
            new QAction(QString("&%1 %2").arg(k + 1).arg(qs(entries[k].string())), recentMenu_);
        connect(a, &QAction::triggered, this, [this, id] { command_(id); });
        actions_[id] = a;
        recentMenu_->insertAction(marker, a);
    }
    // The marker separator shows only when at least one recent file is listed.
    if (marker)
        marker->setVisible(!entries.empty());
}

}  // namespace mq::app
