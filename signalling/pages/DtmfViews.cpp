/*
 * Builds the DTMF system editor: a Basic page and an Advanced page in a two-tab sheet, inside a
 * view that holds the record navigator. All of them share ctx_: show puts a system id into it, and
 * each page then reads ctx_.system(), loads the record into the form and writes it back through
 * commit when a form event fires. Commits on the Advanced page also announce each changed list
 * text to ImageChangeHub, with the before and after texts. The navigator gets callbacks to create,
 * remove, commit and show records, and the selected tab is kept in a static across views.
 */
#include "signalling/pages/DtmfViews.h"

#include <algorithm>

#include "core/Settings.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace DtmfId;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

// Gives the label of the selected item, or an empty text when nothing is selected or the selection
// is out of range.
std::string shownText(const ui::Form& form, int id) {
    const auto& c = form[id];
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size()))
        return {};
    return c.items[static_cast<size_t>(c.selection)].label;
}

void addList(ui::Form& f, int id, const char* label) {
    // The label takes id - 1, which the layout rows and the change label in commit rely on.
    f.add(id - 1, ControlKind::Label, label);
    f.add(id, ControlKind::ComboBox);
}

}  // namespace

// ------------------------------------------------------------------ page "Basic"

void CPageDTMFSystemBase::addControls() {
    auto& f = ctx_.form;
    f.add(kIdGroup, ControlKind::GroupBox, "DTMF Identity");
    f.add(kId - 1, ControlKind::Label, "Primary ID");
    auto& id = f.add(kId, ControlKind::Edit);
    id.allowedChars = kIdChars;
    // The edit already refuses other characters and more than eight digits, which is why setIdText
    // cannot fail from here.
    id.maxLength = static_cast<int>(DTMFSystemData::kMaxIdDigits);
    addList(f, kPttIdType, "PTT ID Type");
    f.add(kSideTone, ControlKind::CheckBox, "Side Tone");
    f.add(kShortBeep, ControlKind::CheckBox, "Short Beep");
    // The radio keeps this bit, but the editor does not offer it: it passes through.
    f.add(kTransmitTone, ControlKind::CheckBox, "Transmit CTCSS/CDCSS").visible = false;
    // Both leaving the edit and finishing it store the ID, so it is written however the user
    // leaves the field.
    for (auto event : {ui::FormEvent::FocusOut, ui::FormEvent::EditFinished})
        f.on(kId, event, [this] { commit(); });
    f.on(kPttIdType, ui::FormEvent::SelectionChanged, [this] { commit(); });
    f.on(kPttIdType, ui::FormEvent::FocusOut, [this] { commit(); });
    for (int check : {kSideTone, kShortBeep, kTransmitTone})
        f.on(check, ui::FormEvent::Clicked, [this] { commit(); });
}

ui::LayoutItem CPageDTMFSystemBase::layout() const {
    return L::column({L::group(
        kIdGroup, {L::row(kId - 1, kId), L::row(kPttIdType - 1, kPttIdType), L::control(kSideTone),
                   L::control(kShortBeep), L::control(kTransmitTone)})});
}

void CPageDTMFSystemBase::setUp() {
    ui::fillChoices(ctx_.form, DTMFSystemData::kBasicControls);
}

void CPageDTMFSystemBase::refresh() {
    DTMFSystemData* d = ctx_.system();
    // Without a record for ctx_.systemId the form is left as it is.
    if (!d)
        return;
    ctx_.form.setText(kId, d->idText());
    ui::loadRecord(ctx_.form, d->bytes(), DTMFSystemData::kBasicControls);
}

void CPageDTMFSystemBase::commit() {
    DTMFSystemData* d = ctx_.system();
    if (!d)
        return;
    // The edit takes nothing but DTMF digits, so the ID is always accepted; it shows again
    // as the radio holds it (capitals).
    const std::string& typed = ctx_.form[kId].text;
    // Only a changed ID is written, and the edit is then set to the stored form, e.g. typed "1a"
    // shows as "1A".
    if (typed != d->idText() && d->setIdText(typed))
        ctx_.form.setText(kId, d->idText());
    // The list and check boxes are stored whether or not the ID changed.
    ui::storeRecord(ctx_.form, d->bytes(), DTMFSystemData::kBasicControls);
}

// ------------------------------------------------------------------ page "Advanced"

void CPageDTMFSystemAdvance::addControls() {
    auto& f = ctx_.form;
    f.add(kTimingGroup, ControlKind::GroupBox, "DTMF Timing");
    addList(f, kPretime, "Pretime[ms]");
    addList(f, kDigitDuration, "Digit Duration[ms]");
    addList(f, kDigitInterval, "Digit Interval Duration[ms]");
    for (int id : {kPretime, kDigitDuration, kDigitInterval}) {
        // Entering a list first commits pending edits, then records its text as the before value
        // of the next announcement.
        f.on(id, ui::FormEvent::FocusIn, [this, id] {
            commit();
            shown_[id] = shownText(ctx_.form, id);
        });
        // Both events pass the control id; after the first one announces a change from "A" to "B",
        // before is "B", so the FocusOut that follows finds no change and announces nothing.
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] { commit(id); });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
}

ui::LayoutItem CPageDTMFSystemAdvance::layout() const {
    return L::column({L::group(
        kTimingGroup, {L::row(kPretime - 1, kPretime), L::row(kDigitDuration - 1, kDigitDuration),
                       L::row(kDigitInterval - 1, kDigitInterval)})});
}

void CPageDTMFSystemAdvance::setUp() {
    ui::fillChoices(ctx_.form, DTMFSystemData::kAdvancedControls);
}

