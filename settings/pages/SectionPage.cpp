/*
 * Implements the shared editor: one control per ControlField, whole-section load and store through
 * the record binding, and a user's change turned into a store. initialUpdate runs relabel, setUp
 * and refresh in that order, and refresh ends in afterLoad, so subclass rules always see loaded
 * values.
 */
#include "settings/pages/SectionPage.h"

#include <algorithm>

#include "core/ImageChange.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using ui::FormEvent;
namespace L = ui::layout;

SectionPage::SectionPage(const Profile& profile, Section& section,
                         std::span<const ControlField> controls)
    : FormPage(profile.className), profile_(profile), section_(section), controls_(controls) {
    auto& f = form();
    f.add(profile.dialogId, ui::ControlKind::GroupBox);
    for (const auto& c : controls) {
        const int id = c.control;
        if (c.kind == mq::ControlKind::Check) {
            f.add(id, ui::ControlKind::CheckBox);
            f.on(id, FormEvent::Clicked, [this, id] { edited(id, FormEvent::Clicked); });
        } else {
            // A list's label uses the id given by labelId; hide and groupOf find it the same way.
            f.add(c.labelId(), ui::ControlKind::Label);
            f.add(id, ui::ControlKind::ComboBox);
            // Lists react to both selection and focus-out, so one change may store twice; the
            // second store finds the bytes unchanged and announces nothing.
            for (auto event : {FormEvent::SelectionChanged, FormEvent::FocusOut})
                f.on(id, event, [this, id, event] { edited(id, event); });
        }
    }
}

void SectionPage::initialUpdate() {
    ui::relabel(form(), profile_.dialogId);
    // Choices must exist before refresh selects the loaded codes.
    setUp();
    refresh();
}

void SectionPage::setUp() {
    ui::fillChoices(form(), controls_);
}

void SectionPage::refresh() {
    ui::loadRecord(form(), section_.bytes(), controls_);
    afterLoad();
}

void SectionPage::commit() {
    ui::storeRecord(form(), section_.bytes(), controls_);
}

void SectionPage::edited(int id, FormEvent) {
    store(id);
}

void SectionPage::store(int changedId) {
    auto bytes = section_.bytes();
    // Snapshot of the bytes before commit, so the change can be detected and shown as before and
    // after.
    const std::vector<uint8_t> before(bytes.begin(), bytes.end());
    commit();
    const ControlField* c = field(changedId);
    // For example, a focus-out right after a selection that was already stored leaves the bytes
    // equal and returns here.
    if (!profile_.announcesEdits || !c || std::equal(before.begin(), before.end(), bytes.begin()))
        return;
    ImageChange change = ImageChange::ofKind(ChangeKind::FieldEdited);
    change.sender = this;
    change.controlId = changedId;
    change.controlClass = c->kind == mq::ControlKind::Check ? "Button" : "ComboBox";
    change.label = language().text(c->labelId());
    change.caption = form().title();
    change.before = displayText(before, *c);
    change.after = displayText(bytes, *c);
    ImageChangeHub::instance().announce(change);
}

ui::LayoutItem SectionPage::groupOf(const std::vector<int>& controlIds) const {
    std::vector<ui::LayoutItem> rows;
    for (int id : controlIds)
        if (const ControlField* c = field(id))
            rows.push_back(c->kind == mq::ControlKind::Check ? L::row(0, id)
                                                             : L::row(c->labelId(), id));
    return L::group(profile_.dialogId, std::move(rows));
}

ui::LayoutItem SectionPage::pageOf(const std::vector<int>& controlIds) const {
    return L::columns({L::column({groupOf(controlIds), L::stretch()}), L::stretch()});
}

void SectionPage::hide(int controlId) {
    form().setVisible(controlId, false);
    if (const ControlField* c = field(controlId); c && c->kind != mq::ControlKind::Check)
        form().setVisible(c->labelId(), false);
}

void SectionPage::enable(int controlId, bool enabled) {
    // A nonzero number for this control in the language file disables it whatever enabled says.
    form().setEnabled(controlId, enabled && language().number(controlId) == 0);
}

const ControlField* SectionPage::field(int controlId) const {
    // Null when the id is not in this editor's table.
    return findControl(controls_, controlId);
}

}  // namespace mq::pages
