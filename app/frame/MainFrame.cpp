#include "app/frame/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/ProgressDialog.h"
#include "app/pages/DialogPages.h"
#include "app/pages/FrameTables.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "ui/form/Navigation.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {

using ui::qs;
using ui::us;

namespace {

constexpr int kNodeIdRole = Qt::UserRole;

// Menu and tree captions may carry leading backslashes; they are not shown.
QString captionText(int id, const char* fallback = "") {
    auto text = language().text(id);
    size_t start = text.find_first_not_of('\\');
    text = start == std::string::npos ? std::string{} : text.substr(start);
    return text.empty() ? QString::fromUtf8(fallback) : qs(text);
}

// A menu caption without its access key, for titles: "T&ree Bar" -> "Tree Bar",
// "树形栏(&R)" -> "树形栏".
QString plainCaption(QString caption) {
    static const QRegularExpression accessKey("\\(&.\\)");
    caption.remove(accessKey);
    return caption.remove('&');
}

int nodeId(const QTreeWidgetItem* item) {
    return item ? item->data(0, kNodeIdRole).toInt() : 0;
}

// The list maxima of the numbered editors.
int listMaximum(const std::string& className) {
    if (className == "CViewChannel")
        return ui::kMaxChannels;
    if (className == "CViewPersonality")
        return ui::kMaxPersonalities;
    if (className == "CViewScan")
        return ui::kMaxScanLists;
    if (className == "CViewDTMFSystem")
        return ui::kMaxDtmfSystems;
    return 0;
}

}  // namespace

CMainFrame::CMainFrame(FrameOptions options) : options_(std::move(options)), ownPrompt_(this) {
    prompt_ = options_.prompt ? options_.prompt : &ownPrompt_;
    RecentFileList recent =
        options_.recentStore.empty() ? RecentFileList() : RecentFileList(options_.recentStore);
    doc_ = std::make_unique<CKVNDoc>(RadioImage::instance(), *prompt_,
                                     static_cast<DocumentHost&>(*this), std::move(recent));
    setObjectName("CMainFrame");
    setMinimumSize(800, 560);

    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::TabbedView);
    mdi_->setTabsClosable(true);
    mdi_->setTabsMovable(true);
    mdi_->setDocumentMode(true);
    setCentralWidget(mdi_);

    buildDocks();
    buildToolBar();
    buildStatusBar();
    buildMenus();

    changeSubscription_ =
        ImageChangeHub::instance().subscribe([this](const ImageChange& c) { relayChange(c); });
    InvalidEntryLog::instance().setListener([this] { refreshInvalidLog(); });
}

CMainFrame::~CMainFrame() {
    InvalidEntryLog::instance().setListener({});
    ImageChangeHub::instance().unsubscribe(changeSubscription_);
    closeAllEditors();
}

std::string CMainFrame::helpFileName(int languageIndex) {
    // The program's help path is <program dir>/mqcps.hlp: everything after its last '.' goes,
    // the language's letter is inserted and "chm" appended.
    std::string base = "mqcps.hlp";
    base = base.substr(0, base.rfind('.'));
    return base + (languageIndex == 1 ? "_S" : "_E") + ".chm";
}

void CMainFrame::start() {
    settings().helpFile = helpFileName(settings().languageIndex());
    doc_->newDocument();  // the first New asks nothing
    setTitle({});
    buildMenus();
    rebuildTree();
    refreshCounters();
    if (tree_->topLevelItemCount() > 0 && tree_->topLevelItem(0)->childCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0)->child(0));
    refreshStatusBar();
    // The document's first view: the radio information.
    openEditor(Cmd::RadioInformation, captionText(Cmd::RadioInformation));
}

// ---------------------------------------------------------------- frame parts

