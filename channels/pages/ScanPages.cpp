// The two pages of the scan-list editor.

#include "channels/pages/ScanViews.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"

namespace mq::pages {

using namespace ScanId;
using ui::ControlKind;
namespace L = ui::layout;
namespace SR = ScanListRecord;

namespace {

// A control the language file switches off for the radio type stays off.
void enable(ui::Form& form, int id, bool enabled) {
    form.setEnabled(id, enabled && language().number(id) == 0);
}

// The code a list shows, or what the record holds when it shows none.
int codeOf(const ui::Form& form, int id, const ScanList& s, const Field& field) {
    // selectedCode() is negative when the list shows nothing. The raw field from the record's
    // bytes then stands in, so the enabling rules still see the stored value.
    int code = form[id].selectedCode();
    return code >= 0 ? code : static_cast<int>(getField(s.bytes(), field));
}

// The label takes id - 1, the rule the layout rows and announceEdit's label lookup rely on. It
// shares the list's visibility, so a hidden list leaves no stray caption.
void addList(ui::Form& f, int id, const char* label, bool visible = true) {
    f.add(id - 1, ControlKind::Label, label).visible = visible;
    f.add(id, ControlKind::ComboBox).visible = visible;
}

}  // namespace

// The list is looked up by id on every call. Id 0 (nothing shown), or a list no longer in the
// book, gives null, and the page methods return early on null.
ScanList* ScanContext::scanList() const {
    return scanListId ? page.book.scanLists().findById(scanListId) : nullptr;
}

void ScanContext::announceEdit(int controlId, int pageId, const char* pageClass,
                               const std::vector<uint8_t>& before) const {
    ScanList* s = scanList();
    // Nothing is announced when the list is gone, when controlId is 0 (commit's default, used by
    // the sheet-wide commit), or when the bytes equal the snapshot. So a FocusOut commit that
    // follows a SelectionChanged commit stays silent.
    if (!s || !controlId || snapshot(*s) == before)
        return;
    const auto& lang = language();
    const auto& control = page.form[controlId];
    ImageChange c = changeOf(ChangeKind::FieldEdited, page.sender, s->logKey());
    c.controlId = controlId;
    c.controlClass = pageClass;
    // A check box names itself; any other control is named by its label, whose id is the control's
    // id minus one.
    c.label = control.kind == ControlKind::CheckBox ? control.caption : lang.text(controlId - 1);
    // Member lists break the id - 1 rule: member k's label is kFirstMemberLabel + k, so their name
    // is looked up there.
    if (controlId >= kFirstMember && controlId < kFirstMember + int(SR::kMemberCount))
        c.label = lang.text(kFirstMemberLabel + controlId - kFirstMember);
    c.caption = lang.text(pageId);
    // The new value is sent as text: the checked or unchecked word for a check box, the selected
    // item's label for a list.
    c.after = control.kind == ControlKind::CheckBox
                  ? lang.text(control.checked ? TextId::CheckedText : TextId::UncheckedText)
                  : selectedLabel(page.form, controlId);
    announce(c);
}

// Index i is shown as number i + 1 and invalid channels are skipped, so numbers can have gaps.
// With channels 1 and 3 valid, the items are "1" and "3", each carrying its channel's id as the
// code.
std::vector<ListItem> validChannelItems(const ChannelBook& book) {
    std::vector<ListItem> items;
    const auto& channels = book.channels();
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].isValid())
            items.push_back({channels[i].id(), std::to_string(i + 1)});
    return items;
}

// ------------------------------------------------------------------ "Scan configuration"

