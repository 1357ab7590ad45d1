/*
 * Turns edits made in the open editors into named steps of the document's history and into lines
 * of a change-log tree. Form events (through watch and fired), image change notices (noticed,
 * deferred by a zero-delay timer) and editor-bar moves (beforeMove) all lead to settle. When the
 * history has something pending, settle names the step from add or delete notices, or else from
 * the fields whose shown values differ from the snapshot kept in shown_. It then records the step,
 * appends log lines and takes a new snapshot. Undo and redo close every editor, move the history
 * and reopen the editors at clamped element numbers, while restoring_ keeps all of this from being
 * recorded. Each log line keeps its command id, element number and control id in item data roles,
 * so that a double click can reopen the editor and focus the field.
 */
#include "app/frame/EditHistory.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "app/frame/ChildFrame.h"
#include "app/frame/EditorTree.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;
using ui::us;

namespace {

// The item-data roles of a change-log line: addLine stores the three values under them and
// openLine reads them back.
constexpr int kCommandRole = Qt::UserRole, kNumberRole = Qt::UserRole + 1,
              kControlRole = Qt::UserRole + 2;

// Grids whose rows are the elements of another editor: the channel list's row r is channel
// r + 1, and its lines open the channel editor there.
int rowEditorOf(int commandId) {
    // Only the channel list maps to another editor; any other command gives 0, which callers take
    // as "these rows are not elements of another editor".
    return commandId == CommandId::ChannelList ? CommandId::Channel : 0;
}

// A step's name inside a menu text: '&' would mark an access key.
QString menuSafe(const std::string& name) {
    // Doubling '&' makes Qt show a literal ampersand instead of taking the next character as an
    // access key.
    return qs(name).replace('&', "&&");
}

// Removes a parenthesised access key such as "(&U)" first, then every remaining '&', so "&Undo"
// reads "Undo" in the log.
QString withoutAccessKey(QString text) {
    static const QRegularExpression accessKey("\\(&.\\)");
    return text.remove(accessKey).remove('&');
}

// An element number within the list a numbered editor shows now.
int clampedNumber(int commandId, int number) {
    // Only a registered numbered editor whose list has a count function is clamped, to 1..count;
    // an empty list still gives 1 because the upper bound is at least 1. For example, 7 with 5
    // elements gives 5. In any other case the number is returned unchanged.
    const auto* entry = ui::ViewRegistry::instance().find(commandId);
    if (entry && entry->numbered && entry->numbered->count)
        return std::clamp(number, 1, std::max(1, static_cast<int>(entry->numbered->count())));
    return number;
}

// The first grid in the form's order; beforeMove uses its current row when the editor has no
// element number.
const ui::Control* firstGrid(const ui::Form& form) {
    for (int id : form.order())
        if (form[id].kind == ui::ControlKind::Grid)
            return &form[id];
    return nullptr;
}

}  // namespace

// Both the hub subscription and the history listener capture this; the destructor removes both, so
// neither calls into a destroyed object.
EditHistory::EditHistory(CMainFrame& frame, QTreeWidget* log)
    : QObject(log), frame_(frame), log_(log) {
    subscription_ =
        ImageChangeHub::instance().subscribe([this](const ImageChange& c) { noticed(c); });
    frame_.document().history().setListener([this] { updateActions(); });
    connect(log_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openLine(item); });
}

EditHistory::~EditHistory() {
    frame_.document().history().setListener({});
    ImageChangeHub::instance().unsubscribe(subscription_);
}

// This snapshot is the baseline settle compares against; an editor with no entry in shown_ is
// skipped there and produces no lines.
void EditHistory::watch(CChildFrame* child) {
    ui::FormPage* page = &child->page();
    shown_[page] = ui::shownValues(page->form());
    // Handlers for any event run after the page's own: the edit has been stored by then.
    page->form().onAny([this, page](int id, ui::FormEvent) { fired(page, id); });
}

// While restoring_ is set, the events fired by editors being reopened during undo or redo must not
// become new steps.
void EditHistory::fired(const ui::FormPage* page, int controlId) {
    if (restoring_)
        return;
    firedPage_ = page;
    firedId_ = controlId;
    settle();
}

void EditHistory::noticed(const ImageChange& change) {
    if (restoring_)
        return;
    // Notices collect until the next settle, where listLines reads them to name additions and
    // deletions.
    notices_.push_back({change.kind, change.sender, change.controlId, change.key});
    // A notice outside a form event (a move of the editor bar) is recorded once it is done.
    if (!queued_) {
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            if (queued_)
                settle();
        });
    }
}

void EditHistory::beforeMove(CChildFrame* child) {
    // Committing first puts the field being typed into the records before settle compares;
    // firedId_ 0 means no field is preferred.
    child->page().commit();
    firedPage_ = &child->page();
    firedId_ = 0;
    settle();
    // listLines uses this for a deletion's name: the editor's element number, or for an unnumbered
    // editor its grid's current row plus one.
    movedFrom_ = frame_.editors().numberOf(child);
    if (const ui::Control* grid = firstGrid(child->page().form()); grid && !movedFrom_)
        movedFrom_ = grid->currentRow + 1;
}