void CMainFrame::buildDocks() {
    treeDock_ = new QDockWidget(this);
    treeDock_->setObjectName("TreeBar");
    tree_ = new QTreeWidget(treeDock_);
    tree_->setHeaderHidden(true);
    tree_->setMinimumWidth(240);
    tree_->installEventFilter(this);
    treeDock_->setWidget(tree_);
    treeDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::LeftDockWidgetArea, treeDock_);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { treeActivated(item); });
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { treeActivated(item); });
    // F1 on the tree opens the help topic of the selected node (see the context help).
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { tree_->setProperty("helpTopic", nodeId(item)); });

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
    changeDock_ = makeLog("ChangeLog", changeList_);
    tabifyDockWidget(changeDock_, logDock_);
    logDock_->hide();
    // The change log has no entries to show until the memory watch fills it.
    changeDock_->hide();
}

void CMainFrame::buildToolBar() {
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("Toolbar");
    toolBar_->setMovable(false);
}

void CMainFrame::buildStatusBar() {
    for (int i = 0; i < 5; ++i) {
        panes_[i] = new QLabel(this);
        panes_[i]->setObjectName(QString("pane%1").arg(i));
        if (i == 0)
            statusBar()->addWidget(panes_[i], 1);
        else
            statusBar()->addPermanentWidget(panes_[i]);
    }
    auto tick = [this] {
        panes_[4]->setText(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    };
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, tick);
    clock_->start(1000);
    tick();
}