void CConfigPage::addControls() {
    // Controls created with visible = false still exist on the form; the layout places them and
    // the handlers below still commit them.
    auto& f = ctx_.page.form;
    f.add(kModeGroup, ControlKind::GroupBox, "Scan Mode");
    addList(f, kToneScanMode, "CTCSS/CDCSS Scan Mode");
    addList(f, kSignallingScanMode, "Signaling Scan Mode", false);
    addList(f, kHoldTime, "Signaling Hold Time", false);
    addList(f, kHangTime, "Hang Time[s]");
    f.add(kPriorityGroup, ControlKind::GroupBox, "Priority Scan");
    addList(f, kPriority1Mode, "Priority Channel 1");
    addList(f, kPriority1Channel, "Priority Channel 1 No");
    f.add(kPriority1DeleteAdd, ControlKind::CheckBox, "Delete/Add").visible = false;
    addList(f, kPriority2Mode, "Priority Channel 2", false);
    addList(f, kPriority2Channel, "Priority Channel 2 No", false);
    f.add(kPriority2DeleteAdd, ControlKind::CheckBox, "Delete/Add").visible = false;
    addList(f, kSweepTime, "Priority Sweep Time[ms]");
    f.add(kTxGroup, ControlKind::GroupBox, "Transmit while Scanning");
    addList(f, kScanTxMode, "Scan TX Mode");
    addList(f, kDesignatedChannel, "Designated Channel No");
    f.add(kTalkback, ControlKind::CheckBox, "Talkback Enable");
    f.add(kAlertGroup, ControlKind::GroupBox, "Alerts and Options");
    f.add(kStartAlert, ControlKind::CheckBox, "Scan Start Alert");
    f.add(kEndAlert, ControlKind::CheckBox, "Scan End Alert");
    f.add(kPriorityAlert, ControlKind::CheckBox, "Priority Scan Alert").visible = false;
    f.add(kIncludeCurrent, ControlKind::CheckBox, "Include Current Channel");
    f.add(kNuisanceDelete, ControlKind::CheckBox, "Nuisance Delete").visible = false;
    f.add(kNuisanceReset, ControlKind::CheckBox, "Nuisance Reset").visible = false;

    // Each list commits both on a selection change and on losing focus. The second commit finds
    // the record unchanged and announces nothing.
    for (int id :
         {kToneScanMode, kSignallingScanMode, kHoldTime, kHangTime, kPriority1Mode, kPriority2Mode,
          kSweepTime, kScanTxMode, kPriority1Channel, kPriority2Channel, kDesignatedChannel}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] { commit(id); });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
    // Check boxes commit on every click.
    for (int id : {kPriority1DeleteAdd, kPriority2DeleteAdd, kTalkback, kStartAlert, kEndAlert,
                   kPriorityAlert, kIncludeCurrent, kNuisanceDelete, kNuisanceReset})
        f.on(id, ui::FormEvent::Clicked, [this, id] { commit(id); });
    // Choosing a channel mends the log entry of a reference that pointed nowhere.
    for (int id : {kPriority1Channel, kPriority2Channel, kDesignatedChannel})
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            // The key comes from the shown scan list and this control, so only this reference's
            // entry is removed.
            if (ScanList* s = ctx_.scanList())
                InvalidEntryLog::instance().remove(s->controlLogKey(id));
        });
}

// Each row pairs a label (id - 1) with its list. The two Delete/Add check boxes sit at the end of
// the priority group, after the sweep time, not beside their channel lists.
ui::LayoutItem CConfigPage::layout() const {
    return L::column({
        L::group(kModeGroup, {L::row(kToneScanMode - 1, kToneScanMode),
                              L::row(kSignallingScanMode - 1, kSignallingScanMode),
                              L::row(kHoldTime - 1, kHoldTime), L::row(kHangTime - 1, kHangTime)}),
        L::group(
            kPriorityGroup,
            {L::row(kPriority1Mode - 1, kPriority1Mode),
             L::row(kPriority1Channel - 1, kPriority1Channel),
             L::row(kPriority2Mode - 1, kPriority2Mode),
             L::row(kPriority2Channel - 1, kPriority2Channel), L::row(kSweepTime - 1, kSweepTime),
             L::control(kPriority1DeleteAdd), L::control(kPriority2DeleteAdd)}),
        L::group(kTxGroup,
                 {L::row(kScanTxMode - 1, kScanTxMode),
                  L::row(kDesignatedChannel - 1, kDesignatedChannel), L::control(kTalkback)}),
        L::group(kAlertGroup, {L::control(kStartAlert), L::control(kEndAlert),
                               L::control(kPriorityAlert), L::control(kIncludeCurrent),
                               L::control(kNuisanceDelete), L::control(kNuisanceReset)}),
    });
}