void CPageDTMFSystemAdvance::refresh() {
    DTMFSystemData* d = ctx_.system();
    if (!d)
        return;
    ui::loadRecord(ctx_.form, d->bytes(), DTMFSystemData::kAdvancedControls);
    // Loading resets the before texts, so a record change is not announced as an edit.
    for (int id : {kPretime, kDigitDuration, kDigitInterval})
        shown_[id] = shownText(ctx_.form, id);
}

void CPageDTMFSystemAdvance::commit(int controlId) {
    DTMFSystemData* d = ctx_.system();
    if (!d)
        return;
    ui::storeRecord(ctx_.form, d->bytes(), DTMFSystemData::kAdvancedControls);
    // A call without a control id, as the sheet makes, stores the fields but announces nothing.
    if (!controlId)
        return;
    const std::string now = shownText(ctx_.form, controlId);
    std::string& before = shown_[controlId];
    if (now == before)
        return;
    const auto& lang = language();
    ImageChange c = ImageChange::ofKind(ChangeKind::FieldEdited, d->logKey());
    c.sender = ctx_.sender;
    c.controlId = controlId;
    c.controlClass = "CPageDTMFSystemAdvance";
    // The control's label comes from the language text of its label id, id - 1.
    c.label = lang.text(controlId - 1);
    c.caption = lang.text(kAdvancedPage);
    c.before = before;
    c.after = now;
    // The new text becomes the base for the next change of this control.
    before = now;
    ImageChangeHub::instance().announce(c);
}

// ------------------------------------------------------------------ sheet

int& CDTMFSysSheet::lastActivePage() {
    // One value shared by every sheet: the view's destructor saves the tab into it and
    // initialUpdate restores it.
    static int page = 0;
    return page;
}

void CDTMFSysSheet::addControls() {
    ctx_.form.add(kSheet, ControlKind::Tabs);
    basic_.addControls();
    advanced_.addControls();
}

ui::LayoutItem CDTMFSysSheet::layout() const {
    return L::tabs(kSheet, {basic_.layout(), advanced_.layout()});
}

void CDTMFSysSheet::setUp() {
    const auto& lang = language();
    auto caption = [&](int id, const char* fallback) {
        auto t = lang.text(id);
        // An empty language text falls back to the built-in caption.
        return t.empty() ? std::string(fallback) : t;
    };
    ctx_.form.setItems(kSheet, {{kBasicPage, caption(kBasicPage, "Basic")},
                                {kAdvancedPage, caption(kAdvancedPage, "Advanced")}});
    basic_.setUp();
    advanced_.setUp();
}

void CDTMFSysSheet::show(int systemId) {
    // Both pages read the record through ctx_, so the id has to be set before they refresh.
    ctx_.systemId = systemId;
    basic_.refresh();
    advanced_.refresh();
}

void CDTMFSysSheet::commit() {
    // Basic first, then Advanced, with no control id, so nothing is announced.
    basic_.commit();
    advanced_.commit();
}

int CDTMFSysSheet::activePage() const {
    // A selection of -1 (no tab) counts as page 0.
    return std::max(0, ctx_.form[kSheet].selection);
}

void CDTMFSysSheet::setActivePage(int index) {
    // Only two tabs exist, so any index is clamped to 0 or 1.
    ctx_.form.setSelection(kSheet, std::clamp(index, 0, 1));
}

// ------------------------------------------------------------------ view

CViewDTMFSystem::CViewDTMFSystem(DTMFSystemList& systems)
    : FormPage("CViewDTMFSystem"),
      ctx_{form(), systems, this},
      sheet_(ctx_),
      systems_(*this, systems, DTMFSystemData::kMaxCount,
               {.add = [&systems]() -> DTMFSystemData& { return systems.create(); },
                .remove =
                    [&systems](size_t at) {
                        // The last record stays: the radio always has one DTMF system.
                        if (systems.size() < 2 || at >= systems.size())
                            return false;
                        systems.remove(at);
                        return true;
                    },
                .commit = [this] { sheet_.commit(); },
                .show = [this](DTMFSystemData& d) { sheet_.show(d.id()); }}) {
    // The sheet's controls are added before the layout that refers to them is set.
    sheet_.addControls();
    form().setLayout(L::column({sheet_.layout()}));
}

CViewDTMFSystem::~CViewDTMFSystem() {
    // The tab is saved and the pending form edits are written to the record before the view goes.
    CDTMFSysSheet::lastActivePage() = sheet_.activePage();
    sheet_.commit();
}

void CViewDTMFSystem::initialUpdate() {
    ui::relabel(form(), 0);
    // The choice lists are filled before the navigator opens, since loading a record selects among
    // them.
    sheet_.setUp();
    systems_.open();
    // Restores the tab last used in any DTMF system view.
    sheet_.setActivePage(CDTMFSysSheet::lastActivePage());
}

void CViewDTMFSystem::commit() {
    sheet_.commit();
}

void CViewDTMFSystem::refresh() {
    systems_.show(current());
}

void CViewDTMFSystem::imageChanged(const ImageChange& change) {
    if (change.kind == ChangeKind::Added || change.kind == ChangeKind::Deleted)
        sheet_.advanced().refresh();
}

void CViewDTMFSystem::position(int number) {
    systems_.position(number);
}

void CViewDTMFSystem::navigate(NavCommand command, int number) {
    systems_.navigate(command, number);
}

int CViewDTMFSystem::helpTopic() const {
    // Tab 0 gives the Basic page's help topic; any other tab gives the Advanced one.
    return sheet_.activePage() == 0 ? kBasicPage : kAdvancedPage;
}

}  // namespace mq::pages
