/*
 * Edits a channel's personality link and option switches, with the option controls bound to the
 * record's bits. The page holds only a channel id and looks the channel up on each call, so once
 * the id is missing from the book, refresh and commit do nothing. refresh loads the record into
 * the controls and refills the personality list; commit does the reverse, storing the chosen
 * personality's id and its list position, and announces a field edit only when a control triggered
 * it and the record or link changed. The SQL Tail E box is held by the page, not the record.
 */
#include "channels/pages/ChannelMiscPage.h"

#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"

namespace mq::pages {

using namespace ChanId;
using ui::ControlKind;
namespace L = ui::layout;

CPageChanMisc::CPageChanMisc(PageContext& context) : ctx_(context) {}

Channel* CPageChanMisc::channel() const {
    // Id 0 means no channel is attached.
    return channelId_ ? ctx_.book.channels().findById(channelId_) : nullptr;
}

void CPageChanMisc::addControls() {
    auto& f = ctx_.form;
    f.add(kPersonalityGroup, ControlKind::GroupBox, "Personality");
    f.add(kPersonalityLabel, ControlKind::Label, "Personality List");
    f.add(kPersonalityList, ControlKind::ComboBox);
    // The scan group, label and list are added but hidden.
    f.add(kScanGroup, ControlKind::GroupBox, "Scan").visible = false;
    f.add(kScanLabel, ControlKind::Label, "Scan List").visible = false;
    f.add(kScanList, ControlKind::ComboBox).visible = false;
    f.add(kOptionsGroup, ControlKind::GroupBox, "Options");
    f.add(kBeatShift, ControlKind::CheckBox, "Beat Shift");
    f.add(kCompandor, ControlKind::CheckBox, "COMPANDOR");
    f.add(kAutoStartScan, ControlKind::CheckBox, "Auto Start Scan");
    f.add(kSqlTailE, ControlKind::CheckBox, "SQL Tail E");
    f.add(kScramble, ControlKind::CheckBox, "Scramble");
    // Each switch commits as soon as it is clicked, naming itself as the trigger.
    for (int id : {kBeatShift, kCompandor, kAutoStartScan, kSqlTailE, kScramble})
        f.on(id, ui::FormEvent::Clicked, [this, id] { commit(id); });
    for (int id : {kPersonalityList, kScanList}) {
        // A new selection commits, then removes any logged invalid entry for this control of the
        // channel.
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            commit(id);
            if (Channel* ch = channel())
                InvalidEntryLog::instance().remove(ch->controlLogKey(id));
        });
        // Leaving a list commits too; with nothing changed, that announces nothing.
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
}

ui::LayoutItem CPageChanMisc::layout() const {
    return L::column({
        L::group(kPersonalityGroup, {L::row(kPersonalityLabel, kPersonalityList)}),
        L::group(kScanGroup, {L::row(kScanLabel, kScanList)}),
        L::group(kOptionsGroup,
                 {L::control(kBeatShift), L::control(kCompandor), L::control(kAutoStartScan),
                  L::control(kSqlTailE), L::control(kScramble)}),
    });
}

void CPageChanMisc::fillPersonalities() {
    ctx_.form.setItems(kPersonalityList, personalityItems(ctx_.book));
    if (Channel* ch = channel())
        ctx_.form.selectCode(kPersonalityList, ch->personalityId());
}

void CPageChanMisc::refresh() {
    Channel* ch = channel();
    if (!ch)
        return;
    ui::loadRecord(ctx_.form, ch->bytes(), ChannelRecord::kOptionControls);
    // The record has no SQL Tail E bit, so the box is set from the page's own value.
    ctx_.form.setChecked(kSqlTailE, sqlTailE_);
    fillPersonalities();
}

void CPageChanMisc::commit(int controlId) {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    auto before = snapshot(*ch);
    int beforeLink = ch->personalityId();
    // With no selection (-1) the personality link is left as it is.
    if (const auto& list = f[kPersonalityList]; list.selection >= 0) {
        int id = list.selectedCode();
        ch->setPersonalityId(id);
        // The record's index is the personality's place in the personality list.
        if (const Personality* p = ctx_.book.personalities().findById(id))
            setField(ch->bytes(), ChannelRecord::personalityIndex,
                     static_cast<uint32_t>(ctx_.book.personalities().indexOf(p)));
    }
    ui::storeRecord(f, ch->bytes(), ChannelRecord::kOptionControls);
    sqlTailE_ = f[kSqlTailE].checked;
    // A commit with no trigger (controlId 0), as from the sheet or before a list rebuild, stores
    // silently; a triggered commit that changed neither the record's bytes nor the link announces
    // nothing.
    if (!controlId || (snapshot(*ch) == before && ch->personalityId() == beforeLink))
        return;
    const auto& lang = language();
    ImageChange c = changeOf(ChangeKind::FieldEdited, ctx_.sender, ch->logKey());
    c.controlId = controlId;
    c.controlClass = "CPageChanMisc";
    // A check box is named by its caption, a list by its label, whose id is one below the list's.
    c.label = f[controlId].kind == ControlKind::CheckBox ? f[controlId].caption
                                                         : lang.text(controlId - 1);
    c.caption = lang.text(kMiscPage);
    announce(c);
}

void CPageChanMisc::imageChanged(const ImageChange& change) {
    if (change.kind != ChangeKind::Added && change.kind != ChangeKind::Deleted)
        return;
    // On an add or delete, the current choice is stored silently before the list is rebuilt and
    // reselected from the channel's link.
    commit();
    fillPersonalities();
}

}  // namespace mq::pages