// Only the fixed choice lists are filled here; the three channel lists depend on the book and are
// filled by refillChannels.
void CConfigPage::setUp() {
    ui::fillChoices(ctx_.page.form, SR::kChoices);
}

// All three lists get the same items. Selecting by stored id rather than by position keeps each
// choice on its channel when numbers shift. With no list shown, the items are set and nothing is
// selected.
void CConfigPage::refillChannels() {
    auto& f = ctx_.page.form;
    auto items = validChannelItems(ctx_.page.book);
    for (int id : {kPriority1Channel, kPriority2Channel, kDesignatedChannel})
        f.setItems(id, items);
    if (ScanList* s = ctx_.scanList()) {
        f.selectCode(kPriority1Channel, s->priority1Id());
        f.selectCode(kPriority2Channel, s->priority2Id());
        f.selectCode(kDesignatedChannel, s->designatedId());
    }
}

// Order matters: the record is loaded first, so applyEnabling, which reads the shown codes through
// codeOf, sees this list's modes and not the previous list's.
void CConfigPage::refresh() {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    ui::loadRecord(ctx_.page.form, s->bytes(), SR::kChoices);
    ui::loadRecord(ctx_.page.form, s->bytes(), SR::kChecks);
    refillChannels();
    applyEnabling();
}

// Mode code 0 turns priority 1 off, and with it everything of priority 2; code 1 is the mode that
// needs a channel. Example: p1 = 1 and p2 = 0 enable Priority Channel 1 No, its Delete/Add,
// Priority Channel 2 and the sweep time, and disable Priority Channel 2 No and its Delete/Add.
void CConfigPage::applyEnabling() {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    auto& f = ctx_.page.form;
    const int p1 = codeOf(f, kPriority1Mode, *s, SR::priority1Mode);
    const int p2 = codeOf(f, kPriority2Mode, *s, SR::priority2Mode);
    enable(f, kDesignatedChannel, codeOf(f, kScanTxMode, *s, SR::scanTxMode) == 1);
    enable(f, kPriority1Channel, p1 == 1);
    for (int id : {kPriority1DeleteAdd, kPriority2Mode, kSweepTime})
        enable(f, id, p1 != 0);
    enable(f, kPriority2Channel, p1 != 0 && p2 == 1);
    enable(f, kPriority2DeleteAdd, p1 != 0 && p2 != 0);
}

// Enabling is reapplied first when a mode list changed, so dependent controls toggle at once. The
// snapshot is taken before any store so announceEdit can tell whether this commit changed the
// record. Every choice and check is stored, whichever control fired.
void CConfigPage::commit(int controlId) {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    auto& f = ctx_.page.form;
    if (controlId == kPriority1Mode || controlId == kPriority2Mode || controlId == kScanTxMode)
        applyEnabling();
    auto before = snapshot(*s);
    ui::storeRecord(f, s->bytes(), SR::kChoices);
    ui::storeRecord(f, s->bytes(), SR::kChecks);
    // A channel list without a selection keeps its channel.
    auto chosen = [&](int id, int kept) {
        return f[id].selection >= 0 ? f[id].selectedCode() : kept;
    };
    // The arguments go in the order designated, priority 1, priority 2.
    s->setReferences(chosen(kDesignatedChannel, s->designatedId()),
                     chosen(kPriority1Channel, s->priority1Id()),
                     chosen(kPriority2Channel, s->priority2Id()));
    ctx_.announceEdit(controlId, kConfigPage, "CConfigPage", before);
}

// ------------------------------------------------------------------ "Channel list"

