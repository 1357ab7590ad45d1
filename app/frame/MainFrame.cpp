/*
 * Assembles the main window: the document with its prompt and hosts, a tabbed MDI area, the tree
 * dock and two tabbed log docks below, the toolbar, and a status bar of four labels and a clock.
 * It then creates the helpers that do the work, handing each the frame or the widgets it needs.
 * Construction order follows those dependencies. start must be called once afterwards to create
 * the first document, build the menus in the current language and open the radio information
 * editor. Many members simply forward to the editor tree or the editor windows, and applyLanguage
 * repeats most of start's relabelling after a language switch.
 */
#include "app/frame/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/EditHistory.h"
#include "app/frame/EditorTree.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/EmbeddedServices.h"
#include "app/frame/FileCommands.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/RadioCommands.h"
#include "app/frame/StatusClock.h"
#include "app/pages/DialogPages.h"
#include "app/pages/FrameTables.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

namespace {

// A menu caption without its access key, for titles: "T&ree Bar" -> "Tree Bar",
// "树形栏(&R)" -> "树形栏".
QString plainCaption(QString caption) {
    // Compiled once; it removes a parenthesised access key of any single character, and any '&'
    // left after that is dropped.
    static const QRegularExpression accessKey("\\(&.\\)");
    caption.remove(accessKey);
    return caption.remove('&');
}

// The toolkit's own texts (standard buttons, file dialogs, dates) in the chosen language:
// Qt's Chinese translation from the system's translations folder for index 1.
void applyToolkitLanguage(int languageIndex) {
    // Static so the installed translator outlives this call; it is removed first so switching to
    // English leaves none installed, and a failed load keeps the Chinese locale without translated
    // toolkit texts.
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    // Only index 1 counts as Chinese; every other index gets the English, United States locale.
    const bool chinese = languageIndex == 1;
    QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    if (chinese &&
        translator.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace

CMainFrame::CMainFrame(FrameOptions options)
    : options_(std::move(options)),
      ownPrompt_(this),
      documentHost_(*this),
      linkHost_(*this),
      ownChooser_(*this) {
    // The prompt is chosen before the document is made, since the document keeps a reference to
    // it.
    prompt_ = options_.prompt ? options_.prompt : &ownPrompt_;
    RecentFileList recent =
        options_.recentStore.empty() ? RecentFileList() : RecentFileList(options_.recentStore);
    doc_ = std::make_unique<CKVNDoc>(RadioImage::instance(), *prompt_, documentHost_,
                                     std::move(recent));
    setObjectName("CMainFrame");
    setMinimumSize(800, 560);

    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::TabbedView);
    mdi_->setTabsClosable(true);
    mdi_->setTabsMovable(true);
    mdi_->setDocumentMode(true);
    setCentralWidget(mdi_);

    // The docks come first: the editor windows need the tree made there, and the edit history
    // needs the change list.
    buildDocks();
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("Toolbar");
    toolBar_->setMovable(false);
    buildStatusBar();

    editors_ = std::make_unique<EditorWindows>(mdi_, *tree_, *prompt_);
    connect(tree_, &EditorTree::activated, this,
            [this](int id, int number) { openEditor(id, number); });
    // The menus reach the frame only through these callbacks: triggers run command, check marks
    // ask barShown, and the recent list comes from the document.
    menus_ = std::make_unique<FrameMenus>(
        menuBar(), toolBar_, [this](int id) { command(id); },
        [this](int id) { return barShown(id); }, [this] { return doc_->recentFiles().entries(); });
    files_ = std::make_unique<FileCommands>(*this, options_.chooseOpen);
    radio_ = std::make_unique<RadioCommands>(*this, options_.makeProtocol);
    registerEmbeddedView(*this);
    history_ = std::make_unique<EditHistory>(*this, changeList_);
    // The history watches each editor that opens and is told before an editor moves to another
    // element.
    connect(editors_.get(), &EditorWindows::opened, history_.get(),
            [this](CChildFrame* child) { history_->watch(child); });
    connect(editors_.get(), &EditorWindows::aboutToMove, history_.get(),
            [this](CChildFrame* child) { history_->beforeMove(child); });
    buildCommands();
    connect(editors_.get(), &EditorWindows::printRequested, this, [this](int commandId) {
        if (editorPrintHandler())
            editorPrintHandler()(*this, commandId);
    });
    // The log is a singleton, so its listener is cleared in the destructor before the frame goes.
    InvalidEntryLog::instance().setListener([this] { refreshInvalidLog(); });
}

CMainFrame::~CMainFrame() {
    InvalidEntryLog::instance().setListener({});
    // The history stops before the editors close and is destroyed only after them, since it
    // watches the editor windows.
    history_->stop();
    editors_.reset();  // the editor windows go while the frame still stands
    history_.reset();
}

std::string CMainFrame::helpFileName(int languageIndex) {
    // The program's help path is <program dir>/mqcps.hlp: everything after its last '.' goes,
    // the language's letter is inserted and "chm" appended.
    std::string base = "mqcps.hlp";
    // rfind finds the dot of .hlp, so index 1 gives mqcps_S.chm and any other index gives
    // mqcps_E.chm.
    base = base.substr(0, base.rfind('.'));
    return base + (languageIndex == 1 ? "_S" : "_E") + ".chm";
}

void CMainFrame::start() {
    settings().helpFile = helpFileName(settings().languageIndex());
    applyToolkitLanguage(settings().languageIndex());
    doc_->newDocument();  // the first New asks nothing; it builds the tree when it loads
    setTitle({});
    menus_->build(settings().serviceLevel());
    relabelBars();
    history_->updateActions();
    if (!tree_->built())  // no default codeplug for the range: the built-in defaults
        refreshMainFrame();
    // The document's first view: the radio information.
    openEditor(Cmd::RadioInformation);
}

void CMainFrame::buildDocks() {
    treeDock_ = new QDockWidget(this);
    treeDock_->setObjectName("TreeBar");
    auto* tree = new QTreeWidget(treeDock_);
    tree->setHeaderHidden(true);
    tree->setMinimumWidth(240);
    treeDock_->setWidget(tree);
    // Movable and closable but not floatable, so the tree stays docked to the frame.
    treeDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::LeftDockWidgetArea, treeDock_);
    tree_ = new EditorTree(tree);

    // Makes a bottom dock holding a flat two-column list, stores the list through the reference
    // and returns the dock.
    auto makeLog = [this](const char* name, QTreeWidget*& list) {
        auto* dock = new QDockWidget(this);
        dock->setObjectName(name);
        list = new QTreeWidget(dock);
        list->setColumnCount(2);
        list->setRootIsDecorated(false);
        list->header()->setStretchLastSection(true);
        list->setMinimumHeight(100);
        dock->setWidget(list);
        addDockWidget(Qt::BottomDockWidgetArea, dock);
        return dock;
    };
    logDock_ = makeLog("InvalidView", logList_);
    connect(logList_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The log key was stored in the item's user role by refreshInvalidLog.
        openInvalidEntry(item->data(0, Qt::UserRole).toLongLong());
    });
    changeDock_ = makeLog("ChangeLog", changeList_);
    // One line per change: "Channel 3 · RX Frequency: 400.32500 -> 401.00000".
    changeList_->setColumnCount(1);
    // The change list overrides makeLog's two columns: one column and no header.
    changeList_->setHeaderHidden(true);
    // Both logs share the bottom area as tabs, and both start hidden.
    tabifyDockWidget(changeDock_, logDock_);
    logDock_->hide();
    changeDock_->hide();
}

