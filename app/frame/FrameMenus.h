#pragma once
// The menus and the toolbar of the main frame, built from the frame's tables for the
// service level and captioned from the language file: each top-level menu by text
// 32790 + its position, each item by the text of its command id, the Edit menu from the tree
// table. The recent files are listed at the end of the File menu when it opens.

#include <QObject>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "core/Settings.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace mq::app {

class FrameMenus : public QObject {
    Q_OBJECT
public:
    using Command = std::function<void(int id)>;
    // Whether the bar a View menu command shows or hides is shown (its check mark).
    using BarShown = std::function<bool(int id)>;
    using RecentFiles = std::function<std::vector<std::filesystem::path>()>;

    FrameMenus(QMenuBar* menuBar, QToolBar* toolBar, Command command, BarShown barShown,
               RecentFiles recentFiles);

    // Builds (or rebuilds, after a language change) the menus and the toolbar.
    void build(ServiceLevel level);
    // The action of a command id; null when the service level removed the command.
    QAction* action(int id) const;
    // Lists the recent files again (the File menu does so whenever it opens).
    void fillRecentFiles();

private:
    QAction* makeAction(int id, const QString& caption, const char* shortcut);
    void markBars();

    QMenuBar* menuBar_;
    QToolBar* toolBar_;
    Command command_;
    BarShown barShown_;
    RecentFiles recentFiles_;
    std::map<int, QAction*> actions_;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace mq::app