void CMainFrame::buildMenus() {
    const auto level = settings().serviceLevel();
    bool tabsShown = tabViewShown();
    menuBar()->clear();
    toolBar_->clear();
    actions_.clear();
    recentMenu_ = nullptr;

    auto makeAction = [this](int id, const QString& caption, const char* shortcut) {
        auto* a = new QAction(caption, menuBar());
        a->setData(id);
        if (shortcut && *shortcut)
            a->setShortcut(QKeySequence(shortcut));
        connect(a, &QAction::triggered, this, [this, id] { command(id); });
        actions_[id] = a;
        return a;
    };

    auto menus = mainMenu(level);
    for (size_t p = 0; p < menus.size(); ++p) {
        const auto& menuTable = menus[p];
        QMenu* menu = menuBar()->addMenu(
            captionText(kMenuCaptionBase + static_cast<int>(p), menuTable.caption));
        if (menuTable.isEdit) {
            std::function<void(QMenu*, const std::vector<EditMenuEntry>&)> fill =
                [&](QMenu* into, const std::vector<EditMenuEntry>& entries) {
                    for (const auto& e : entries) {
                        if (e.kind == EditMenuEntry::Kind::Separator) {
                            into->addSeparator();
                        } else if (e.kind == EditMenuEntry::Kind::SubMenu) {
                            fill(into->addMenu(captionText(e.id)), e.children);
                        } else {
                            into->addAction(makeAction(e.id, captionText(e.id), ""));
                        }
                    }
                };
            fill(menu, editMenu(treeTable(level)));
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
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillRecentFiles(menu); });
        // The View menu's check marks follow the bars, which their own buttons may close.
        if (p == 5)
            connect(menu, &QMenu::aboutToShow, this, [this] {
                auto mark = [this](int id, bool shown) {
                    if (auto* a = action(id))
                        a->setChecked(shown);
                };
                mark(Cmd::TreeBar, !treeDock_->isHidden());
                mark(Cmd::InvalidView, !logDock_->isHidden());
                mark(Cmd::TabView, tabViewShown());
                mark(Cmd::Toolbar, !toolBar_->isHidden());
                mark(Cmd::StatusBar, !statusBar()->isHidden());
            });
    }
    fillRecentFiles(recentMenu_);

    // Check marks of the View menu.
    auto checkable = [this](int id, bool shown) {
        if (auto* a = action(id)) {
            a->setCheckable(true);
            a->setChecked(shown);
        }
    };
    checkable(Cmd::TreeBar, !treeDock_->isHidden());
    checkable(Cmd::Toolbar, !toolBar_->isHidden());
    checkable(Cmd::StatusBar, !statusBar()->isHidden());
    checkable(Cmd::InvalidView, !logDock_->isHidden());
    checkable(Cmd::TabView, tabsShown);

    // Toolbar: the everyday commands.
    auto tool = [this](int id, QStyle::StandardPixmap icon) {
        if (auto* a = action(id)) {
            a->setIcon(style()->standardIcon(icon));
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

    treeDock_->setWindowTitle(plainCaption(captionText(Cmd::TreeBar, "Tree Bar")));
    logDock_->setWindowTitle(captionText(TextId::LogBarCaption, "Invalid View"));
    changeDock_->setWindowTitle(captionText(TextId::LogBarCaption, "Invalid View"));
    logList_->setHeaderLabels({captionText(TextId::LogColumnWhere, "Where"),
                               captionText(TextId::LogColumnWhat, "Entry")});
    changeList_->setHeaderLabels({captionText(TextId::LogColumnWhere, "Where"),
                                  captionText(TextId::LogColumnWhat, "Entry")});
}

void CMainFrame::fillRecentFiles(QMenu* menu) {
    if (!menu)
        return;
    for (int k = 0; k < 4; ++k) {
        if (auto it = actions_.find(Cmd::RecentFile1 + k); it != actions_.end()) {
            menu->removeAction(it->second);
            it->second->deleteLater();
            actions_.erase(it);
        }
    }
    QAction* marker = nullptr;
    for (auto* a : menu->actions())
        if (a->objectName() == "recent")
            marker = a;
    const auto& entries = doc_->recentFiles().entries();
    for (size_t k = 0; k < entries.size() && k < 4; ++k) {
        int id = Cmd::RecentFile1 + static_cast<int>(k);
        auto* a = new QAction(QString("&%1 %2").arg(k + 1).arg(qs(entries[k].string())), menu);
        connect(a, &QAction::triggered, this, [this, id] { command(id); });
        actions_[id] = a;
        menu->insertAction(marker, a);
    }
    if (marker)
        marker->setVisible(!entries.empty());
}

QAction* CMainFrame::action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

bool CMainFrame::tabViewShown() const {
    return mdi_->viewMode() == QMdiArea::TabbedView;
}

QString CMainFrame::statusPaneText(int pane) const {
    return pane >= 0 && pane < 5 ? panes_[pane]->text() : QString();
}

// ---------------------------------------------------------------- commands

namespace {
std::map<int, CMainFrame::CommandHandler>& commandHandlers() {
    static std::map<int, CMainFrame::CommandHandler> handlers;
    return handlers;
}
}  // namespace

void CMainFrame::registerCommand(int id, CommandHandler handler) {
    if (handler)
        commandHandlers()[id] = std::move(handler);
    else
        commandHandlers().erase(id);
}

bool CMainFrame::command(int id) {
    if (id >= Cmd::RecentFile1 && id < Cmd::RecentFile1 + 4) {
        openRecent(static_cast<size_t>(id - Cmd::RecentFile1));
        return true;
    }
    if (!action(id))
        return false;  // unknown, or removed by the service level
    if (auto it = commandHandlers().find(id); it != commandHandlers().end()) {
        it->second(*this);
        return true;
    }
    switch (id) {
        case Cmd::New:
            doc_->newDocument();
            return true;
        case Cmd::Open: {
            auto path = options_.chooseOpen ? options_.chooseOpen() : CDlgFile::chooseOpen(this);
            if (path)
                doc_->open(*path);
            return true;
        }
        case Cmd::Save:
            doc_->save(options_.saveChooser ? *options_.saveChooser : *this);
            return true;
        case Cmd::SaveAs:
            doc_->saveAs(options_.saveChooser ? *options_.saveChooser : *this);
            return true;
        case Cmd::Print:
        case Cmd::PrintPreview:
        case Cmd::PrintSetup:
        case Cmd::Adjustment:
        case Cmd::BaseBand:
        case Cmd::FactoryMode:
        case Cmd::WriteTuneData:
            notYetAvailable();
            return true;
        case Cmd::Exit:
            close();
            return true;
        case Cmd::ModelInformation:
            showModelInformation();
            return true;
        case Cmd::CommunicationPort:
            showPortDialog();
            return true;
        case Cmd::ReadFromRadio:
            readFromRadio();
            return true;
        case Cmd::WriteToRadio:
            writeToRadio();
            return true;
        case Cmd::MemoryUpdate:
            memoryUpdate();
            return true;
        case Cmd::Language:
            showLanguageDialog();
            return true;
        case Cmd::TreeBar:
            treeDock_->setVisible(treeDock_->isHidden());
            return true;
        case Cmd::InvalidView:
            logDock_->setVisible(logDock_->isHidden());
            return true;
        case Cmd::TabView:
            mdi_->setViewMode(tabViewShown() ? QMdiArea::SubWindowView : QMdiArea::TabbedView);
            return true;
        case Cmd::Toolbar:
            toolBar_->setVisible(toolBar_->isHidden());
            return true;
        case Cmd::StatusBar:
            statusBar()->setVisible(statusBar()->isHidden());
            return true;
        case Cmd::Cascade:
            mdi_->cascadeSubWindows();
            return true;
        case Cmd::Tile:
            mdi_->tileSubWindows();
            return true;
        case Cmd::ArrangeIcons:
            return true;
        case Cmd::CloseAll:
            closeAllEditors();
            return true;
        case Cmd::CloseOthers:
            closeOtherEditors();
            return true;
        case Cmd::HelpTopics:
            ui::HelpWindow::instance().showTopic(0);
            return true;
        case Cmd::About:
            showAbout();
            return true;
        default:
            if (findView(editorCommandOf(id))) {
                openEditor(id, captionText(id));
                return true;
            }
            return false;
    }
}

void CMainFrame::notYetAvailable() {
    prompt_->inform(0, language().message(MessageId::NotYetAvailable), PromptIcon::Information);
}

void CMainFrame::openRecent(size_t k) {
    doc_->openRecent(k);
    fillRecentFiles(recentMenu_);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!doc_->confirmExit(options_.saveChooser ? *options_.saveChooser : *this)) {
        event->ignore();
        return;
    }
    closeAllEditors();
    event->accept();
}