void CMainFrame::buildStatusBar() {
    for (int i = 0; i < 4; ++i) {
        panes_[i] = new QLabel(this);
        panes_[i]->setObjectName(QString("pane%1").arg(i));
        // Pane 0 stretches to take the free room on the left; panes 1 to 3 and then the clock sit
        // permanently on the right, which is why the clock is pane 4 in statusPaneText.
        if (i == 0)
            statusBar()->addWidget(panes_[i], 1);
        else
            statusBar()->addPermanentWidget(panes_[i]);
    }
    clock_ = new StatusClock(this);
    statusBar()->addPermanentWidget(clock_);
}

void CMainFrame::readFromRadio() {
    radio_->read();
}

void CMainFrame::writeToRadio() {
    radio_->write();
}

void CMainFrame::showLanguageDialog() {
    LanguagePage page;
    if (!runFormDialog(page, this))
        return;
    int index = page.chosenIndex();
    // Another language starts a new document.
    if (index >= 0 && files_->confirmReplace())
        applyLanguage(index);
}

void CMainFrame::applyLanguage(int index) {
    // The default document is created before the language is switched; the tree, menus and bar
    // captions are then rebuilt because their texts come from the language file.
    doc_->createDefaultDocument();
    settings().selectLanguage(index);
    applyToolkitLanguage(settings().languageIndex());
    setTitle({});
    refreshStatusBar();
    settings().helpFile = helpFileName(settings().languageIndex());
    rebuildTree();
    refreshCounters();
    menus_->build(settings().serviceLevel());
    relabelBars();
    history_->updateActions();
    refreshInvalidLog();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user declines to leave.
    if (!files_->confirmExit()) {
        event->ignore();
        return;
    }
    closeAllEditors();
    event->accept();
}

FileChooser& CMainFrame::saveChooser() {
    return options_.saveChooser ? *options_.saveChooser : ownChooser_;
}

// ---------------------------------------------------------------- editors and tree

