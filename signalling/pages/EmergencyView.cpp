/*
 * Binds the emergency record to a form of labelled lists, edits with spin buttons and check boxes.
 * addControls builds the controls and ties each event to store(), so every change reaches the
 * record at once. refresh() loads the record into the controls, and applyEnabling() then works out
 * which controls are on from the current list choices. CViewEmergency drives the page: setUp
 * before refresh on first show, and store on commit, on destruction and before the revert list is
 * rebuilt.
 */
#include "signalling/pages/EmergencyView.h"

#include <algorithm>
#include <cstdlib>

#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace EmergId;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

// The numeric edits and the spin buttons beside them.
constexpr std::pair<int, int> kSpins[] = {{kAlarmDuration, kAlarmDurationSpin},
                                          {kAlarmCycles, kAlarmCyclesSpin},
                                          {kVoiceCycles, kVoiceCyclesSpin},
                                          {kTxDuration, kTxDurationSpin},
                                          {kRxDuration, kRxDurationSpin}};
// Lists whose choice changes what else is enabled.
constexpr int kRuleLists[] = {kSendMode, kIdType, kAlarmMode, kAlarmCyclesMode, kVoiceCyclesMode};

// Each control's label takes the id just below it, which is what layout() pairs into a row; hidden
// lists hide their label too.
void addList(ui::Form& f, int id, const char* label, bool visible = true) {
    f.add(id - 1, ControlKind::Label, label).visible = visible;
    f.add(id, ControlKind::ComboBox).visible = visible;
}

// The edit allows at most three characters and is the buddy of its spin control, whose Spin event
// step() handles.
void addNumber(ui::Form& f, int id, const char* label, int spin) {
    f.add(id - 1, ControlKind::Label, label);
    f.add(id, ControlKind::Edit).maxLength = 3;
    f.add(spin, ControlKind::Spin).buddy = id;
}

}  // namespace

// Wraps at either end. With min 0, max 30, step 5, div 1, base 0, inc 1 and text "12": 12 rounds
// down to 10, delta +1 gives 15, code 3. Text "30" stepped up gives 35 > 30, so it wraps to 0 and
// returns code 0.
int spinNumeric(const ui::NumericParams& p, const std::string& text, int delta) {
    // Text that is not a number reads as 0 and is clamped to min.
    long long value = std::clamp(std::atoll(text.c_str()) * p.div, p.min, p.max);
    // Rounds down onto the step grid counted from min, not from zero.
    value = p.min + (std::max(value, p.min) - p.min) / p.step * p.step;
    if (delta > 0)
        value = value + p.step > p.max ? p.min : value + p.step;
    else
        value = value - p.step < p.min ? p.max : value - p.step;
    // Maps the value back to a code: the step count from min, scaled by inc and offset by base.
    return static_cast<int>(p.base + (value - p.min) * p.inc / p.step);
}