void CMainFrame::memoryUpdate() {
    commitAll();
    RadioImage::instance().pack();
    if (auto* watch = editorWindow(Cmd::MemoryWatch)) {
        watch->page().refresh();
        for (auto& e : editors_)
            if (e.child == watch && e.window)
                mdi_->setActiveSubWindow(e.window);
    }
}

void CMainFrame::showModelInformation() {
    ModelInfoPage page;
    if (!runFormDialog(page, this))
        return;
    auto chosen = page.chosen();
    switch (page.compare(identity())) {
        case ModelInfoPage::Change::None:
            return;
        case ModelInfoPage::Change::ModelNameOnly:
            identity().modelName = chosen.modelName;
            closeAllEditors();
            rebuildTree();
            refreshCounters();
            refreshStatusBar();
            return;
        case ModelInfoPage::Change::Other:
            break;
    }
    if (prompt_->ask(MessageId::NewDocumentQuestion,
                     language().message(MessageId::NewDocumentQuestion), PromptIcon::Question,
                     false) != Answer::Yes)
        return;
    auto& id = identity();
    id.radioType = chosen.radioType;
    id.modelName = chosen.modelName;
    id.rangeText = chosen.rangeText;
    id.signalCode = chosen.signalCode;
    doc_->createDefaultDocument();
    refreshMainFrame();
}

void CMainFrame::showLanguageDialog() {
    LanguagePage page;
    if (!runFormDialog(page, this))
        return;
    int index = page.chosenIndex();
    if (index >= 0)
        applyLanguage(index);
}

void CMainFrame::applyLanguage(int index) {
    doc_->createDefaultDocument();
    settings().selectLanguage(index);
    setTitle({});
    refreshStatusBar();
    settings().helpFile = helpFileName(settings().languageIndex());
    rebuildTree();
    refreshCounters();
    buildMenus();
    refreshInvalidLog();
}

