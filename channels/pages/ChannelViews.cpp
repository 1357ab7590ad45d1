#include "channels/pages/ChannelViews.h"

#include <algorithm>

#include "channels/pages/PageSupport.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "ui/form/Navigation.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace ChanId;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

std::vector<uint8_t> snapshot(const Channel* ch) {
    if (!ch)
        return {};
    return {ch->bytes().begin(), ch->bytes().end()};
}

// The CTCSS and DCS lists: every table entry in table order, the service tones only at the
// full service level (or always, for the grid).
std::vector<ListItem> ctcssItems(bool withServiceTones) {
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

}  // namespace

std::vector<ListItem> toneListItems(bool dcs, bool withServiceTones) {
    return dcs ? dcsItems(withServiceTones) : ctcssItems(withServiceTones);
}

// ------------------------------------------------------------------ page "Basic"

CPageChanBasic::CPageChanBasic(PageContext& context) : ctx_(context) {}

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
    for (int id : {kRxFreq, kTxFreq}) {
        auto& c = f.configure(id);
        c.allowedChars = "0123456789.";
        c.maxLength = 9;
    }

    for (int id : {kRxFreq, kTxFreq})
        f.on(id, ui::FormEvent::FocusOut, [this, id] {
            if (id == kRxFreq)
                receiveEditFinished();
            else
                commit(id);
        });
    f.on(kRxFreq, ui::FormEvent::EditFinished, [this] { receiveEditFinished(); });
    f.on(kTxFreq, ui::FormEvent::EditFinished, [this] { commit(kTxFreq); });
    for (int id :
         {kSpacing, kPower, kRxCtcss, kRxDcs, kTxCtcss, kTxDcs, kRxType, kTxType, kTxFreqList}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            commit(id);
            if (id == kRxType || id == kTxType || id == kTxFreqList)
                applyEnabling();
        });
        f.on(id, ui::FormEvent::FocusOut, [this, id] { commit(id); });
    }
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
    std::erase_if(plan_, [&](uint32_t u) { return u < limits.lower || u > limits.upper; });
    std::string none = language().text(kNoneText);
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

int CPageChanBasic::listPosition(int id) const {
    return ctx_.form[id].selection;
}

void CPageChanBasic::showFrequency(Shown& shown, int editId, int listId, uint32_t bcd) {
    auto& f = ctx_.form;
    auto v = frequencyFromWord(bcd, narrow_);
    shown = {v.bcd, v.step, v.text};
    f.setText(editId, v.text);
    if (bcd == BcdFrequency::kNone) {
        f.setSelection(listId, 0);
    } else if (!selectByText(f, listId, BcdFrequency::text(bcd))) {
        // A frequency off the band's plan: no entry is selected, and a commit keeps the
        // stored value rather than taking the entry shown for the previous channel.
        f.setSelection(listId, -1);
    }
}

void CPageChanBasic::readFrequency(Shown& shown, int editId, int listId, uint32_t& bcd,
                                   uint8_t& step) {
    auto& f = ctx_.form;
    if (fixed_) {
        int r = f[listId].selection;
        if (r == 0) {
            shown = {};
        } else if (r > 0 && static_cast<size_t>(r) <= plan_.size()) {
            auto g = StepCode::snapUnits(plan_[static_cast<size_t>(r - 1)], narrow_);
            shown = {BcdFrequency::fromUnits(g.units), g.code, {}};
        }
    } else if (f[editId].text != shown.text) {
        auto v = frequencyFromText(f[editId].text, &limits_, narrow_);
        if (v.clamped && ctx_.prompt)
            ctx_.prompt->inform(kFrequencyClampedMessage,
                                language().message(kFrequencyClampedMessage), PromptIcon::Warning);
        shown = {v.bcd, v.step, v.text};
        f.setText(editId, v.text);
    }
    bcd = shown.bcd;
    step = shown.bcd == BcdFrequency::kNone ? StepCode::kNone : shown.step;
}

