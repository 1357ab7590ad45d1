/*
 * Runs the "Basic" page of the channel editor. addControls creates the controls and wires their
 * events, setUp fills the lists for the current model, refresh shows the selected channel, and
 * commit writes every control back into the channel and announces what changed. On a fixed-band
 * model, frequencies are picked from a plan list; otherwise they are typed into edits checked
 * against the model limits. refresh caches limits_, narrow_, rx_ and tx_, which readFrequency
 * compares against and commit stores. applyEnabling switches transmit and tone controls on or off
 * from the receive frequency and the tone types.
 */
#include "channels/pages/ChannelBasicPage.h"

#include <algorithm>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"

namespace mq::pages {

using namespace ChanId;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

// The CTCSS and DCS lists: every table entry in table order, the service tones only at the
// full service level (or always, for the grid).
std::vector<ListItem> ctcssItems(bool withServiceTones) {
    // Codes are 1-based table positions, not list positions, so hidden service tones leave gaps.
    // If entry 3 is service-only, the codes run 1, 2, 4.
    std::vector<ListItem> items;
    const auto& t = CtcssTable::entries();
    for (size_t i = 0; i < t.size(); ++i)
        if (withServiceTones || !t[i].serviceOnly)
            items.push_back({static_cast<int>(i + 1), CtcssTable::text(t[i].value)});
    return items;
}
std::vector<ListItem> dcsItems(bool withServiceTones) {
    std::vector<ListItem> items;
    const auto& t = DcsTable::entries();
    for (size_t i = 0; i < t.size(); ++i)
        if (withServiceTones || !t[i].serviceOnly)
            items.push_back({static_cast<int>(i + 1), DcsTable::text(t[i].value)});
    return items;
}

// An empty frequency is stored with StepCode::kNone, whatever step was shown for it.
uint8_t stepOf(uint32_t bcd, uint8_t step) {
    return bcd == BcdFrequency::kNone ? StepCode::kNone : step;
}

}  // namespace

std::vector<ListItem> toneListItems(bool dcs, bool withServiceTones) {
    return dcs ? dcsItems(withServiceTones) : ctcssItems(withServiceTones);
}

CPageChanBasic::CPageChanBasic(PageContext& context) : ctx_(context) {}

// A channelId_ of 0 means no channel is shown, and every handler then returns early.
Channel* CPageChanBasic::channel() const {
    return channelId_ ? ctx_.book.channels().findById(channelId_) : nullptr;
}

void CPageChanBasic::addControls() {
    auto& f = ctx_.form;
    f.add(kGeneralGroup, ControlKind::GroupBox, "General");
    f.add(kSpacingLabel, ControlKind::Label, "Channel Spacing");
    f.add(kSpacing, ControlKind::ComboBox);
    f.add(kPowerLabel, ControlKind::Label, "Power Level");
    f.add(kPower, ControlKind::ComboBox);
    f.add(kRxGroup, ControlKind::GroupBox, "Receive");
    f.add(kRxFreqLabel, ControlKind::Label, "RX Frequency[MHz]");
    f.add(kRxFreq, ControlKind::Edit);
    f.add(kRxFreqList, ControlKind::ComboBox);
    f.add(kRxTypeLabel, ControlKind::Label, "RX Type");
    f.add(kRxType, ControlKind::ComboBox);
    f.add(kRxCtcssLabel, ControlKind::Label, "RX CTCSS");
    f.add(kRxCtcss, ControlKind::ComboBox);
    f.add(kRxDcsLabel, ControlKind::Label, "RX CDCSS");
    f.add(kRxDcs, ControlKind::ComboBox);
    f.add(kCopyToTx, ControlKind::PushButton, "RX >> TX");
    f.add(kTxGroup, ControlKind::GroupBox, "Transmit");
    f.add(kTxFreqLabel, ControlKind::Label, "TX Frequency[MHz]");
    f.add(kTxFreq, ControlKind::Edit);
    f.add(kTxFreqList, ControlKind::ComboBox);
    f.add(kTxTypeLabel, ControlKind::Label, "TX Type");
    f.add(kTxType, ControlKind::ComboBox);
    f.add(kTxCtcssLabel, ControlKind::Label, "TX CTCSS");
    f.add(kTxCtcss, ControlKind::ComboBox);
    f.add(kTxDcsLabel, ControlKind::Label, "TX CDCSS");
    f.add(kTxDcs, ControlKind::ComboBox);
    f.add(kAliasLabel, ControlKind::Label, "Alias").visible = false;
    f.add(kAlias, ControlKind::Edit).visible = false;
    // Digits and a single point, up to nine characters, for example "435.12500".
    for (int id : {kRxFreq, kTxFreq}) {
        auto& c = f.configure(id);
        c.allowedChars = "0123456789.";
        c.onePoint = true;
        c.maxLength = 9;
    }

    // Leaving the receive edit goes through receiveEditFinished, so emptying it also clears the
    // transmit side and updates validity.
    for (int id : {kRxFreq, kTxFreq})
        f.on(id, ui::FormEvent::FocusOut, [this, id] {
            if (id == kRxFreq)
                receiveEditFinished();
            else
                commit(id);
        });
    f.on(kRxFreq, ui::FormEvent::EditFinished, [this] { receiveEditFinished(); });
    f.on(kTxFreq, ui::FormEvent::EditFinished, [this] { commit(kTxFreq); });
    // Type and transmit-list changes re-run applyEnabling, because they decide which tone controls
    // are live.
    for (int id :
         {kSpacing, kPower, kRxCtcss, kRxDcs, kTxCtcss, kTxDcs, kRxType, kTxType, kTxFreqList}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            commit(id);
            if (id == kRxType || id == kTxType || id == kTxFreqList)
                applyEnabling();
        });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
    // The receive list is wired on its own because its selection also sets the channel's validity.
    f.on(kRxFreqList, ui::FormEvent::SelectionChanged, [this] { receiveListChanged(); });
    f.on(kRxFreqList, ui::FormEvent::FocusOut, [this] { commit(kRxFreqList); });
    f.on(kCopyToTx, ui::FormEvent::Clicked, [this] { copyToTransmit(); });
}