void CMainFrame::showPortDialog() {
    int port = runPortDialog(this, identity().comPort);
    if (port < 0)
        return;
    identity().comPort = port;
    refreshStatusBar();
}

void CMainFrame::showAbout() {
    runAboutDialog(this);
}

void CMainFrame::readFromRadio() {
    CProgressDialog dialog(CProgressDialog::Mode::Read, *this, RadioImage::instance(),
                           options_.makeProtocol, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The image no longer belongs to a file.
        doc_->detachFromFile();
        setTitle({});
    }
}

void CMainFrame::writeToRadio() {
    commitAll();
    auto& image = RadioImage::instance();
    if (image.validateAll()) {
        showInvalidView();
        prompt_->inform(MessageId::InvalidEntries, language().message(MessageId::InvalidEntries),
                        PromptIcon::Warning);
        return;
    }
    image.pack();
    CProgressDialog dialog(CProgressDialog::Mode::Write, *this, image, options_.makeProtocol, this);
    if (dialog.exec() == QDialog::Accepted) {
        for (auto* child : openEditors())
            if (child->page().className() == "CViewRadio")
                child->page().refresh();
        refreshStatusBar();
    }
}

// ---------------------------------------------------------------- editors

CChildFrame* CMainFrame::editorWindow(int commandId) const {
    commandId = editorCommandOf(commandId);
    for (const auto& e : editors_)
        if (e.commandId == commandId && e.window)
            return e.child;
    return nullptr;
}

std::vector<CChildFrame*> CMainFrame::openEditors() const {
    std::vector<CChildFrame*> out;
    for (const auto& e : editors_)
        if (e.window)
            out.push_back(e.child);
    return out;
}

CChildFrame* CMainFrame::activeEditor() const {
    auto* sub = mdi_->activeSubWindow();
    for (const auto& e : editors_)
        if (e.window == sub)
            return e.child;
    return nullptr;
}

void CMainFrame::openEditor(int commandId, const std::string& caption) {
    openEditor(commandId, qs(caption));
}

CChildFrame* CMainFrame::openEditor(int commandId, const QString& rawCaption) {
    int id = editorCommandOf(commandId);
    const ViewRow* row = findView(id);
    if (!row)
        return nullptr;
    QString caption = rawCaption;
    while (caption.startsWith('\\'))
        caption.remove(0, 1);

    CChildFrame* child = editorWindow(id);
    if (child) {
        for (auto& e : editors_)
            if (e.child == child && e.window) {
                e.window->show();
                mdi_->setActiveSubWindow(e.window);
            }
    } else {
        const auto* entry = ui::ViewRegistry::instance().find(id);
        if (!entry || !entry->factory)
            return nullptr;  // no editor yet for this command
        auto page = entry->factory();
        page->setHost(this);
        page->initialUpdate();
        child = new CChildFrame(id, std::move(page));
        connect(child, &CChildFrame::helpRequested, this,
                [](int topic) { ui::HelpWindow::instance().showTopic(topic); });
        auto* sub = mdi_->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
        connect(child, &CChildFrame::closeRequested, sub, &QMdiSubWindow::close);
        connect(sub, &QObject::destroyed, this, [this](QObject* w) { editorDestroyed(w); });
        editors_.push_back({id, sub, child, row->className});
        sub->resize(640, 460);
        sub->show();
        mdi_->setActiveSubWindow(sub);
    }
    child->parentWidget()->setWindowTitle(caption);

    // Navigation state: numbered editors get their position, the others a fixed state.
    int number = ui::trailingNumber(us(caption));
    std::string cls = row->className;
    if (number > 0) {
        sendNavigationState(child, number);
        child->page().position(number, 6);
        if (cls == "CViewChannel")
            child->setButtonState(1, 9);
    } else if (cls == "CViewEmbedded") {
        child->setButtonState(0, 1);
    } else if (cls == "CDataWatchView" || cls == "CViewAdjust" || cls == "CViewFactory") {
        child->setButtonState(0, 2);
    } else if (cls == "CViewMaintainBorad") {
        child->setButtonState(1, 0);
    } else {
        child->setButtonState(0, 0);
    }
    return child;
}

