#pragma once
// The main window: editor tree on the left, editor windows in a tabbed MDI area, the
// invalid-entry log and the change log below, toolbar, status bar with clock, and the menu
// commands. The frame holds the window's furniture and dispatches the commands; its parts
// do the work: the tree (EditorTree), the editor windows (EditorWindows), the menus
// (FrameMenus), the file and radio commands (FileCommands, RadioCommands), and the hosts
// the document and the radio link talk to (FrameHosts).

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/frame/FrameHosts.h"
#include "document/CKVNDoc.h"
#include "link/RadioProtocol.h"
#include "ui/qt/QtPrompt.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace mq::app {

class CChildFrame;
class EditHistory;
class EditorTree;
class EditorWindows;
class FileCommands;
class FrameMenus;
class RadioCommands;
class StatusClock;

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

class CMainFrame : public QMainWindow {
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
    // What an editor's own print button does (the printing takes it over).
    using EditorPrintHandler = std::function<void(CMainFrame&, int commandId)>;
    static void setEditorPrintHandler(EditorPrintHandler handler);
    static const EditorPrintHandler& editorPrintHandler();
    // The menu action of a command id (null when the service level removed it).
    QAction* action(int id) const;

    // Editors: a numbered editor opens at element `number` (0: the first).
    CChildFrame* openEditor(int commandId, int number = 0);
    CChildFrame* editorWindow(int commandId) const;
    CChildFrame* activeEditor() const;
    std::vector<CChildFrame*> openEditors() const;
    EditorWindows& editors() { return *editors_; }
    // While set, editors that work against the radio (the embedded messages) only show what
    // the image holds: for pictures of the editors without a radio.
    void setRadioQuiet(bool quiet) { radioQuiet_ = quiet; }
    bool radioQuiet() const { return radioQuiet_; }
    void closeAllEditors();
    void closeOtherEditors();
    // Every open editor commits its controls (the control being edited finishes first).
    void commitAll();

    // Tree.
    void rebuildTree();
    void refreshCounters();
    // Tree, counters and status bar after the image or the identity changed.
    void refreshMainFrame();
    QTreeWidget* tree() const;
    QTreeWidgetItem* findNode(int id) const;
    std::vector<QTreeWidgetItem*> nodesWithId(int id) const;

    // Title, status bar and logs.
    void setTitle(const std::filesystem::path& documentPath);
    void refreshStatusBar();
    QString statusPaneText(int pane) const;  // 0 message, 1 model, 2 range, 3 port, 4 clock
    void showInvalidView();
    // Opens the editor that owns an invalid-entry log entry, on its record, with the focus
    // on the control the entry names (a double click on the entry). False when the entry is
    // gone or no editor owns it.
    bool openInvalidEntry(int64_t key);
    QDockWidget* invalidLogBar() const { return logDock_; }
    QDockWidget* changeLogBar() const { return changeDock_; }
    QTreeWidget* changeLogList() const { return changeList_; }
    // Undo, redo and the change log.
    EditHistory& history() { return *history_; }
    QTreeWidget* invalidLogList() const { return logList_; }
    bool tabViewShown() const;

    CKVNDoc& document() { return *doc_; }
    UserPrompt& prompt() { return *prompt_; }
    LinkHost& linkHost() { return linkHost_; }
    RadioCommands& radioCommands() { return *radio_; }
    FileChooser& saveChooser();
    FrameMenus& menus() { return *menus_; }

    // Switches the whole interface to another language index.
    void applyLanguage(int index);
    // The help folder name for a language index.
    static std::string helpFileName(int languageIndex);

    // The read and write commands (the progress dialog is modal).
    void readFromRadio();
    void writeToRadio();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDocks();
    void buildStatusBar();
    void buildCommands();
    // The captions of the bars, from the language file.
    void relabelBars();
    void fitLogBar();
    void refreshInvalidLog();
    void showLanguageDialog();
    bool barShown(int commandId) const;

    FrameOptions options_;
    ui::QtPrompt ownPrompt_;
    UserPrompt* prompt_ = nullptr;
    FrameDocumentHost documentHost_;
    FrameLinkHost linkHost_;
    FrameSaveChooser ownChooser_;
    std::unique_ptr<CKVNDoc> doc_;

    QMdiArea* mdi_ = nullptr;
    QDockWidget* treeDock_ = nullptr;
    QDockWidget* logDock_ = nullptr;
    QTreeWidget* logList_ = nullptr;
    QDockWidget* changeDock_ = nullptr;
    QTreeWidget* changeList_ = nullptr;
    QLabel* panes_[4] = {};  // message, model, range, port
    StatusClock* clock_ = nullptr;
    QToolBar* toolBar_ = nullptr;

    EditorTree* tree_ = nullptr;  // owned by its tree widget
    std::unique_ptr<EditorWindows> editors_;
    std::unique_ptr<FrameMenus> menus_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<RadioCommands> radio_;
    std::unique_ptr<EditHistory> history_;
    bool radioQuiet_ = false;
    std::map<int, std::function<void()>> commands_;
};

}  // namespace mq::app