ui::LayoutItem CPageChanBasic::layout() const {
    return L::column({
        L::group(kGeneralGroup, {L::row(kSpacingLabel, kSpacing), L::row(kPowerLabel, kPower)}),
        L::columns({
            L::group(kRxGroup,
                     {L::row(kRxFreqLabel, kRxFreq, {kRxFreqList}), L::row(kRxTypeLabel, kRxType),
                      L::row(kRxCtcssLabel, kRxCtcss), L::row(kRxDcsLabel, kRxDcs)}),
            // The copy button sits beside the transmit frequency it fills in.
            L::group(kTxGroup, {L::row(kTxFreqLabel, kTxFreq, {kTxFreqList, kCopyToTx}),
                                L::row(kTxTypeLabel, kTxType), L::row(kTxCtcssLabel, kTxCtcss),
                                L::row(kTxDcsLabel, kTxDcs)}),
        }),
        L::row(kAliasLabel, kAlias),
    });
}

void CPageChanBasic::setUp() {
    auto& f = ctx_.form;
    ui::fillChoices(f, ChannelRecord::kListControls);
    // Service-only tones are offered only at the full service level.
    bool service = settings().serviceLevel() == ServiceLevel::Full;
    f.setItems(kRxCtcss, ctcssItems(service));
    f.setItems(kTxCtcss, ctcssItems(service));
    f.setItems(kRxDcs, dcsItems(service));
    f.setItems(kTxDcs, dcsItems(service));

    int lower = catalogue().lowerLimit();
    fixed_ = isFixedBandLower(lower);
    // Plan frequencies the model's range does not cover would be stored clamped to its edge
    // (the 433 MHz plan runs to 434.775 MHz on a 433-434 MHz radio): they are not offered.
    plan_ = fixedBandPlan(lower);
    const auto limits = currentLimits();
    // Plan frequencies outside the model's limits are dropped before codes are assigned, so code k
    // + 1 always means plan_[k] as filtered.
    std::erase_if(plan_, [&](uint32_t u) { return u < limits.lower || u > limits.upper; });
    std::string none = language().text(kNoneText);
    // Code 0 is "None"; the literal is used when the language text is empty.
    std::vector<ListItem> items{{0, none.empty() ? "None" : none}};
    for (size_t k = 0; k < plan_.size(); ++k)
        items.push_back({static_cast<int>(k + 1), BcdFrequency::unitsText(plan_[k])});
    f.setItems(kRxFreqList, items);
    f.setItems(kTxFreqList, items);
    f.setVisible(kRxFreqList, fixed_);
    f.setVisible(kTxFreqList, fixed_);
    f.setVisible(kRxFreq, !fixed_);
    f.setVisible(kTxFreq, !fixed_);
}

void CPageChanBasic::setEnabled(int id, bool enabled) {
    // A control the language file switches off for this radio type stays off.
    if (language().number(id) != 0)
        enabled = false;
    ctx_.form.setEnabled(id, enabled);
}