// A change in row r of the channel list gives "Channel r+1" and opens the channel editor there;
// for example, row 2 gives element 3. Another grid row with a heading gets the window title plus
// the heading and number 0. Anything else gets the title and the editor's element number.
EditHistory::Line EditHistory::elementOf(CChildFrame* child, const ui::FieldChange& change) const {
    const int commandId = child->commandId();
    const QString title = child->parentWidget()->windowTitle();
    if (change.at.row >= 0) {
        if (int editor = rowEditorOf(commandId))
            return {elementCaption(editor, change.at.row + 1), editor, change.at.row + 1,
                    change.at.id};
        if (!change.rowHeading.empty())
            return {title + " " + qs(change.rowHeading), commandId, 0, change.at.id};
    }
    return {title, commandId, frame_.editors().numberOf(child), change.at.id};
}

// Only additions and deletions of whole elements (control id 0) name a step here. An addition is
// named after the last element (number = count), and a deletion after movedFrom_. Sets name and
// returns one line, or returns empty when no notice matches an open numbered editor.
std::vector<EditHistory::Line> EditHistory::listLines(std::string& name) const {
    for (const auto& n : notices_) {
        const bool added = n.kind == ChangeKind::Added, deleted = n.kind == ChangeKind::Deleted;
        if ((!added && !deleted) || n.controlId != 0)
            continue;
        for (CChildFrame* child : frame_.openEditors()) {
            if (&child->page() != n.sender)
                continue;
            int editor = child->commandId();
            if (int rows = rowEditorOf(editor))
                editor = rows;
            const auto* entry = ui::ViewRegistry::instance().find(editor);
            if (!entry || !entry->numbered)
                continue;
            const int number = added ? static_cast<int>(entry->numbered->count()) : movedFrom_;
            const QString element = elementCaption(editor, number);
            name = language().text(added ? TextId::BarAdd : TextId::BarDelete) + " " + us(element);
            return {{qs(name), editor, number, 0}};
        }
    }
    return {};
}

void EditHistory::settle() {
    if (restoring_)
        return;
    // Clearing queued_ here cancels the call a pending timer would make.
    queued_ = false;
    auto& history = frame_.document().history();
    // Without pending changes only the snapshot is refreshed and the notices are dropped.
    if (history.pending()) {
        std::string name;
        std::vector<Line> lines = listLines(name);
        if (lines.empty()) {
            auto editors = frame_.openEditors();
            // A stable partition puts the editor that fired first and keeps the others in order,
            // so its lines come first and the break below can skip the rest.
            std::stable_partition(editors.begin(), editors.end(),
                                  [this](CChildFrame* c) { return &c->page() == firedPage_; });
            for (CChildFrame* child : editors) {
                // Other editors that show the same record again (the channel editor beside
                // the grid) would only repeat the lines of the editor the user worked in.
                if (!lines.empty() && firedPage_ && &child->page() != firedPage_)
                    break;
                auto was = shown_.find(&child->page());
                if (was == shown_.end())
                    continue;
                const auto& form = child->page().form();
                // Only the editor that fired passes its fired control as the preferred field; the
                // others pass 0.
                const int prefer = &child->page() == firedPage_ ? firedId_ : 0;
                for (const auto& c :
                     ui::changedFields(form, was->second, ui::shownValues(form), prefer)) {
                    Line line = elementOf(child, c);
                    const std::string element = us(line.text);
                    // The first changed field names the step, for example "Channel 3 RX
                    // Frequency"; each log line joins element and label with " · " instead.
                    if (name.empty())
                        name = c.label.empty() ? element : element + " " + c.label;
                    const std::string where = c.label.empty() ? element : element + " · " + c.label;
                    line.text = qs(formatText(language().text(TextId::ChangeLine),
                                              {where, c.before, c.after}));
                    lines.push_back(line);
                }
            }
        }
        CChildFrame* active = frame_.activeEditor();
        // Falls back to the active editor's window title, or the generic step text when no editor
        // is active.
        if (name.empty())
            name = active ? us(active->parentWidget()->windowTitle())
                          : language().text(TextId::ChangesStep);
        history.record(name);
        // Every recorded step gets at least one line, pointing at the active editor when there is
        // one.
        if (lines.empty())
            lines.push_back({qs(name), active ? active->commandId() : 0,
                             active ? frame_.editors().numberOf(active) : 0, 0});
        for (const auto& line : lines)
            addLine(line);
    }
    // The snapshot is taken again even when nothing was pending, so the next comparison starts
    // from the values shown now.
    resnapshot();
    notices_.clear();
    firedPage_ = nullptr;
}