void CPageChanBasic::refresh() {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    limits_ = currentLimits();
    narrow_ = currentChannelRules().narrowGrid;
    fields_ = ch->toFields();
    selectByText(f, kSpacing, fields_.spacingText);
    selectByText(f, kPower, fields_.powerText);
    showFrequency(rx_, kRxFreq, kRxFreqList, fields_.rxFrequency);
    showFrequency(tx_, kTxFreq, kTxFreqList, fields_.txFrequency);
    selectByText(f, kRxType, fields_.rxTypeText);
    selectByText(f, kRxCtcss, fields_.rxCtcssText);
    selectByText(f, kRxDcs, fields_.rxDcsText);
    selectByText(f, kTxType, fields_.txTypeText);
    selectByText(f, kTxCtcss, fields_.txCtcssText);
    selectByText(f, kTxDcs, fields_.txDcsText);
    f.setText(kAlias, fields_.alias);
    applyEnabling();
}

void CPageChanBasic::applyEnabling() {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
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
    if (!r)
        f.setSelection(kTxFreqList, 0);
    bool t = r && isSet(kTxFreqList, ch->txFrequency());
    int rxType = listPosition(kRxType), txType = listPosition(kTxType);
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
    auto before = snapshot(ch);
    auto label = [&](int id, std::string& into) {
        if (f[id].selection >= 0)
            into = selectedLabel(f, id);
    };
    label(kSpacing, fields_.spacingText);
    label(kPower, fields_.powerText);
    readFrequency(rx_, kRxFreq, kRxFreqList, fields_.rxFrequency, fields_.rxStepCode);
    readFrequency(tx_, kTxFreq, kTxFreqList, fields_.txFrequency, fields_.txStepCode);
    label(kRxType, fields_.rxTypeText);
    label(kRxCtcss, fields_.rxCtcssText);
    label(kRxDcs, fields_.rxDcsText);
    label(kTxType, fields_.txTypeText);
    label(kTxCtcss, fields_.txCtcssText);
    label(kTxDcs, fields_.txDcsText);
    fields_.alias = f[kAlias].text;
    ch->fromFields(fields_);
    if (controlId)
        announceEdit(controlId, before);
    if (controlId == kRxFreq) {
        ch->setValid(!f[kRxFreq].text.empty());
        announce(changeOf(ChangeKind::ChannelValidity, ctx_.sender, ch->logKey()));
    }
}

void CPageChanBasic::announceEdit(int controlId, const std::vector<uint8_t>& before) {
    Channel* ch = channel();
    if (!ch || snapshot(ch) == before)
        return;  // nothing changed: nothing to tell
    const auto& lang = language();
    ImageChange c = changeOf(ChangeKind::FieldEdited, ctx_.sender, ch->logKey());
    c.controlId = controlId;
    c.controlClass = "CPageChanBasic";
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
    commit();
    auto before = snapshot(ch);
    ch->copyReceiveToTransmit();
    refresh();
    commit();
    announceEdit(kCopyToTx, before);
}

void CPageChanBasic::imageChanged(const ImageChange& change) {
    if (change.kind == ChangeKind::Added || change.kind == ChangeKind::Deleted)
        refresh();
    else if (change.kind == ChangeKind::GridRowEdited && change.controlId == kGridMarker)
        refresh();
}

// ------------------------------------------------------------------ page "Miscellaneous"

CPageChanMisc::CPageChanMisc(PageContext& context) : ctx_(context) {}

Channel* CPageChanMisc::channel() const {
    return channelId_ ? ctx_.book.channels().findById(channelId_) : nullptr;
}

