#pragma once
// What the six radio-wide editors share: one section edited through its control table. Every
// bound control is added (a list with its label, a check box on its own); hidden ones stay in
// the form, so they are loaded and stored with the others. A list's selection or focus-out and
// a check box's click store the whole section; editors that announce their edits then send
// the change notification with the control's label and its value before and after.

#include <span>
#include <string>
#include <vector>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

class SectionPage : public ui::FormPage {
public:
    struct Profile {
        const char* className;
        int dialogId;   // the window's title and the group box around the controls
        int commandId;  // the help topic
        bool announcesEdits;
    };
    SectionPage(const Profile& profile, Section& section, std::span<const ControlField> controls);

    void initialUpdate() override;
    void refresh() override;
    void commit() override;
    int helpTopic() const override { return profile_.commandId; }

protected:
    // The lists' choices and the model-specific adjustments, once after relabelling.
    virtual void setUp();
    // The rules that follow from the loaded values (enabling, pairing), after every load.
    virtual void afterLoad() {}
    // A user's change of a control: by default stores the section.
    virtual void edited(int id, ui::FormEvent event);

    // Stores the form into the section and, for editors that announce, tells of a change.
    void store(int changedId);
    // A group box with the dialog's title around these controls in this order.
    ui::LayoutItem groupOf(const std::vector<int>& controlIds) const;
    // The page: that group at the top, in the left half.
    ui::LayoutItem pageOf(const std::vector<int>& controlIds) const;
    // Hides a control and its label; it is still loaded and stored.
    void hide(int controlId);
    // Enables a control unless the language file disables it for the current radio type.
    void enable(int controlId, bool enabled);
    const ControlField* field(int controlId) const;
    Section& section() { return section_; }

private:
    Profile profile_;
    Section& section_;
    std::span<const ControlField> controls_;
};

}  // namespace mq::pages
