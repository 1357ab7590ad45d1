#pragma once
// Undo, redo and the change log of the main frame. After every user action in an editor
// (the end of a form event, a move of the editor bar, a notice of a change) the frame asks
// whether the records changed; when they did, the change becomes one step of the document's
// history, named after the field that changed ("Channel 3 RX Frequency"), and the change log
// bar gets a line per changed field ("Channel 3 · RX Frequency: 400.32500 -> 401.00000").
// What changed is read from the editors' forms before and after, so every editor is named
// alike, whether or not it announces its edits.

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "core/ImageChange.h"
#include "ui/form/FormChanges.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace mq::ui {
class FormPage;
}

namespace mq::app {

class CChildFrame;
class CMainFrame;

class EditHistory : public QObject {
    Q_OBJECT
public:
    EditHistory(CMainFrame& frame, QTreeWidget* log);
    ~EditHistory() override;

    // A new editor window: its form is watched from now on.
    void watch(CChildFrame* child);
    // Records what changed since the last step as one step (nothing when nothing changed).
    void settle();
    // A change a frame command made (an import): one step with its own name and lines; the
    // line's editor is opened by a double click.
    struct Line {
        QString text;
        int commandId = 0;
        int number = 0;
        int controlId = 0;  // the field to give the focus; 0: none
    };
    // Call settle() before the command changes the records.
    void recordCommand(const std::string& name, const std::vector<Line>& lines);

    // Edit > Undo and Edit > Redo: the open editors close, the records go back (or forth) and
    // the editors open again at their elements.
    void undo();
    void redo();
    // The menu entries name their steps and are disabled when there is none.
    void updateActions();
    // Forget the editors' forms as they were (a new document): they are read again.
    void documentReplaced();

    // The frame is closing: nothing is recorded any more.
    void stop() { restoring_ = true; }

    // Opens the editor a change log line names (a double click).
    void openLine(QTreeWidgetItem* item);
    // An editor's bar is about to move it to another element: what it holds is committed
    // and recorded first, and the element it shows is remembered (a deletion's name).
    void beforeMove(CChildFrame* child);

private:
    struct Notice {
        ChangeKind kind;
        const void* sender;
        int controlId;
        int64_t key;
    };
    void noticed(const ImageChange& change);
    void fired(const ui::FormPage* page, int controlId);
    void step(bool back);
    void resnapshot();
    void addLine(const Line& line);
    // The caption of the element a change is in, and the editor (and element) to open.
    Line elementOf(CChildFrame* child, const ui::FieldChange& change) const;
    std::vector<Line> listLines(std::string& name) const;

    CMainFrame& frame_;
    QTreeWidget* log_;
    std::map<const ui::FormPage*, ui::ShownValues> shown_;
    std::vector<Notice> notices_;
    const ui::FormPage* firedPage_ = nullptr;
    int firedId_ = 0;
    int movedFrom_ = 0;  // the element an editor showed before its last move
    bool restoring_ = false;
    bool queued_ = false;
    int subscription_ = 0;
};

}  // namespace mq::app