void CMainFrame::sendNavigationState(CChildFrame* child, int number) {
    int count = static_cast<int>(nodesWithId(child->commandId()).size());
    std::string cls;
    for (const auto& e : editors_)
        if (e.child == child)
            cls = e.className;
    auto state = ui::numberedEditorState(count, listMaximum(cls), number);
    child->setButtonState(state.shown, state.code);
    child->setItemPosition(number, number);
}

void CMainFrame::pageMoved(ui::FormPage& page, int command, int number) {
    // An element was added or deleted: the tree's numbered nodes follow the list first.
    if (command == 4 || command == 5)
        refreshCounters();
    CChildFrame* child = nullptr;
    for (const auto& e : editors_)
        if (e.window && &e.child->page() == &page)
            child = e.child;
    if (!child)
        return;
    auto nodes = nodesWithId(child->commandId());
    if (number >= 1 && number <= static_cast<int>(nodes.size())) {
        auto* node = nodes[static_cast<size_t>(number - 1)];
        tree_->setCurrentItem(node);
        child->parentWidget()->setWindowTitle(node->text(0));
    }
    sendNavigationState(child, number);
}

void CMainFrame::editorDestroyed(QObject* window) {
    std::erase_if(editors_, [&](const OpenEditor& e) { return e.window == window || !e.window; });
}

void CMainFrame::closeAllEditors() {
    // Every window goes at once: open editors hold pointers into records about to change.
    auto editors = editors_;
    editors_.clear();
    for (auto& e : editors)
        if (e.window) {
            e.window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete e.window.data();
        }
}

void CMainFrame::closeOtherEditors() {
    auto* active = activeEditor();
    auto editors = editors_;
    for (auto& e : editors)
        if (e.window && e.child != active) {
            e.window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete e.window.data();
        }
    std::erase_if(editors_, [](const OpenEditor& e) { return !e.window; });
}

void CMainFrame::commitAll() {
    if (auto* w = QApplication::focusWidget()) {
        // The control being edited finishes first (its focus-out commits it).
        if (isAncestorOf(w))
            w->clearFocus();
    }
    for (auto* child : openEditors())
        child->page().commit();
}

void CMainFrame::relayChange(const ImageChange& change) {
    for (auto* child : openEditors()) {
        if (change.kind == ChangeKind::VoxGainChanged) {
            if (child->page().className() == "CViewBtnKey")
                child->page().voxGainChanged();
            continue;
        }
        child->page().imageChanged(change);
    }
}

// ---------------------------------------------------------------- tree

