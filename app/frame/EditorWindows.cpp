/*
 * Keeps the open editor sub-windows of the MDI area in one list, with at most one window per
 * editor command id. Each entry holds a guarded pointer to its sub-window, the same window's raw
 * address, the child frame and the element number it shows. open creates or activates an editor
 * and sets its title and bar buttons, while pageMoved and followActive keep the tree selection and
 * the caption in step with the element shown. Entries leave the list when their sub-window's
 * destroyed signal fires, and lookups skip any entry whose guarded pointer is already null. Image
 * change notifications from the hub reach every open page until the destructor unsubscribes and
 * closes all windows.
 */
#include "app/frame/EditorWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "app/frame/ChildFrame.h"
#include "app/frame/EditorTree.h"
#include "app/frame/StandardIcons.h"
#include "app/pages/FrameTables.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

EditorWindows::EditorWindows(QMdiArea* area, EditorTree& tree, UserPrompt& prompt)
    : QObject(area), area_(area), tree_(tree), prompt_(prompt) {
    // The subscription id is kept for the destructor: the callback captures this, so it must be
    // unsubscribed before this object goes.
    subscription_ =
        ImageChangeHub::instance().subscribe([this](const ImageChange& c) { relay(c); });
    // Activating any sub-window moves the tree's selection to that editor's node.
    connect(area_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { followActive(w); });
}

// The opt-out lasts as long as this object, and every editor shares it because each child's delete
// question comes here.
bool EditorWindows::confirmDelete(const QString& caption) {
    if (!askBeforeDelete_)
        return true;
    const auto& lang = language();
    bool optedOut = false;
    auto text = formatText(lang.message(MessageId::DeleteQuestion), {ui::us(caption)});
    Answer a = prompt_.askUnlessOptedOut(MessageId::DeleteQuestion, text,
                                         lang.text(TextId::DontAskAgain), optedOut);
    // The answer given together with the opt-out still decides this deletion; only later ones skip
    // the question.
    if (optedOut)
        askBeforeDelete_ = false;
    return a == Answer::Yes;
}

// The returned pointer points into editors_ and stays valid only until that vector next grows or
// is erased from.
EditorWindows::OpenEditor* EditorWindows::entryOf(const CChildFrame* child) {
    for (auto& e : editors_)
        if (e.window && e.child == child)
            return &e;
    return nullptr;
}

void EditorWindows::followActive(QMdiSubWindow* window) {
    for (const auto& e : editors_) {
        if (!window || !e.window || e.object != window)
            continue;
        const auto* entry = ui::ViewRegistry::instance().find(e.commandId);
        // Numbered editors select their stored element in the tree; all others select only the
        // command's node.
        if (entry && entry->numbered)
            tree_.selectElement(e.commandId, e.number);
        else
            tree_.selectNode(e.commandId);
        return;
    }
}

EditorWindows::~EditorWindows() {
    // Unsubscribing comes first, so no change notification reaches a page while the windows are
    // being deleted.
    ImageChangeHub::instance().unsubscribe(subscription_);
    closeAll();
}

CChildFrame* EditorWindows::window(int commandId) const {
    // The id is mapped to its editor command first, so any id that maps to the same editor finds
    // the same window.
    commandId = editorCommandOf(commandId);
    for (const auto& e : editors_)
        if (e.commandId == commandId && e.window)
            return e.child;
    return nullptr;
}

std::vector<CChildFrame*> EditorWindows::all() const {
    std::vector<CChildFrame*> out;
    for (const auto& e : editors_)
        if (e.window)
            out.push_back(e.child);
    return out;
}

CChildFrame* EditorWindows::active() const {
    auto* sub = area_->activeSubWindow();
    for (const auto& e : editors_)
        if (e.window && e.object == sub)
            return e.child;
    return nullptr;
}

// Gives 0 for an unknown child, and for a non-numbered editor, whose number is never changed from
// 0.
int EditorWindows::numberOf(const CChildFrame* child) const {
    for (const auto& e : editors_)
        if (e.window && e.child == child)
            return e.number;
    return 0;
}

void EditorWindows::activate(CChildFrame* child) {
    for (auto& e : editors_)
        if (e.child == child && e.window) {
            // The window is shown before it is activated, so a hidden window also comes to the
            // front.
            e.window->show();
            area_->setActiveSubWindow(e.window);
        }
}

