/*
 * Builds the personality editor. Its pages put their controls into one shared form and find the
 * personality by id, so each method returns quietly once that personality is gone. The view's list
 * editor asks the sheet to show and to commit a personality. Each page commits when a combo
 * changes or loses focus: it stores the form into the record's bytes and announces a FieldEdited
 * change only if those bytes changed. On the RXTX page the stored time-out decides which pre-alert
 * entries are offered, and the stored admission switches the timer controls.
 */
#include "channels/pages/PersonalityViews.h"

#include <algorithm>

#include "channels/pages/PageSupport.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace PersId;
using ui::ControlKind;
namespace L = ui::layout;
namespace PR = PersonalityRecord;

namespace {

// Nothing is announced for a whole-sheet commit (control id 0) or when the bytes still match the
// snapshot. The label text comes from id controlId - 1, because each label id here is its combo's
// id minus one.
void announceEdit(PageContext& ctx, Personality* p, int controlId, int pageId,
                  const char* controlClass, const std::vector<uint8_t>& before) {
    if (!p || !controlId || snapshot(*p) == before)
        return;
    const auto& lang = language();
    ImageChange c = changeOf(ChangeKind::FieldEdited, ctx.sender, p->logKey());
    c.controlId = controlId;
    c.controlClass = controlClass;
    c.label = lang.text(controlId - 1);
    c.caption = lang.text(pageId);
    c.after = selectedLabel(ctx.form, controlId);
    announce(c);
}

}  // namespace

// ------------------------------------------------------------------ page "RXTX"

Personality* CPersonalityRXTXPage::personality() const {
    // A zero id means none. Finding by id gives null once the personality is deleted, and the
    // callers then stop or fall back to -1.
    return personalityId_ ? ctx_.book.personalities().findById(personalityId_) : nullptr;
}

void CPersonalityRXTXPage::addControls() {
    auto& f = ctx_.form;
    f.add(kTxAdmitLabel, ControlKind::Label, "Tx Admit");
    f.add(kTxAdmit, ControlKind::ComboBox);
    f.add(kTimerGroup, ControlKind::GroupBox, "Transmit Rules");
    f.add(kTxTimeoutLabel, ControlKind::Label, "TX Time out Time(s)");
    f.add(kTxTimeout, ControlKind::ComboBox);
    f.add(kPreAlertLabel, ControlKind::Label, "TOT Pre-Alert Time(s)");
    f.add(kPreAlert, ControlKind::ComboBox);
    f.add(kRekeyLabel, ControlKind::Label, "TOT Re-key Time(s)");
    f.add(kRekey, ControlKind::ComboBox);
    f.add(kResetLabel, ControlKind::Label, "TOT Reset Time (s)");
    f.add(kReset, ControlKind::ComboBox);
    // Shown by the dialog of other programs' radios; nothing of them is stored here.
    f.add(kCarrierGoneLabel, ControlKind::Label, "Carrier Gone Time (s)").visible = false;
    f.add(kCarrierGone, ControlKind::ComboBox).visible = false;
    f.add(kBusyLockout, ControlKind::CheckBox, "Busy Channel Lockout").visible = false;
    // Each editable combo commits on a changed selection and again on losing focus. It passes its
    // own id, so the change is announced under its label.
    for (int id : {kTxAdmit, kTxTimeout, kPreAlert, kRekey, kReset}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] { commit(id); });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
}

ui::LayoutItem CPersonalityRXTXPage::layout() const {
    return L::column({
        L::group(kTimerGroup, {L::row(kTxAdmitLabel, kTxAdmit), L::row(kTxTimeoutLabel, kTxTimeout),
                               L::row(kPreAlertLabel, kPreAlert), L::row(kRekeyLabel, kRekey),
                               L::row(kResetLabel, kReset)}),
        L::row(kCarrierGoneLabel, kCarrierGone),
        L::control(kBusyLockout),
    });
}

