#pragma once
// The main window: editor tree on the left, editor windows in a tabbed MDI area, the
// invalid-entry log and the change log below, toolbar, status bar with clock, and the menu
// commands. It is the host the document, the radio transfers and the editor pages talk to.

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "document/CKVNDoc.h"
#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"
#include "ui/form/FormPage.h"
#include "ui/qt/QtPrompt.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace mq::app {

class CChildFrame;

struct FrameOptions {
    // Who answers questions; null: message boxes.
    UserPrompt* prompt = nullptr;
    // Where the recent-file list lives; empty: the per-user store.
    std::filesystem::path recentStore;
    // The protocol object of each radio transfer; null: a serial port protocol on the
    // settings' port map.
    std::function<std::unique_ptr<RadioProtocol>()> makeProtocol;
    // The file dialogs; null: the codeplug file dialog with its preview panel.
    FileChooser* saveChooser = nullptr;
    std::function<std::optional<std::filesystem::path>()> chooseOpen;
};

class CMainFrame : public QMainWindow,
                   public DocumentHost,
                   public FileChooser,
                   public LinkHost,
                   public ui::FrameHost {
    Q_OBJECT
public:
    explicit CMainFrame(FrameOptions options = {});
    ~CMainFrame() override;

    // Start-up after the frame exists: New without the question, the title, the menus
    // relabeled from the language file, the first tree item selected.
    void start();

    // Runs a menu command by its id; false when the id is unknown or not available.
    bool command(int id);
    // Lets a later part of the program take over a menu command (the service dialogs, the
    // printing); a registered handler runs instead of the built-in one.
    using CommandHandler = std::function<void(CMainFrame&)>;
    static void registerCommand(int id, CommandHandler handler);
    // The menu action of a command id (null when the service level removed it).
    QAction* action(int id) const;

    // Editors.
    CChildFrame* openEditor(int commandId, const QString& caption);
    CChildFrame* editorWindow(int commandId) const;
    CChildFrame* activeEditor() const;
    std::vector<CChildFrame*> openEditors() const;
    void closeOtherEditors();

    // Tree.
    void rebuildTree();
    QTreeWidget* tree() const { return tree_; }
    QTreeWidgetItem* findNode(int id) const;
    std::vector<QTreeWidgetItem*> nodesWithId(int id) const;

    // Docks and bars.
    QDockWidget* invalidLogBar() const { return logDock_; }
    QTreeWidget* invalidLogList() const { return logList_; }
    QString statusPaneText(int pane) const;  // 0 message, 1 model, 2 range, 3 port, 4 clock
    bool tabViewShown() const;

    CKVNDoc& document() { return *doc_; }
    UserPrompt& prompt() override { return *prompt_; }

    // Switches the whole interface to another language index.
    void applyLanguage(int index);
    // The help folder name for a language index.
    static std::string helpFileName(int languageIndex);

    // DocumentHost
    void closeAllEditors() override;
    void commitAll() override;
    void refreshMainFrame() override;
    void refreshCounters() override;
    void refreshStatusBar() override;
    void setTitle(const std::filesystem::path& documentPath) override;
    void showInvalidView() override;
    // FileChooser
    std::optional<SaveChoice> chooseSave(const std::filesystem::path& proposed,
                                         const CodeplugHeader& header) override;
    // LinkHost
    void setBusy(bool busy) override;
    bool createDefaultDocument() override;
    void rebuildDefaultChannels() override;
    // FrameHost
    void pageMoved(ui::FormPage& page, int command, int number) override;
    void openEditor(int commandId, const std::string& caption) override;

    // Runs the read or write command (the progress dialog is modal).
    void readFromRadio();
    void writeToRadio();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildDocks();
    void buildStatusBar();
    void buildToolBar();
    void fillRecentFiles(QMenu* menu);
    void sendNavigationState(CChildFrame* child, int number);
    void relayChange(const ImageChange& change);
    void refreshInvalidLog();
    void openRecent(size_t k);
    void showModelInformation();
    void showLanguageDialog();
    void showPortDialog();
    void showAbout();
    void memoryUpdate();
    void notYetAvailable();
    void treeActivated(QTreeWidgetItem* item);
    void editorDestroyed(QObject* window);

    FrameOptions options_;
    ui::QtPrompt ownPrompt_;
    UserPrompt* prompt_ = nullptr;
    std::unique_ptr<CKVNDoc> doc_;

    QMdiArea* mdi_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QDockWidget* treeDock_ = nullptr;
    QDockWidget* logDock_ = nullptr;
    QTreeWidget* logList_ = nullptr;
    QDockWidget* changeDock_ = nullptr;
    QTreeWidget* changeList_ = nullptr;
    QLabel* panes_[5] = {};
    QTimer* clock_ = nullptr;
    std::map<int, QAction*> actions_;
    QMenu* recentMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;

    struct OpenEditor {
        int commandId;
        QPointer<QMdiSubWindow> window;
        CChildFrame* child;
        std::string className;
    };
    std::vector<OpenEditor> editors_;
    int changeSubscription_ = 0;
};

}  // namespace mq::app
