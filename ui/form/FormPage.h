#pragma once
// An editor view or dialog page written against the form model: it owns a Form, loads it
// from the image's records and commits it back. The main frame talks to it through the
// requests below (commit, refresh, change relay, position); the page talks back through its
// FrameHost. Editors register their page with the view registry under their command id.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ImageChange.h"
#include "ui/form/Form.h"

namespace mq::ui {

class FormPage;

// What a page may ask of the main frame.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // A numbered editor moved to another element (command code 0-6 and the new number).
    virtual void pageMoved(FormPage& page, int command, int number) = 0;
    // Opens (or activates) the editor of a command id with a caption.
    virtual void openEditor(int commandId, const std::string& caption) = 0;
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
    // Position request after opening: element number and command code (6 = go to).
    virtual void position(int /*number*/, int /*command*/) {}
    // A navigation command of the bar: 0 first, 1 previous, 2 next, 3 last, 4 add, 5 delete,
    // 6 go to `number` (1-based).
    virtual void navigate(int /*command*/, int /*number*/) {}
    // The bar's view-switch button.
    virtual void switchView() {}
    // The bar's print button.
    virtual void print() {}
    // A help topic for F1 on the page itself.
    virtual int helpTopic() const { return 0; }

private:
    Form form_;
    std::string className_;
    FrameHost* host_ = nullptr;
};

using PageFactory = std::function<std::unique_ptr<FormPage>()>;

// The editors the main frame can open, by command id.
class ViewRegistry {
public:
    struct Entry {
        int commandId = 0;
        std::string className;
        PageFactory factory;
    };

    static ViewRegistry& instance();

    void add(int commandId, std::string className, PageFactory factory);
    const Entry* find(int commandId) const;
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
};

}  // namespace mq::ui