void CPageChanBasic::showFrequency(Shown& shown, int editId, int listId, uint32_t bcd) {
    auto& f = ctx_.form;
    auto v = frequencyFromWord(bcd, narrow_);
    // shown keeps the value, step and text as displayed, so readFrequency can tell an untouched
    // edit from a change.
    shown = {v.bcd, v.step, v.text};
    f.setText(editId, v.text);
    if (bcd == BcdFrequency::kNone) {
        f.setSelection(listId, 0);
        return;
    }
    // A frequency off the band's plan selects no entry, and a commit keeps the stored value
    // rather than taking the entry shown for the previous channel.
    auto units = BcdFrequency::toUnits(bcd);
    auto it = units ? std::find(plan_.begin(), plan_.end(), *units) : plan_.end();
    // If the stored value is plan_[1], code 2 is selected. An off-plan value selects code -1, so
    // no entry is chosen.
    f.selectCode(listId, it == plan_.end() ? -1 : static_cast<int>(it - plan_.begin()) + 1);
}

void CPageChanBasic::readFrequency(Shown& shown, int editId, int listId) {
    auto& f = ctx_.form;
    if (fixed_) {
        int r = f[listId].selection;
        if (r == 0) {
            // Entry 0 clears the frequency, and an entry in range is snapped to the grid. A
            // selection of -1 leaves shown untouched, so the stored off-plan value survives the
            // commit.
            shown = {};
        } else if (r > 0 && static_cast<size_t>(r) <= plan_.size()) {
            auto g = StepCode::snapUnits(plan_[static_cast<size_t>(r - 1)], narrow_);
            shown = {BcdFrequency::fromUnits(g.units), g.code, {}};
        }
    } else if (f[editId].text != shown.text) {
        auto v = frequencyFromText(f[editId].text, &limits_, narrow_);
        // The clamped value is shown before the message: the message box takes the focus,
        // and the commit that focus change starts must find nothing new to convert.
        shown = {v.bcd, v.step, v.text};
        f.setText(editId, v.text);
        if (v.clamped && ctx_.prompt)
            ctx_.prompt->inform(MessageId::FrequencyClamped,
                                language().message(MessageId::FrequencyClamped),
                                PromptIcon::Warning);
    }
}

void CPageChanBasic::showTones(Channel::Direction direction, int ctcssId, int dcsId) {
    // Assumes a channel is shown; refresh checks that before calling.
    auto shown = channel()->toneIndexes(direction);
    ctx_.form.selectCode(ctcssId, static_cast<int>(shown.ctcss));
    ctx_.form.selectCode(dcsId, static_cast<int>(shown.dcs));
}

void CPageChanBasic::refresh() {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    // Limits and the grid rule are read again on every refresh, so a change of model applies to
    // the next channel shown.
    limits_ = currentLimits();
    narrow_ = currentChannelRules().narrowGrid;
    ch->repairToneIndexes();
    ui::loadRecord(f, ch->bytes(), ChannelRecord::kListControls);
    showFrequency(rx_, kRxFreq, kRxFreqList, ch->rxFrequency());
    showFrequency(tx_, kTxFreq, kTxFreqList, ch->txFrequency());
    showTones(Channel::Direction::Receive, kRxCtcss, kRxDcs);
    showTones(Channel::Direction::Transmit, kTxCtcss, kTxDcs);
    f.setText(kAlias, ch->alias());
    applyEnabling();
}

void CPageChanBasic::applyEnabling() {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    // With typed frequencies, tone controls follow the channel's stored tone types; a type of
    // kTypeDcs or above enables the DCS list.
    if (!fixed_) {
        setEnabled(kTxFreq, !f[kRxFreq].text.empty());
        unsigned rxType = ch->rxTone().type(), txType = ch->txTone().type();
        setEnabled(kRxCtcss, rxType == ToneCode::kTypeCtcss);
        setEnabled(kRxDcs, rxType >= ToneCode::kTypeDcs);
        setEnabled(kTxCtcss, txType == ToneCode::kTypeCtcss);
        setEnabled(kTxDcs, txType >= ToneCode::kTypeDcs);
        return;
    }
    // An unselected list shows a stored frequency off the plan: that counts as set.
    auto isSet = [&](int listId, uint32_t stored) {
        int s = f[listId].selection;
        return s > 0 || (s < 0 && stored != BcdFrequency::kNone);
    };
    bool r = isSet(kRxFreqList, ch->rxFrequency());
    // Without a receive frequency the transmit list is reset to "None", so transmit never stays
    // set alone.
    if (!r)
        f.setSelection(kTxFreqList, 0);
    bool t = r && isSet(kTxFreqList, ch->txFrequency());
    // Type selection 1 is CTCSS; selections 2 and 3 are DCS.
    int rxType = f[kRxType].selection, txType = f[kTxType].selection;
    setEnabled(kTxFreqList, r);
    setEnabled(kRxType, r);
    setEnabled(kRxCtcss, r && rxType == 1);
    setEnabled(kRxDcs, r && (rxType == 2 || rxType == 3));
    setEnabled(kTxType, t);
    setEnabled(kTxCtcss, t && txType == 1);
    setEnabled(kTxDcs, t && (txType == 2 || txType == 3));
}