CChildFrame* CMainFrame::openEditor(int commandId, int number) {
    CChildFrame* child = editors_->open(commandId, number);
    // An editor that moved to another element shows other values from now on.
    history_->settle();
    return child;
}
CChildFrame* CMainFrame::editorWindow(int commandId) const {
    return editors_->window(commandId);
}
CChildFrame* CMainFrame::activeEditor() const {
    return editors_->active();
}
std::vector<CChildFrame*> CMainFrame::openEditors() const {
    return editors_->all();
}
void CMainFrame::closeAllEditors() {
    editors_->closeAll();
}
void CMainFrame::closeOtherEditors() {
    editors_->closeOthers();
}

void CMainFrame::commitAll() {
    // Only a control inside this window loses focus; focus in another top-level window is left
    // alone.
    if (auto* w = QApplication::focusWidget()) {
        // The control being edited finishes first (its focus-out commits it).
        if (isAncestorOf(w))
            w->clearFocus();
    }
    editors_->commitAll();
}

void CMainFrame::rebuildTree() {
    tree_->rebuild();
}
void CMainFrame::refreshCounters() {
    tree_->refreshCounters();
}
QTreeWidget* CMainFrame::tree() const {
    return tree_->widget();
}
QTreeWidgetItem* CMainFrame::findNode(int id) const {
    return tree_->findNode(id);
}
std::vector<QTreeWidgetItem*> CMainFrame::nodesWithId(int id) const {
    return tree_->nodesWithId(id);
}

void CMainFrame::refreshMainFrame() {
    rebuildTree();
    refreshCounters();
    tree_->selectFirst();
    refreshStatusBar();
}

// ---------------------------------------------------------------- title, status, logs

void CMainFrame::setTitle(const std::filesystem::path& documentPath) {
    auto title = language().text(TextId::AppTitle);
    // An empty path shows the bare application title; otherwise the path follows it in brackets,
    // as title [ path ].
    if (documentPath.empty())
        setWindowTitle(qs(title));
    else
        setWindowTitle(qs(title) + " [ " + qs(documentPath.string()) + " ]");
}

void CMainFrame::refreshStatusBar() {
    // Pane 0 is left for messages; the port pane fills the port number into the PortPane message,
    // and the tree's root shows the model name.
    const auto& id = identity();
    panes_[1]->setText(qs(id.modelName));
    panes_[2]->setText(qs(id.rangeText) + " MHz");
    panes_[3]->setText(
        qs(formatText(language().message(MessageId::PortPane), {std::to_string(id.comPort)})));
    tree_->setRootCaption(qs(id.modelName));
}

void CMainFrame::relabelBars() {
    // Menu captions lose their access key when used as dock titles; the log bar's caption and
    // column headers have their own text ids, each with an English fallback.
    treeDock_->setWindowTitle(plainCaption(captionText(Cmd::TreeBar, "Tree Bar")));
    logDock_->setWindowTitle(captionText(TextId::LogBarCaption, "Invalid View"));
    logList_->setHeaderLabels({captionText(TextId::LogColumnWhere, "Where"),
                               captionText(TextId::LogColumnWhat, "Entry")});
    changeDock_->setWindowTitle(plainCaption(captionText(Cmd::ChangeLogView, "Change Log")));
}

QString CMainFrame::statusPaneText(int pane) const {
    // Index 4 is the clock, 0 to 3 the labels, and any other index gives an empty string.
    if (pane == 4)
        return clock_->text();
    return pane >= 0 && pane < 4 ? panes_[pane]->text() : QString();
}

bool CMainFrame::tabViewShown() const {
    return mdi_->viewMode() == QMdiArea::TabbedView;
}

void CMainFrame::showInvalidView() {
    logDock_->show();
    fitLogBar();
}

void CMainFrame::fitLogBar() {
    // A few lines high: the editors keep the room.
    resizeDocks({logDock_}, {logList_->fontMetrics().height() * 7}, Qt::Vertical);
}

bool CMainFrame::openInvalidEntry(int64_t key) {
    const InvalidEntry* entry = InvalidEntryLog::instance().find(key);
    // A missing entry or an editor id of 0 means there is nothing to open.
    if (!entry || !entry->editorId)
        return false;
    const InvalidEntry chosen = *entry;  // opening the editor may change the log
    CChildFrame* child = openEditor(chosen.editorId);
    // Also false when the editor could not be opened or its page cannot show that record and
    // control.
    return child && child->page().showEntry(chosen.recordId, chosen.controlId);
}

void CMainFrame::refreshInvalidLog() {
    // The list is rebuilt from all entries on each change, each item keeping its log key for the
    // double click; an empty log leaves the list empty with no scrolling.
    logList_->clear();
    QTreeWidgetItem* last = nullptr;
    for (const auto& e : InvalidEntryLog::instance().entries()) {
        last = new QTreeWidgetItem(logList_, {qs(e.column1), qs(e.column2)});
        last->setData(0, Qt::UserRole, static_cast<qlonglong>(e.key));
    }
    if (last)
        logList_->scrollToItem(last);
}

}  // namespace mq::app