void CPersonalityRXTXPage::setUp() {
    ui::fillChoices(ctx_.form, PR::kRxTxControls);
    // The full list is kept here because rebuildPreAlert replaces the control's items with a
    // prefix of it. It must be taken after fillChoices has filled them.
    savedPreAlert_ = ctx_.form[kPreAlert].items;
}

void CPersonalityRXTXPage::setEnabled(int id, bool enabled) {
    // A nonzero language().number(id) keeps the control disabled, whatever the caller asks.
    if (language().number(id) != 0)
        enabled = false;
    ctx_.form.setEnabled(id, enabled);
}

void CPersonalityRXTXPage::refresh() {
    Personality* p = personality();
    if (!p)
        return;
    ui::loadRecord(ctx_.form, p->bytes(), PR::kRxTxControls);
    // The stored code is read before the rebuild, which may drop it from the offered items.
    const int stored = static_cast<int>(getField(p->bytes(), PR::totPreAlert));
    rebuildPreAlert(stored, false);
    applyAdmission(stored, false);
}

int CPersonalityRXTXPage::preAlertCode() const {
    const auto& list = ctx_.form[kPreAlert];
    if (list.selection >= 0)
        return list.selectedCode();
    Personality* p = personality();
    return p ? static_cast<int>(getField(p->bytes(), PR::totPreAlert)) : -1;
}

void CPersonalityRXTXPage::rebuildPreAlert(int code, bool userChange) {
    Personality* p = personality();
    if (!p)
        return;
    auto& f = ctx_.form;
    // The stored time-out code is the count of offered entries. It is read from the record, so
    // callers must store the form first. Example: with 10 saved entries, 3 offers the first three,
    // 20 offers all ten, and 0 offers only the first.
    const auto t = static_cast<size_t>(getField(p->bytes(), PR::txTimeout));
    std::vector<ListItem> items;
    if (t == 0) {
        if (!savedPreAlert_.empty())
            items.push_back(savedPreAlert_.front());
    } else {
        items.assign(savedPreAlert_.begin(),
                     savedPreAlert_.begin() +
                         static_cast<std::ptrdiff_t>(std::min(t, savedPreAlert_.size())));
    }
    f.setItems(kPreAlert, items);
    if (!f.selectCode(kPreAlert, code) && userChange && !items.empty())
        f.setSelection(kPreAlert, 0);
    // A zero time-out disables pre-alert, re-key and reset; otherwise they are enabled, subject to
    // setEnabled's language check.
    for (int id : {kPreAlert, kRekey, kReset})
        setEnabled(id, t != 0);
}

void CPersonalityRXTXPage::applyAdmission(int preAlertCode, bool userChange) {
    Personality* p = personality();
    if (!p)
        return;
    // With admission off, all four timer controls are disabled and the pre-alert list is left
    // untouched. With it on, they are enabled, and then the rebuild disables the three follow-up
    // controls again if the time-out is zero.
    if (getField(p->bytes(), PR::txAdmit) == 0) {
        for (int id : {kTxTimeout, kPreAlert, kRekey, kReset})
            setEnabled(id, false);
        return;
    }
    for (int id : {kTxTimeout, kPreAlert, kRekey, kReset})
        setEnabled(id, true);
    rebuildPreAlert(preAlertCode, userChange);
}

void CPersonalityRXTXPage::commit(int controlId) {
    Personality* p = personality();
    if (!p)
        return;
    // The bytes taken before storing let announceEdit tell whether this commit changed anything.
    auto before = snapshot(*p);
    ui::storeRecord(ctx_.form, p->bytes(), PR::kRxTxControls);
    // The record is stored first, so that the rebuild reads the new time-out or admission from it.
    if (controlId == kTxTimeout || controlId == kTxAdmit) {
        if (controlId == kTxTimeout)
            rebuildPreAlert(preAlertCode(), true);
        else
            applyAdmission(preAlertCode(), true);
        // The rebuilt pre-alert list may show another entry: the record follows it.
        ui::storeRecord(ctx_.form, p->bytes(), PR::kRxTxControls);
    }
    announceEdit(ctx_, p, controlId, kRxTxPage, "CPersonalityRXTXPage", before);
}