void CPageChanMisc::addControls() {
    auto& f = ctx_.form;
    f.add(kPersonalityGroup, ControlKind::GroupBox, "Personality");
    f.add(kPersonalityLabel, ControlKind::Label, "Personality List");
    f.add(kPersonalityList, ControlKind::ComboBox);
    f.add(kScanGroup, ControlKind::GroupBox, "Scan").visible = false;
    f.add(kScanLabel, ControlKind::Label, "Scan List").visible = false;
    f.add(kScanList, ControlKind::ComboBox).visible = false;
    f.add(kOptionsGroup, ControlKind::GroupBox, "Options");
    f.add(kBeatShift, ControlKind::CheckBox, "Beat Shift");
    f.add(kCompandor, ControlKind::CheckBox, "COMPANDOR");
    f.add(kAutoStartScan, ControlKind::CheckBox, "Auto Start Scan");
    f.add(kSqlTailE, ControlKind::CheckBox, "SQL Tail E");
    f.add(kScramble, ControlKind::CheckBox, "Scramble");
    for (int id : {kBeatShift, kCompandor, kAutoStartScan, kSqlTailE, kScramble})
        f.on(id, ui::FormEvent::Clicked, [this, id] { commit(id); });
    for (int id : {kPersonalityList, kScanList}) {
        f.on(id, ui::FormEvent::SelectionChanged, [this, id] {
            commit(id);
            if (Channel* ch = channel())
                InvalidEntryLog::instance().remove(ch->id() + id + 65535);
        });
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
    Channel* ch = channel();
    std::vector<ListItem> items;
    const auto& list = ctx_.book.personalities();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].isValid())
            items.push_back({list[i].id(), std::to_string(i + 1)});
    ctx_.form.setItems(kPersonalityList, std::move(items));
    if (ch)
        ctx_.form.selectCode(kPersonalityList, ch->personalityId());
}

void CPageChanMisc::refresh() {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    ch->readFlags(fields_);
    f.setChecked(kAutoStartScan, fields_.flags[ChannelRecord::kFlagAutoStartScan]);
    f.setChecked(kBeatShift, fields_.flags[ChannelRecord::kFlagBeatShift]);
    f.setChecked(kCompandor, fields_.flags[ChannelRecord::kFlagCompandor]);
    f.setChecked(kScramble, fields_.flags[ChannelRecord::kFlagScramble]);
    f.setChecked(kSqlTailE, sqlTailE_);
    fillPersonalities();
}

void CPageChanMisc::commit(int controlId) {
    Channel* ch = channel();
    if (!ch)
        return;
    auto& f = ctx_.form;
    auto before = snapshot(ch);
    int beforeLink = ch->personalityId();
    ch->readFlags(fields_);
    const auto& list = f[kPersonalityList];
    if (list.selection >= 0) {
        int id = list.selectedCode();
        ch->setPersonalityId(id);
        // The record's index is the personality's place in the personality list.
        if (const Personality* p = ctx_.book.personalities().findById(id))
            fields_.personalityIndex = ctx_.book.personalities().indexOf(p);
    }
    fields_.flags[ChannelRecord::kFlagAutoStartScan] = f[kAutoStartScan].checked;
    fields_.flags[ChannelRecord::kFlagBeatShift] = f[kBeatShift].checked;
    fields_.flags[ChannelRecord::kFlagCompandor] = f[kCompandor].checked;
    fields_.flags[ChannelRecord::kFlagScramble] = f[kScramble].checked;
    sqlTailE_ = f[kSqlTailE].checked;
    ch->writeFlags(fields_);
    if (!controlId || (snapshot(ch) == before && ch->personalityId() == beforeLink))
        return;
    const auto& lang = language();
    ImageChange c = changeOf(ChangeKind::FieldEdited, ctx_.sender, ch->logKey());
    c.controlId = controlId;
    c.controlClass = "CPageChanMisc";
    c.label = f[controlId].kind == ControlKind::CheckBox ? f[controlId].caption
                                                         : lang.text(controlId - 1);
    c.caption = lang.text(kMiscPage);
    announce(c);
}

void CPageChanMisc::imageChanged(const ImageChange& change) {
    if (change.kind != ChangeKind::Added && change.kind != ChangeKind::Deleted)
        return;
    commit();
    fillPersonalities();
}

// ------------------------------------------------------------------ sheet

CChanSheet::CChanSheet(PageContext& context) : ctx_(context), basic_(context), misc_(context) {}

int& CChanSheet::lastActivePage() {
    static int page = 0;
    return page;
}

void CChanSheet::addControls() {
    ctx_.form.add(kSheet, ControlKind::Tabs);
    basic_.addControls();
    misc_.addControls();
}

ui::LayoutItem CChanSheet::layout() const {
    return L::tabs(kSheet, {basic_.layout(), misc_.layout()});
}

