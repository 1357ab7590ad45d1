#pragma once
// The editor windows of the main frame: at most one tabbed child window per command id in
// the MDI area. Opens them from the view registry, tells numbered editors their element and
// their bar its buttons, relays the image change notification to every open editor and
// answers the editor pages as their FrameHost.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "core/ImageChange.h"
#include "core/Prompt.h"
#include "ui/form/FormPage.h"

class QMdiArea;
class QMdiSubWindow;

namespace mq::app {

class CChildFrame;
class EditorTree;

class EditorWindows : public QObject, public ui::FrameHost {
    Q_OBJECT
public:
    // prompt: asks before an element is deleted (until the user opts out for this run).
    EditorWindows(QMdiArea* area, EditorTree& tree, UserPrompt& prompt);
    ~EditorWindows() override;

    // Opens (or activates) the editor of a command id; a numbered editor at element
    // `number` (0: the first). Null when the command has no editor.
    CChildFrame* open(int commandId, int number = 0);
    CChildFrame* window(int commandId) const;
    CChildFrame* active() const;
    std::vector<CChildFrame*> all() const;
    // The element a numbered editor shows (0: not numbered).
    int numberOf(const CChildFrame* child) const;
    // Brings a window to the front.
    void activate(CChildFrame* child);

    void closeAll();
    void closeOthers();
    // Every window but this one (none: all).
    void closeAllExcept(CChildFrame* keep);
    // Every open editor commits its controls into the records.
    void commitAll();
    // The editors whose registry entry asks for it reload their controls (after a write).
    void refreshAfterWrite();

    // FrameHost
    void pageMoved(ui::FormPage& page, NavCommand command, int number) override;
    void openEditor(int commandId, int number) override { open(commandId, number); }

signals:
    // A new editor window was opened.
    void opened(CChildFrame* child);
    // An editor's bar is about to move it to another element.
    void aboutToMove(CChildFrame* child);
    // An editor's own print button: print its item alone.
    void printRequested(int commandId);

private:
    struct OpenEditor {
        int commandId;
        QPointer<QMdiSubWindow> window;
        const QObject* object;  // the same window, compared while it is being destroyed
        CChildFrame* child;
        int number = 0;  // the element a numbered editor shows
    };
    void sendNavigationState(CChildFrame* child, int number);
    // The tree shows the node of the active editor (and, of a numbered one, its element).
    void followActive(QMdiSubWindow* window);
    OpenEditor* entryOf(const CChildFrame* child);
    void relay(const ImageChange& change);

    bool confirmDelete(const QString& caption);

    QMdiArea* area_;
    EditorTree& tree_;
    UserPrompt& prompt_;
    bool askBeforeDelete_ = true;
    std::vector<OpenEditor> editors_;
    int subscription_ = 0;
};

}  // namespace mq::app