// ------------------------------------------------------------------ page "Signaling"

Personality* CPersonalitySignalPage::personality() const {
    return personalityId_ ? ctx_.book.personalities().findById(personalityId_) : nullptr;
}

void CPersonalitySignalPage::addControls() {
    auto& f = ctx_.form;
    f.add(kSignalGroup, ControlKind::GroupBox, "Optional Signaling");
    const std::pair<int, const char*> rows[] = {{kRxSignallingLabel, "RX Optional Signaling"},
                                                {kRxSystemLabel, "RX Signaling System"},
                                                {kTxSignallingLabel, "TX Optional Signaling"},
                                                {kTxSystemLabel, "TX Signaling System"},
                                                {kPhoneSystemLabel, "Phone System"},
                                                {kDecodeLabel, "Signaling Decode Condition"}};
    for (auto [label, caption] : rows) {
        f.add(label, ControlKind::Label, caption);
        // Each combo's id is its label's id plus one. Only the TX Optional Signaling combo starts
        // enabled.
        f.add(label + 1, ControlKind::ComboBox).enabled = label == kTxSignallingLabel;
    }
    for (int id :
         {kRxSignalling, kRxSystem, kTxSignalling, kTxSystem, kPhoneSystem, kDecodeCondition}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] { commit(id); });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
}

ui::LayoutItem CPersonalitySignalPage::layout() const {
    return L::column({L::group(
        kSignalGroup,
        {L::row(kRxSignallingLabel, kRxSignalling), L::row(kRxSystemLabel, kRxSystem),
         L::row(kTxSignallingLabel, kTxSignalling), L::row(kTxSystemLabel, kTxSystem),
         L::row(kPhoneSystemLabel, kPhoneSystem), L::row(kDecodeLabel, kDecodeCondition)})});
}

void CPersonalitySignalPage::refresh() {
    Personality* p = personality();
    if (!p)
        return;
    auto& f = ctx_.form;
    ui::loadRecord(f, p->bytes(), PR::kSignallingControls);
    // These two codes live in the page, not in the record, so switching to another personality
    // shows the same choice again.
    f.selectCode(kRxSignalling, rxSignalling_);
    f.selectCode(kDecodeCondition, decodeCondition_);
}

void CPersonalitySignalPage::commit(int controlId) {
    Personality* p = personality();
    if (!p)
        return;
    auto& f = ctx_.form;
    auto before = snapshot(*p);
    // A list with no selection leaves the kept code or system id as it was.
    if (f[kRxSignalling].selection >= 0)
        rxSignalling_ = f[kRxSignalling].selectedCode();
    if (f[kDecodeCondition].selection >= 0)
        decodeCondition_ = f[kDecodeCondition].selectedCode();
    if (f[kRxSystem].selection >= 0)
        p->rxSignallingSystemId = f[kRxSystem].selectedCode();
    if (f[kTxSystem].selection >= 0)
        p->txSignallingSystemId = f[kTxSystem].selectedCode();
    ui::storeRecord(f, p->bytes(), PR::kSignallingControls);
    announceEdit(ctx_, p, controlId, kSignalPage, "CPersonalitySignalPage", before);
}

// ------------------------------------------------------------------ sheet

CPersonalitySheet::CPersonalitySheet(PageContext& context, bool withSignalling)
    : ctx_(context), withSignalling_(withSignalling), rxtx_(context), signal_(context) {}

// One value for the whole process: it outlives each view, so the next personality view opens on
// the tab last left.
int& CPersonalitySheet::lastActivePage() {
    static int page = 0;
    return page;
}

void CPersonalitySheet::addControls() {
    ctx_.form.add(kSheet, ControlKind::Tabs);
    rxtx_.addControls();
    // The Signaling page's controls, layout and tab exist only when the sheet was built with
    // signalling.
    if (withSignalling_)
        signal_.addControls();
}

ui::LayoutItem CPersonalitySheet::layout() const {
    std::vector<ui::LayoutItem> pages{rxtx_.layout()};
    if (withSignalling_)
        pages.push_back(signal_.layout());
    return L::tabs(kSheet, std::move(pages));
}