void CPageEmergBase::addControls() {
    auto& f = form_;
    f.add(kGeneralGroup, ControlKind::GroupBox, "General");
    addList(f, kRevert, "Emergency Revert Channel");
    f.add(kPowerSwitch, ControlKind::CheckBox, "Power On/Off Switch Enable");
    // Hidden, like the secret and local record boxes below, but still loaded and stored.
    f.add(kLongPress - 1, ControlKind::Label, "Emergency Key Long Press Duration[s]").visible =
        false;
    auto& longPress = f.add(kLongPress, ControlKind::Edit);
    longPress.visible = false;
    longPress.maxLength = 3;
    f.add(kSecret, ControlKind::CheckBox, "Secret Enable").visible = false;
    f.add(kLocalRecord, ControlKind::CheckBox, "Emergency Local Record").visible = false;

    f.add(kIdGroup, ControlKind::GroupBox, "Emergency ID");
    addList(f, kIdType, "Emergency ID Type", false);
    addList(f, kSendMode, "Emergency Send Mode", false);
    addList(f, kSystem, "Signaling System (HDC)", false);
    f.add(kId - 1, ControlKind::Label, "Emergency ID (HDC/DTMF)");
    f.add(kId, ControlKind::Edit);
    addList(f, kImpolite, "Emergency ID Impolite Send Times");
    addList(f, kPolite, "Emergency ID Polite Send Times", false);

    f.add(kAlarmGroup, ControlKind::GroupBox, "Alarm");
    addList(f, kAlarmMode, "Emergency Alarm Mode");
    addNumber(f, kAlarmDuration, "Alarm Duration[s]", kAlarmDurationSpin);
    addList(f, kAlarmCyclesMode, "Emergency Alarm Cycles Mode");
    addNumber(f, kAlarmCycles, "Number of Emergency Alarm Cycles", kAlarmCyclesSpin);

    f.add(kVoiceGroup, ControlKind::GroupBox, "Voice");
    addList(f, kVoiceCyclesMode, "Emergency Voice Cycles Mode");
    addNumber(f, kVoiceCycles, "Number of Emergency Voice Cycles", kVoiceCyclesSpin);
    addList(f, kSquelchMode, "Emergency Squelch Mode");
    addNumber(f, kTxDuration, "Emergency TX Duration[s]", kTxDurationSpin);
    addNumber(f, kRxDuration, "Emergency RX Duration[s]", kRxDurationSpin);
    f.add(kBackgroundTone, ControlKind::CheckBox, "Background Tone during TX Enable").visible =
        false;

    for (int id : {kRevert, kSendMode, kIdType, kSystem, kImpolite, kPolite, kAlarmMode,
                   kAlarmCyclesMode, kVoiceCyclesMode, kSquelchMode}) {
        // The enabling rules run before store() because applyEnabling() can reselect the send
        // mode, and that choice must reach the record.
        f.on(id, ui::FormEvent::SelectionChanged, [this] {
            applyEnabling();
            store();
        });
        f.on(id, ui::FormEvent::FocusOut, [this] { store(); });
    }
    // Registered after the shared handler, so a new revert channel choice also clears the invalid
    // entry logged against that field.
    f.on(kRevert, ui::FormEvent::SelectionChanged,
         [] { InvalidEntryLog::instance().remove(EmergencyData::kRevertLogKey); });
    // Both losing the focus and finishing the edit store the text, so an edit is kept however the
    // user leaves it.
    for (int id :
         {kLongPress, kAlarmDuration, kAlarmCycles, kVoiceCycles, kTxDuration, kRxDuration, kId})
        for (auto event : {ui::FormEvent::FocusOut, ui::FormEvent::EditFinished})
            f.on(id, event, [this, id] {
                // An HDC ID is shown in its radio form once typed.
                if (id == kId && idType() == EmergencyData::kIdFourHex)
                    form_.setText(kId, EmergencyData::normaliseFourHexText(form_[kId].text));
                else if (id == kId && idType() == EmergencyData::kIdSixDigit)
                    form_.setText(kId, EmergencyData::normaliseSixDigitText(form_[kId].text));
                // Normalisation happens first, so the radio form of the ID is what gets stored.
                store();
            });
    for (int id : {kPowerSwitch, kSecret, kBackgroundTone, kLocalRecord})
        f.on(id, ui::FormEvent::Clicked, [this] { store(); });
    // Each spin button steps only the edit paired with it in kSpins.
    for (auto [edit, spin] : kSpins)
        f.on(spin, ui::FormEvent::Spin, [this, edit, spin] { step(edit, form_[spin].spinDelta); });
}