void CChinnelListPage::addControls() {
    // The entry count first re-enables the member lists, then commits; on losing focus it only
    // commits.
    auto& f = ctx_.page.form;
    f.add(kMemberGroup, ControlKind::GroupBox, "Members");
    addList(f, kEntryCount, "Number of Entries in Scan List");
    f.on(kEntryCount, ui::FormEvent::SelectionChanged, [this] {
        applyEntryCount();
        commit(kEntryCount);
    });
    f.on(kEntryCount, ui::FormEvent::FocusOut, [this] { commit(kEntryCount); });
    for (int k = 0; k < int(SR::kMemberCount); ++k) {
        const int id = kFirstMember + k;
        // Member labels use kFirstMemberLabel + k, not the list id minus one.
        f.add(kFirstMemberLabel + k, ControlKind::Label, "Member " + std::to_string(k + 1));
        f.add(id, ControlKind::ComboBox);
        // A member choice commits first, then clears that member's log entry for the shown scan
        // list.
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            commit(id);
            if (ScanList* s = ctx_.scanList())
                InvalidEntryLog::instance().remove(s->controlLogKey(id));
        });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
}

// half = kMemberCount / 2. The first column holds members 0 to half - 1, the second half to 2*half
// - 1; with sixteen members, numbers 1–8 and 9–16.
ui::LayoutItem CChinnelListPage::layout() const {
    const int half = int(SR::kMemberCount) / 2;
    auto members = [&](int from) {
        std::vector<ui::LayoutItem> rows;
        for (int k = from; k < from + half; ++k)
            rows.push_back(L::row(kFirstMemberLabel + k, kFirstMember + k));
        return L::column(std::move(rows));
    };
    return L::column({L::row(kEntryCount - 1, kEntryCount),
                      L::group(kMemberGroup, {L::columns({members(0), members(half)})})});
}

void CChinnelListPage::setUp() {
    ui::fillChoices(ctx_.page.form, SR::kEntryCountControl);
}

// Every member list gets the same items and reselects its stored channel id; with no list shown,
// only the items change.
void CChinnelListPage::refillChannels() {
    auto& f = ctx_.page.form;
    auto items = validChannelItems(ctx_.page.book);
    ScanList* s = ctx_.scanList();
    for (size_t k = 0; k < SR::kMemberCount; ++k) {
        const int id = kFirstMember + int(k);
        f.setItems(id, items);
        if (s)
            f.selectCode(id, s->memberIds()[k]);
    }
}

// The entry count is loaded before applyEntryCount reads it.
void CChinnelListPage::refresh() {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    ui::loadRecord(ctx_.page.form, s->bytes(), SR::kEntryCountControl);
    refillChannels();
    applyEntryCount();
}

// Member k is enabled when k is below the count: a count of 3 enables members 1 to 3 and disables
// 4 onward.
void CChinnelListPage::applyEntryCount() {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    const int count = codeOf(ctx_.page.form, kEntryCount, *s, SR::entryCount);
    for (int k = 0; k < int(SR::kMemberCount); ++k)
        enable(ctx_.page.form, kFirstMember + k, k < count);
}

// Every member is stored, disabled or not; a member with no selection is stored as id 0.
void CChinnelListPage::commit(int controlId) {
    ScanList* s = ctx_.scanList();
    if (!s)
        return;
    auto& f = ctx_.page.form;
    auto before = snapshot(*s);
    ui::storeRecord(f, s->bytes(), SR::kEntryCountControl);
    // A member list without a selection names no channel.
    std::array<int, SR::kMemberCount> members{};
    for (size_t k = 0; k < SR::kMemberCount; ++k) {
        const auto& list = f[kFirstMember + int(k)];
        members[k] = list.selection >= 0 ? list.selectedCode() : 0;
    }
    s->setMembers(members);
    ctx_.announceEdit(controlId, kChannelPage, "CChinnelListPage", before);
}

}  // namespace mq::pages