void EditHistory::recordCommand(const std::string& name, const std::vector<Line>& lines) {
    // When record returns false, no lines are added and the snapshot and the notices are kept as
    // they are.
    if (!frame_.document().history().record(name))
        return;
    for (const auto& line : lines)
        addLine(line);
    resnapshot();
    notices_.clear();
}

void EditHistory::undo() {
    step(true);
}

void EditHistory::redo() {
    step(false);
}

void EditHistory::step(bool back) {
    // Committing and settling first turns unrecorded edits into a step of their own before the
    // history moves.
    frame_.commitAll();
    settle();
    auto& history = frame_.document().history();
    if (back ? !history.canUndo() : !history.canRedo())
        return;
    // Every list element is made anew: the editors close and open again where they were.
    struct Open {
        int commandId;
        int number;
    };
    // Each open editor's command id and element number, taken before closeAllEditors destroys
    // them.
    std::vector<Open> open;
    for (CChildFrame* child : frame_.openEditors())
        open.push_back({child->commandId(), frame_.editors().numberOf(child)});
    CChildFrame* active = frame_.activeEditor();
    // The active editor is opened once more after all the others, and the focus is then given back
    // in whichever editor is active.
    const Open activeOne =
        active ? Open{active->commandId(), frame_.editors().numberOf(active)} : Open{0, 0};
    // The field that had the focus has it again in the editor opened anew.
    const int focused = active && QApplication::focusWidget()
                            ? active->formWidget().idOf(QApplication::focusWidget())
                            : 0;
    // Set before closing, so closing, reopening and validating record nothing; cleared only after
    // rebase.
    restoring_ = true;
    frame_.closeAllEditors();
    const UndoStep* taken = back ? history.undo() : history.redo();
    // An empty name when undo or redo returns no step.
    const std::string name = taken ? taken->name : std::string();
    frame_.refreshCounters();
    auto reopen = [this](const Open& o) {
        // Clamping handles steps that removed elements: an editor left at channel 10 after undoing
        // the addition of channel 10 reopens at 9.
        frame_.openEditor(o.commandId, clampedNumber(o.commandId, o.number));
    };
    for (const auto& o : open)
        reopen(o);
    if (activeOne.commandId)
        reopen(activeOne);
    if (CChildFrame* now = frame_.activeEditor(); now && focused)
        now->formWidget().focusControl(focused);
    // Entries of the invalid-entry log name records that were just made anew.
    if (!InvalidEntryLog::instance().entries().empty())
        RadioImage::instance().validateAll();
    history.rebase();
    restoring_ = false;
    // Snapshotted after the reopening, so the baseline is the restored values.
    resnapshot();
    notices_.clear();
    const int text = back ? TextId::UndoStep : TextId::RedoStep;
    // The log line names the step with its access key removed and points at the editor that was
    // active.
    addLine({withoutAccessKey(qs(formatText(language().text(text), {name}))), activeOne.commandId,
             activeOne.number, 0});
    updateActions();
}

void EditHistory::updateActions() {
    const auto& history = frame_.document().history();
    // A null action is skipped. An enabled action shows the step's name with '&' doubled; a
    // disabled one shows the command's caption, or the fallback text.
    auto label = [](QAction* a, bool can, const std::string& name, int namedText, int id,
                    const char* fallback) {
        if (!a)
            return;
        a->setEnabled(can);
        a->setText(can ? qs(formatText(language().text(namedText), {us(menuSafe(name))}))
                       : captionText(id, fallback));
    };
    label(frame_.action(Cmd::Undo), history.canUndo(), history.undoName(), TextId::UndoStep,
          Cmd::Undo, "&Undo");
    label(frame_.action(Cmd::Redo), history.canRedo(), history.redoName(), TextId::RedoStep,
          Cmd::Redo, "&Redo");
}

void EditHistory::documentReplaced() {
    resnapshot();
    notices_.clear();
    updateActions();
}

void EditHistory::resnapshot() {
    // The map is rebuilt from scratch, so pages of editors that have been closed drop out.
    shown_.clear();
    for (CChildFrame* child : frame_.openEditors())
        shown_[&child->page()] = ui::shownValues(child->page().form());
}

void EditHistory::addLine(const Line& line) {
    // Appended as a top-level item at the end and scrolled into view.
    auto* item = new QTreeWidgetItem(log_, {line.text});
    item->setData(0, kCommandRole, line.commandId);
    item->setData(0, kNumberRole, line.number);
    item->setData(0, kControlRole, line.controlId);
    log_->scrollToItem(item);
}

void EditHistory::openLine(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int commandId = item->data(0, kCommandRole).toInt();
    // Lines with command id 0 (a step recorded with no active editor) open nothing.
    if (!commandId)
        return;
    CChildFrame* child =
        frame_.openEditor(commandId, clampedNumber(commandId, item->data(0, kNumberRole).toInt()));
    const int controlId = item->data(0, kControlRole).toInt();
    // The focus moves only when the reopened form still has that control.
    if (child && controlId && child->page().form().find(controlId))
        child->formWidget().focusControl(controlId);
}

}  // namespace mq::app