CChildFrame* EditorWindows::open(int commandId, int number) {
    const int id = editorCommandOf(commandId);
    const auto* entry = ui::ViewRegistry::instance().find(id);
    // Null when the registry has no entry, findView fails, or the entry has no factory.
    if (!entry || !findView(id) || !entry->factory)
        return nullptr;  // no editor (yet) for this command
    // An existing window is reused, which keeps the rule of at most one window per editor command.
    CChildFrame* child = window(id);
    bool created = false;
    if (child) {
        activate(child);
    } else {
        auto page = entry->factory();
        // The host is set before initialUpdate, so any host call the page makes while initialising
        // reaches this object.
        page->setHost(this);
        page->initialUpdate();
        child = new CChildFrame(id, std::move(page));
        child->setDeleteQuestion([this](const QString& caption) { return confirmDelete(caption); });
        child->setBeforeMove([this, child] { emit aboutToMove(child); });
        auto* sub = area_->addSubWindow(child);
        // With this attribute, closing the window destroys it, which fires the destroyed handler
        // below and removes its entry.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Ctrl+W writes to the radio: the window's own Close keeps only Ctrl+F4.
        if (auto* menu = sub->systemMenu())
            for (auto* action : menu->actions())
                if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                    action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4)});
        sub->setWindowIcon(sharedStandardIcon(QStyle::SP_FileIcon));
        connect(child, &CChildFrame::closeRequested, sub, &QMdiSubWindow::close);
        connect(child, &CChildFrame::printRequested, this, [this, id] { emit printRequested(id); });
        // Matches by raw address because the guarded pointer cannot be relied on while the window
        // is being destroyed; the same pass also sweeps out any entry whose window is already
        // gone.
        connect(sub, &QObject::destroyed, this, [this](QObject* w) {
            std::erase_if(editors_,
                          [&](const OpenEditor& e) { return e.object == w || !e.window; });
        });
        // The number starts at 0 and is set below only for numbered editors.
        editors_.push_back({id, sub, sub, child, 0});
        sub->resize(640, 460);
        sub->show();
        area_->setActiveSubWindow(sub);
        created = true;
    }

    // Numbered editors open at their element and set their buttons from it; the others
    // show the bar their entry names.
    if (entry->numbered) {
        // Any number below 1, including the default 0, opens the first element.
        if (number < 1)
            number = 1;
        if (auto* e = entryOf(child))
            e->number = number;
        // The child's parent widget is its sub-window, so the caption goes on the window frame.
        child->parentWidget()->setWindowTitle(elementCaption(id, number));
        sendNavigationState(child, number);
        child->page().position(number);
        tree_.selectElement(id, number);
    } else {
        child->parentWidget()->setWindowTitle(
            captionText(entry->captionId ? entry->captionId : id));
        child->setButtonState(entry->bar);
    }
    // Emitted only for a newly created window, after its title and buttons are already set.
    if (created)
        emit opened(child);
    return child;
}

void EditorWindows::sendNavigationState(CChildFrame* child, int number) {
    const auto* entry = ui::ViewRegistry::instance().find(child->commandId());
    if (!entry || !entry->numbered)
        return;
    const auto& list = *entry->numbered;
    // A list without a count function counts as empty; for example, count 5, maximum 10 and number
    // 3 give numberedEditorState(5, 10, 3).
    int count = list.count ? static_cast<int>(list.count()) : 0;
    child->setButtonState(ui::numberedEditorState(count, static_cast<int>(list.maximum), number));
    child->setItemPosition(number, number);
}

void EditorWindows::pageMoved(ui::FormPage& page, NavCommand command, int number) {
    // An element was added or deleted: the tree's numbered nodes follow the list first.
    if (command == NavCommand::Add || command == NavCommand::Delete)
        tree_.refreshCounters();
    // The page is matched by address against each open child's page; a page with no open window,
    // or a non-numbered one, is ignored.
    auto it = std::find_if(editors_.begin(), editors_.end(), [&](const OpenEditor& e) {
        return e.window && &e.child->page() == &page;
    });
    if (it == editors_.end())
        return;
    const auto* entry = ui::ViewRegistry::instance().find(it->commandId);
    if (!entry || !entry->numbered)
        return;
    // The number is stored so that followActive selects this element again when the window is next
    // activated.
    it->number = number;
    tree_.selectElement(it->commandId, number);
    it->child->parentWidget()->setWindowTitle(elementCaption(it->commandId, number));
    sendNavigationState(it->child, number);
}

void EditorWindows::closeAll() {
    // Every window goes at once: open editors hold pointers into records about to change.
    auto editors = editors_;
    editors_.clear();
    for (auto& e : editors)
        if (e.window) {
            // Delete-on-close is turned off because the window is deleted directly here, not
            // closed.
            e.window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete e.window.data();
        }
}

void EditorWindows::closeOthers() {
    closeAllExcept(active());
}

// A null keep closes every window; the loop works on a copy because each delete fires the
// destroyed handler, which erases from editors_.
void EditorWindows::closeAllExcept(CChildFrame* keep) {
    auto editors = editors_;
    for (auto& e : editors)
        if (e.window && e.child != keep) {
            e.window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete e.window.data();
        }
    // A final sweep drops any entry whose window has since gone null.
    std::erase_if(editors_, [](const OpenEditor& e) { return !e.window; });
}

void EditorWindows::commitAll() {
    // all() is a snapshot of the live windows, taken before any page commits.
    for (auto* child : all())
        child->page().commit();
}

void EditorWindows::refreshAfterWrite() {
    for (auto* child : all()) {
        const auto* entry = ui::ViewRegistry::instance().find(child->commandId());
        if (entry && entry->refreshAfterWrite)
            child->page().refresh();
    }
}

void EditorWindows::relay(const ImageChange& change) {
    for (auto* child : all()) {
        // A VOX gain change goes only to voxGainChanged; every other kind goes to imageChanged.
        if (change.kind == ChangeKind::VoxGainChanged)
            child->page().voxGainChanged();  // only the key editor listens
        else
            child->page().imageChanged(change);
    }
}

}  // namespace mq::app