void CPersonalitySheet::setUp() {
    const auto& lang = language();
    auto caption = [&](int id, const char* fallback) {
        auto t = lang.text(id);
        return t.empty() ? std::string(fallback) : t;
    };
    std::vector<ListItem> tabs{{kRxTxPage, caption(kRxTxPage, "RXTX")}};
    if (withSignalling_)
        tabs.push_back({kSignalPage, caption(kSignalPage, "Signaling")});
    ctx_.form.setItems(kSheet, tabs);
    // Only the RXTX page needs setup, to keep its full pre-alert list.
    rxtx_.setUp();
}

void CPersonalitySheet::show(int personalityId) {
    // Each page is attached to the id before refreshing, because refresh looks the personality up
    // by that id.
    rxtx_.attach(personalityId);
    rxtx_.refresh();
    if (withSignalling_) {
        signal_.attach(personalityId);
        signal_.refresh();
    }
}

void CPersonalitySheet::commit() {
    rxtx_.commit();
    if (withSignalling_)
        signal_.commit();
}

int CPersonalitySheet::activePage() const {
    // No selected tab (-1) reads as page 0.
    return std::max(0, ctx_.form[kSheet].selection);
}

void CPersonalitySheet::setActivePage(int index) {
    int pages = static_cast<int>(ctx_.form[kSheet].items.size());
    // Example: a stored page 1 on a sheet with only the RXTX tab becomes 0. With no tabs the upper
    // bound is also 0.
    ctx_.form.setSelection(kSheet, std::clamp(index, 0, std::max(0, pages - 1)));
}

// ------------------------------------------------------------------ view

CViewPersonality::CViewPersonality(ChannelBook& book)
    : FormPage("CViewPersonality"),
      ctx_{form(), book, this, nullptr},
      sheet_(ctx_, Personality::hasSignallingPage(identity().radioType)),
      personalities_(*this, book.personalities(), Personality::kMaxCount,
                     {.add = [&book]() -> Personality& { return book.personalities().create(); },
                      .remove = [&book](size_t at) { return book.removePersonality(at); },
                      .commit = [this] { sheet_.commit(); },
                      .show = [this](Personality& p) { sheet_.show(p.id()); }}) {
    // ctx_ is declared before sheet_ and personalities_, which keep references to it, so it is
    // built first. The controls are added before the layout that places them is set.
    sheet_.addControls();
    form().setLayout(L::column({sheet_.layout()}));
}

CViewPersonality::~CViewPersonality() {
    // The active tab is saved before the final commit, so the next view can open on it.
    CPersonalitySheet::lastActivePage() = sheet_.activePage();
    sheet_.commit();
}

void CViewPersonality::initialUpdate() {
    // Relabeling precedes setUp, which keeps the relabeled pre-alert list. setUp fills the tabs
    // before setActivePage clamps against their count.
    ui::relabel(form(), 0);
    sheet_.setUp();
    personalities_.open();
    sheet_.setActivePage(CPersonalitySheet::lastActivePage());
}

void CViewPersonality::commit() {
    sheet_.commit();
}

void CViewPersonality::refresh() {
    personalities_.show(current());
}

void CViewPersonality::imageChanged(const ImageChange& change) {
    // Only additions and deletions matter here. Only the Signaling page is reloaded, and only when
    // that page exists and a personality is shown.
    if ((change.kind == ChangeKind::Added || change.kind == ChangeKind::Deleted) &&
        sheet_.hasSignalling() && current())
        sheet_.signalling().refresh();
}

void CViewPersonality::position(int number) {
    personalities_.position(number);
}

void CViewPersonality::navigate(NavCommand command, int number) {
    personalities_.navigate(command, number);
}

int CViewPersonality::helpTopic() const {
    // Tab 0 gives the RXTX topic; any other tab gives the Signaling topic.
    return sheet_.activePage() == 0 ? kRxTxPage : kSignalPage;
}

}  // namespace mq::pages