ui::LayoutItem CPageEmergBase::layout() const {
    // Puts the label (id - 1) and its control in one row; spinRow adds the spin button.
    auto row = [](int id) { return L::row(id - 1, id); };
    auto spinRow = [](int id, int spin) { return L::row(id - 1, id, {spin}); };
    return L::columns({
        L::column({L::group(kGeneralGroup, {row(kRevert), L::control(kPowerSwitch), row(kLongPress),
                                            L::control(kSecret), L::control(kLocalRecord)}),
                   L::group(kIdGroup, {row(kIdType), row(kSendMode), row(kSystem), row(kId),
                                       row(kImpolite), row(kPolite)}),
                   L::stretch()}),
        L::column({L::group(kAlarmGroup,
                            {row(kAlarmMode), spinRow(kAlarmDuration, kAlarmDurationSpin),
                             row(kAlarmCyclesMode), spinRow(kAlarmCycles, kAlarmCyclesSpin)}),
                   L::group(kVoiceGroup,
                            {row(kVoiceCyclesMode), spinRow(kVoiceCycles, kVoiceCyclesSpin),
                             row(kSquelchMode), spinRow(kTxDuration, kTxDurationSpin),
                             spinRow(kRxDuration, kRxDurationSpin), L::control(kBackgroundTone)}),
                   L::stretch()}),
    });
}

void CPageEmergBase::setUp() {
    // The ID type list is filled a second time and so holds only the choices for the radio's
    // signalling code, not the full list.
    ui::fillChoices(form_, EmergencyData::kControls);
    form_.setItems(kIdType, EmergencyData::idTypeChoices(identity().signalCode));
}

int CPageEmergBase::idType() const {
    return emergency_.idType();
}

// Sets which characters the ID edit takes and its length for the record's ID type: DTMF digits up
// to 4, the four-hex form up to 4, the six-digit form up to 6.
void CPageEmergBase::applyIdRules(int type) {
    auto& id = form_.configure(kId);
    switch (type) {
        case EmergencyData::kIdDtmf:
            id.allowedChars = "0123456789abcdABCD*#";
            id.maxLength = 4;
            break;
        case EmergencyData::kIdFourHex:
            id.allowedChars = "0123456789DEde";
            id.maxLength = 4;
            break;
        case EmergencyData::kIdSixDigit:
            id.allowedChars = "0123456789";
            id.maxLength = 6;
            break;
        default:
            id.allowedChars = "0123456789*#";
            id.maxLength = 0;
            break;
    }
}

void CPageEmergBase::refresh() {
    auto& f = form_;
    // The plain fields are loaded first; the lists refilled below set their own selections
    // afterwards.
    ui::loadRecord(f, emergency_.bytes(), EmergencyData::kControls);

    std::vector<ListItem> revert;
    for (const auto& choice : emergency_.revertChoices())
        revert.push_back({choice.channelId, choice.text});
    f.setItems(kRevert, revert);
    f.setSelection(kRevert, emergency_.revertSelection());

    // The send mode offers the one entry that goes with the ID type.
    const int type = idType();
    int modeIndex = -1;
    // Type 1 and DTMF take the first language entry and the two HDC forms the second. Any other
    // type leaves the list empty, so the record's send mode code has nothing to select.
    if (type == 1 || type == EmergencyData::kIdDtmf)
        modeIndex = 0;
    else if (type == EmergencyData::kIdFourHex || type == EmergencyData::kIdSixDigit)
        modeIndex = 1;
    auto modes = language().listItems(kSendMode);
    std::vector<ListItem> sendMode;
    if (modeIndex >= 0 && static_cast<size_t>(modeIndex) < modes.size())
        sendMode.push_back(modes[static_cast<size_t>(modeIndex)]);
    f.setItems(kSendMode, sendMode);
    f.selectCode(kSendMode,
                 static_cast<int>(getField(emergency_.bytes(), EmergencyData::kSendMode)));

    std::vector<ListItem> systems;
    for (const auto& s : emergency_.systemChoices())
        systems.push_back({std::atoi(s.c_str()), s});
    f.setItems(kSystem, systems);
    if (!systems.empty())
        f.setSelection(kSystem, 0);

    // The input rules are set before the ID text is placed in the edit, and enabling runs last,
    // once every list has its selection.
    applyIdRules(type);
    f.setText(kId, emergency_.idText());
    applyEnabling();
}