void CPageChanBasic::commit(int controlId) {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    // The snapshot taken before storing lets announceEdit report only real changes.
    auto before = snapshot(*ch);
    ui::storeRecord(f, ch->bytes(), ChannelRecord::kListControls);
    readFrequency(rx_, kRxFreq, kRxFreqList);
    readFrequency(tx_, kTxFreq, kTxFreqList);
    ch->setFrequencies(rx_.bcd, stepOf(rx_.bcd, rx_.step), tx_.bcd, stepOf(tx_.bcd, tx_.step));
    ch->setToneIndex(Channel::Direction::Receive, f[kRxCtcss].selectedCode(),
                     f[kRxDcs].selectedCode());
    ch->setToneIndex(Channel::Direction::Transmit, f[kTxCtcss].selectedCode(),
                     f[kTxDcs].selectedCode());
    ch->setAlias(f[kAlias].text);
    // commit() called without an id, as in copyToTransmit, stores everything but announces
    // nothing.
    if (controlId)
        announceEdit(controlId, before);
    if (controlId == kRxFreq) {
        // A typed receive frequency decides validity: an empty edit marks the channel invalid, and
        // scan lists re-check it through the ChannelValidity change.
        ch->setValid(!f[kRxFreq].text.empty());
        announce(changeOf(ChangeKind::ChannelValidity, ctx_.sender, ch->logKey()));
    }
}

void CPageChanBasic::announceEdit(int controlId, const std::vector<uint8_t>& before) {
    Channel* ch = channel();
    if (!ch || snapshot(*ch) == before)
        return;  // nothing changed: nothing to tell
    const auto& lang = language();
    ImageChange c = changeOf(ChangeKind::FieldEdited, ctx_.sender, ch->logKey());
    c.controlId = controlId;
    c.controlClass = "CPageChanBasic";
    // Relies on each control's label text having the id just below the control's own id.
    c.label = lang.text(controlId - 1);
    c.caption = lang.text(kBasicPage);
    const auto& control = ctx_.form[controlId];
    c.after =
        control.kind == ControlKind::ComboBox ? selectedLabel(ctx_.form, controlId) : control.text;
    announce(c);
}

void CPageChanBasic::receiveEditFinished() {
    commit(kRxFreq);
    if (ctx_.form[kRxFreq].text.empty()) {
        // Clears the transmit display and cached value once receive is empty; the channel's
        // transmit frequency follows on the next commit.
        tx_ = {};
        ctx_.form.setText(kTxFreq, "");
    }
    applyEnabling();
}

void CPageChanBasic::receiveListChanged() {
    Channel* ch = channel();
    if (!ch)
        return;
    bool r = ctx_.form[kRxFreqList].selection > 0;
    // The transmit list is reset before commit, so the same commit stores the transmit side as
    // empty.
    if (!r)
        ctx_.form.setSelection(kTxFreqList, 0);
    commit(kRxFreqList);
    applyEnabling();
    ch->setValid(r);
    announce(changeOf(ChangeKind::ChannelValidity, ctx_.sender, ch->logKey()));
}

void CPageChanBasic::copyToTransmit() {
    Channel* ch = channel();
    if (!ch)
        return;
    // Commits pending edits first, so the copy starts from what is shown and the later snapshot
    // covers only the copy. refresh then shows the copied values, and the second commit writes
    // them back through the controls.
    commit();
    auto before = snapshot(*ch);
    ch->copyReceiveToTransmit();
    refresh();
    commit();
    announceEdit(kCopyToTx, before);
}

void CPageChanBasic::imageChanged(const ImageChange& change) {
    // Only additions, deletions and grid edits carrying kGridMarker cause a refresh.
    if (change.kind == ChangeKind::Added || change.kind == ChangeKind::Deleted)
        refresh();
    else if (change.kind == ChangeKind::GridRowEdited && change.controlId == kGridMarker)
        refresh();
}

}  // namespace mq::pages