void CMainFrame::rebuildTree() {
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {qs(identity().modelName)});
    root->setData(0, kNodeIdRole, 0);
    root->setIcon(0, style()->standardIcon(QStyle::SP_ComputerIcon));
    std::vector<QTreeWidgetItem*> parents = {root};  // parents[level]
    QTreeWidgetItem* previous = nullptr;
    for (const auto& r : treeTable(settings().serviceLevel())) {
        if (r.treeId == 0)
            continue;
        int level = std::max(0, r.treeLevel);
        if (level > 0 && previous && static_cast<int>(parents.size()) <= level)
            parents.push_back(previous);
        parents.resize(static_cast<size_t>(level) + 1);
        auto* node = new QTreeWidgetItem(parents.back(), {captionText(r.treeId)});
        node->setData(0, kNodeIdRole, r.treeId);
        bool group =
            r.treeId == 32801 || r.treeId == Cmd::ChannelGroup || r.treeId == Cmd::PersonalityGroup;
        node->setIcon(0, style()->standardIcon(group ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        previous = node;
    }
    tree_->expandAll();
}

std::vector<QTreeWidgetItem*> CMainFrame::nodesWithId(int id) const {
    std::vector<QTreeWidgetItem*> out;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (nodeId(item) == id)
            out.push_back(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        walk(tree_->topLevelItem(i));
    return out;
}

QTreeWidgetItem* CMainFrame::findNode(int id) const {
    auto nodes = nodesWithId(id);
    return nodes.empty() ? nullptr : nodes.front();
}

void CMainFrame::refreshCounters() {
    auto& image = RadioImage::instance();
    struct Run {
        int group, id;
        size_t count;
    } runs[] = {{Cmd::ChannelGroup, Cmd::Channel, image.channels().size()},
                {Cmd::PersonalityGroup, Cmd::Personality, image.personalities().size()}};
    for (const auto& run : runs) {
        auto* group = findNode(run.group);
        if (!group)
            continue;
        auto nodes = nodesWithId(run.id);
        // The caption "Channel 1" splits into its text part and its number.
        std::string first = us(captionText(run.id));
        std::string textPart = ui::withoutTrailingNumber(first);
        int number = ui::trailingNumber(first);
        if (number == 0)
            number = 1;
        while (nodes.size() < run.count) {
            int n = number + static_cast<int>(nodes.size());
            auto* node = new QTreeWidgetItem(group, {qs(textPart + std::to_string(n))});
            node->setData(0, kNodeIdRole, run.id);
            node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
            nodes.push_back(node);
        }
        while (nodes.size() > run.count) {
            delete nodes.back();
            nodes.pop_back();
        }
    }
}

void CMainFrame::treeActivated(QTreeWidgetItem* item) {
    int id = nodeId(item);
    if (id)
        openEditor(id, item->text(0));
}

void CMainFrame::refreshMainFrame() {
    rebuildTree();
    refreshCounters();
    if (tree_->topLevelItemCount() > 0 && tree_->topLevelItem(0)->childCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0)->child(0));
    refreshStatusBar();
}

// ---------------------------------------------------------------- title, status, logs

void CMainFrame::setTitle(const std::filesystem::path& documentPath) {
    auto title = language().text(TextId::AppTitle);
    if (documentPath.empty())
        setWindowTitle(qs(title));
    else
        setWindowTitle(qs(title) + " [ " + qs(documentPath.string()) + " ]");
}

void CMainFrame::refreshStatusBar() {
    const auto& id = identity();
    panes_[1]->setText(qs(id.modelName));
    panes_[2]->setText(qs(id.rangeText) + " MHz");
    panes_[3]->setText(
        qs(formatText(language().message(MessageId::PortPane), {std::to_string(id.comPort)})));
    if (tree_->topLevelItemCount() > 0)
        tree_->topLevelItem(0)->setText(0, qs(id.modelName));
}

void CMainFrame::showInvalidView() {
    logDock_->show();
}

void CMainFrame::refreshInvalidLog() {
    logList_->clear();
    QTreeWidgetItem* last = nullptr;
    for (const auto& e : InvalidEntryLog::instance().entries()) {
        last = new QTreeWidgetItem(logList_, {qs(e.column1), qs(e.column2)});
        last->setData(0, Qt::UserRole, static_cast<qlonglong>(e.key));
    }
    if (last)
        logList_->scrollToItem(last);
}

// ---------------------------------------------------------------- link host

void CMainFrame::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool CMainFrame::createDefaultDocument() {
    doc_->createDefaultDocument();
    return true;
}

void CMainFrame::rebuildDefaultChannels() {
    // A radio of another range: its channels and scan list start again from the defaults of
    // the new range; everything else (alignment data above all) stays.
    auto& image = RadioImage::instance();
    image.channels().clear();
    image.scanLists().clear();
    image.scanLists().create();
    for (size_t i = 0; i < Channel::kMaxCount; ++i)
        image.channels().create();
    image.testFreqs().setDefaults();
    image.radioInfo().setDefaults();
    image.afterLoadAll();
    refreshCounters();
}

std::optional<SaveChoice> CMainFrame::chooseSave(const std::filesystem::path& proposed,
                                                 const CodeplugHeader& header) {
    return CDlgFile::chooseSave(this, proposed, header);
}

}  // namespace mq::app
