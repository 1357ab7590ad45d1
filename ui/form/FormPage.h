#pragma once
// An editor view or dialog page written against the form model: it owns a Form, loads it
// from the image's records and commits it back. The main frame talks to it through the
// requests below (commit, refresh, change relay, position, navigation); the page talks back
// through its FrameHost. Editors register their page with the view registry under their
// command id, with what the frame needs to know about them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ImageChange.h"
#include "ui/form/Form.h"
#include "ui/form/Navigation.h"

namespace mq::ui {

class FormPage;

// What a page may ask of the main frame.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // A numbered editor moved to another element: the command and the element's number.
    virtual void pageMoved(FormPage& page, NavCommand command, int number) = 0;
    // Opens (or activates) the editor of a command id; a numbered editor at element
    // `number` (1-based; 0: the first).
    virtual void openEditor(int commandId, int number = 0) = 0;
};

class FormPage {
public:
    explicit FormPage(std::string className) : className_(std::move(className)) {}
    virtual ~FormPage() = default;
    FormPage(const FormPage&) = delete;
    FormPage& operator=(const FormPage&) = delete;

    Form& form() { return form_; }
    const Form& form() const { return form_; }
    const std::string& className() const { return className_; }

    void setHost(FrameHost* host) { host_ = host; }
    FrameHost* host() const { return host_; }

    // Once, after the page was created: relabel and load the controls.
    virtual void initialUpdate() {}
    // Write pending control contents into the records (before every pack).
    virtual void commit() {}
    // Reload the controls from the records.
    virtual void refresh() {}
    // The image change notification, relayed by the frame to every open editor.
    virtual void imageChanged(const ImageChange&) {}
    // The VOX gain level changed (only the key editor listens).
    virtual void voxGainChanged() {}
    // A numbered editor's position request after opening: show element `number` (1-based).
    virtual void position(int /*number*/) {}
    // A navigation command of the bar; go to takes `number` (1-based).
    virtual void navigate(NavCommand /*command*/, int /*number*/) {}
    // An invalid-entry log entry of this editor was chosen: show its element (`recordId`, an
    // element of the editor's list; 0 for an editor of one record) and bring the control it
    // names into view with the focus. False when the editor holds no such element.
    virtual bool showEntry(int recordId, int controlId);
    // The bar's view-switch button: the other view of the same list replaces this one.
    virtual void switchView() {}
    // Whether the page has another view to switch to (the button is disabled otherwise).
    virtual bool canSwitchView() const { return false; }
    // The bar's print button.
    virtual void print() {}
    // The caption of the element Delete would remove ("Channel 3"), for the question
    // before it; empty: the window's caption names it.
    virtual std::string currentCaption() const { return {}; }
    // A help topic for F1 on the page itself.
    virtual int helpTopic() const { return 0; }

private:
    Form form_;
    std::string className_;
    FrameHost* host_ = nullptr;
};

using PageFactory = std::function<std::unique_ptr<FormPage>()>;

// A numbered editor shows one element of a list at a time and opens at an element number.
// The frame keeps one tree node per element under the group node, captioned after the text
// of the editor's command id, and sets the bar's buttons from the count and the maximum.
struct NumberedList {
    size_t maximum = 0;             // add is offered below this count
    std::function<size_t()> count;  // the elements in the list now
    int groupId = 0;                // the tree node the element nodes sit under; 0: none
};

// The editors the main frame can open, by command id, and what the frame needs to know
// about each.
class ViewRegistry {
public:
    struct Entry {
        int commandId = 0;
        PageFactory factory;
        // The text that captions the window, when not the command id's own.
        int captionId = 0;
        // Set for numbered editors; the others are opened without an element.
        std::optional<NumberedList> numbered;
        // The bar of an editor that is not numbered.
        BarState bar = BarState::without(HiddenBar::Navigation);
        // Reloaded after a write to the radio, which stamps the programming date.
        bool refreshAfterWrite = false;

        // An editor that is not numbered (its bar without navigation), and a numbered one.
        static Entry view(int commandId, PageFactory factory);
        static Entry numberedView(int commandId, PageFactory factory, NumberedList list);
    };

    static ViewRegistry& instance();

    void add(Entry entry);
    void add(int commandId, PageFactory factory);
    const Entry* find(int commandId) const;
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
};

}  // namespace mq::ui