void CChanSheet::setUp() {
    const auto& lang = language();
    auto caption = [&](int id, const char* fallback) {
        auto t = lang.text(id);
        return t.empty() ? std::string(fallback) : t;
    };
    ctx_.form.setItems(kSheet, {{kBasicPage, caption(kBasicPage, "Basic")},
                                {kMiscPage, caption(kMiscPage, "Miscellaneous")}});
    basic_.setUp();
}

void CChanSheet::show(int channelId) {
    basic_.attach(channelId);
    misc_.attach(channelId);
    basic_.refresh();
    misc_.refresh();
}

void CChanSheet::commit() {
    basic_.commit();
    misc_.commit();
}

int CChanSheet::activePage() const {
    return std::max(0, ctx_.form[kSheet].selection);
}

void CChanSheet::setActivePage(int index) {
    ctx_.form.setSelection(kSheet, std::clamp(index, 0, 1));
}

// ------------------------------------------------------------------ view

CViewChannel::CViewChannel(ChannelBook& book, UserPrompt* prompt)
    : FormPage("CViewChannel"), ctx_{form(), book, this, prompt}, sheet_(ctx_) {
    sheet_.addControls();
    form().setLayout(L::column({sheet_.layout()}));
    follower_ = ChannelCursor::instance().follow(this, [this](int id) {
        sheet_.commit();
        Channel* ch = ctx_.book.channels().findById(id);
        if (!ch)
            return;
        show(ch);
        if (host())
            host()->pageMoved(*this, ChangeKind::GoTo, ch->number());
    });
}

CViewChannel::~CViewChannel() {
    ChannelCursor::instance().unfollow(follower_);
    CChanSheet::lastActivePage() = sheet_.activePage();
    sheet_.commit();
}

Channel* CViewChannel::current() const {
    return currentId_ ? ctx_.book.channels().findById(currentId_) : nullptr;
}

void CViewChannel::show(Channel* channel) {
    currentId_ = channel ? channel->id() : 0;
    if (!channel)
        return;
    sheet_.show(currentId_);
    ChannelCursor::instance().select(currentId_, this);
}

void CViewChannel::initialUpdate() {
    ui::relabel(form(), 0);
    sheet_.setUp();
    auto& list = ctx_.book.channels();
    if (list.size() == 0) {
        list.create().afterLoad();
        announce(changeOf(ChangeKind::Added, this));
    }
    show(&list[0]);
    sheet_.setActivePage(CChanSheet::lastActivePage());
}

void CViewChannel::commit() {
    sheet_.commit();
}

void CViewChannel::refresh() {
    if (Channel* ch = current())
        sheet_.show(ch->id());
}

void CViewChannel::imageChanged(const ImageChange& change) {
    sheet_.basic().imageChanged(change);
    sheet_.misc().imageChanged(change);
}

void CViewChannel::position(int number, int) {
    sheet_.commit();
    auto& list = ctx_.book.channels();
    if (number >= 1 && number <= static_cast<int>(list.size()))
        show(&list[static_cast<size_t>(number - 1)]);
}

void CViewChannel::navigate(int command, int number) {
    sheet_.commit();
    auto& list = ctx_.book.channels();
    Channel* cur = current();
    auto target = ui::navigationTarget<Channel>(
        list, cur, command, number,
        [&]() -> Channel* {
            if (list.size() >= static_cast<size_t>(ui::kMaxChannels))
                return cur;
            Channel& added = list.create();
            added.afterLoad();
            return &added;
        },
        [&](int at) -> Channel* {
            if (at < 0 || !ctx_.book.removeChannel(static_cast<size_t>(at)))
                return cur;
            return ui::elementAfterRemoval(list, at);
        });
    if (!target)
        return;
    Channel* next = *target;
    currentId_ = next ? next->id() : 0;
    if (!next)
        return;
    show(next);
    announce(changeOf(command, this, next->logKey()));
    if (host())
        host()->pageMoved(*this, command, next->number());
}

void CViewChannel::switchView() {
    sheet_.commit();
    if (host()) {
        auto title = language().text(kChannelListTitle);
        host()->openEditor(kChannelListCommand, title.empty() ? "Channel List" : title);
    }
}

int CViewChannel::helpTopic() const {
    return sheet_.activePage() == 0 ? kBasicPage : kMiscPage;
}

}  // namespace mq::pages