void CPageEmergBase::applyEnabling() {
    auto& f = form_;
    auto enable = [&](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            f.setEnabled(id, on && language().number(id) == 0);
    };
    const int alarm = f[kAlarmMode].selection;
    enable({kAlarmDuration, kAlarmDurationSpin, kAlarmCyclesMode}, alarm != 0);
    // The cycle count can be set only when the cycles mode is its third entry (selection 2); the
    // voice count below follows the same rule.
    enable({kAlarmCycles, kAlarmCyclesSpin}, alarm != 0 && f[kAlarmCyclesMode].selection == 2);

    const int voice = f[kVoiceCyclesMode].selection;
    enable(
        {kSquelchMode, kTxDuration, kTxDurationSpin, kRxDuration, kRxDurationSpin, kBackgroundTone},
        voice != 0);
    enable({kVoiceCycles, kVoiceCyclesSpin}, voice != 0 && f[kVoiceCyclesMode].selection == 2);

    const int type = f[kIdType].selection;
    // With no ID type chosen, the impolite count and send mode stay on while the polite count,
    // system and ID are off.
    if (type < 0) {
        enable({kImpolite, kSendMode}, true);
        enable({kPolite, kSystem, kId}, false);
        return;
    }
    // The rules go by the list position here, unlike refresh(), which uses the record's type code.
    enable({kImpolite, kSendMode, kSystem, kId}, type != 0);
    enable({kPolite}, type >= 2);
    // The send mode list holds at most one entry, so any ID type but the first selects it.
    if (type != 0 && !f[kSendMode].items.empty())
        f.setSelection(kSendMode, 0);
}

void CPageEmergBase::store() {
    ui::storeRecord(form_, emergency_.bytes(), EmergencyData::kControls);
    // The revert channel by the reference its entry carries (the channel numbers shown may
    // have changed since the list was filled): a channel no longer offered selects nothing.
    const auto& revert = form_[kRevert];
    // The first entry maps to position 0; a channel found in the choices maps to its index. The
    // loop does not stop at a match, so with duplicate ids the last one wins.
    int position = revert.selection == 0 ? 0 : -1;
    if (revert.selection > 0) {
        auto choices = emergency_.revertChoices();
        for (size_t i = 1; i < choices.size(); ++i)
            if (choices[i].channelId == revert.selectedCode())
                position = static_cast<int>(i);
    }
    emergency_.selectRevert(position);
    // The signalling system and the ID have rules of their own.
    TextForm special;
    // The system is stored by its label, and only when one is selected.
    if (const auto& s = form_[kSystem]; s.selection >= 0)
        special.texts[kSystem] = s.items[static_cast<size_t>(s.selection)].label;
    special.texts[kId] = form_[kId].text;
    emergency_.store(special);
}

void CPageEmergBase::step(int editId, int delta) {
    const auto& edit = form_[editId];
    // A disabled edit, or one without numeric parameters, ignores its spin buttons.
    if (!edit.numeric || !edit.enabled)
        return;
    form_.setNumericCode(editId, spinNumeric(*edit.numeric, edit.text, delta));
    store();
}

// ------------------------------------------------------------------ view

CViewEmergency::CViewEmergency(EmergencyData& emergency, ChannelBook& book)
    : FormPage("CViewEmergency"), page_(form(), emergency, book) {
    // Controls must exist before the layout that places them is set.
    page_.addControls();
    form().setLayout(page_.layout());
}

CViewEmergency::~CViewEmergency() {
    // Stores on destruction, so an edit that never lost the focus still reaches the record.
    page_.store();
}

void CViewEmergency::initialUpdate() {
    // setUp() fills the lists before refresh() selects their entries.
    ui::relabel(form(), 0);
    page_.setUp();
    page_.refresh();
}

void CViewEmergency::commit() {
    page_.store();
}

void CViewEmergency::refresh() {
    page_.refresh();
}

void CViewEmergency::imageChanged(const ImageChange& change) {
    // Storing first keeps the edits on the form before the revert list is rebuilt from the changed
    // channels. Other kinds of change leave the page as it is.
    if (change.kind == ChangeKind::Added || change.kind == ChangeKind::Deleted) {
        page_.store();
        page_.refresh();
    } else if (change.kind == ChangeKind::GridRowEdited) {
        page_.refresh();
    }
}

}  // namespace mq::pages
