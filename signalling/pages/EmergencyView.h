#pragma once
// The emergency editor: the view CViewEmergency with its one page CPageEmergBase (the revert
// channel, the emergency ID, the alarm and the voice cycles). Controls the radio keeps but
// the editor does not offer are hidden; they are loaded and stored like the others, and the
// rules that involve them still apply.

#include "channels/ChannelBook.h"
#include "core/TextIds.h"
#include "signalling/EmergencyData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace EmergId {
inline constexpr int kPage = TextId::EmergencyTitle;
inline constexpr int kGeneralGroup = 7351, kIdGroup = 7352, kAlarmGroup = 7353, kVoiceGroup = 7355;
inline constexpr int kLongPress = TextId::EmergencyLongPress,
                     kRevert = EmergencyData::kRevertControl,
                     kPowerSwitch = TextId::EmergencyPowerSwitch, kSecret = TextId::EmergencySecret,
                     kSendMode = TextId::EmergencySendModes, kIdType = TextId::EmergencyIdTypes,
                     kSystem = EmergencyData::kSystemControl, kId = EmergencyData::kIdControl,
                     kImpolite = TextId::EmergencyImpoliteTimes,
                     kPolite = TextId::EmergencyPoliteTimes,
                     kAlarmMode = TextId::EmergencyAlarmModes,
                     kAlarmDuration = TextId::EmergencyAlarmDuration, kAlarmDurationSpin = 7329,
                     kAlarmCyclesMode = TextId::EmergencyAlarmCyclesModes,
                     kAlarmCycles = TextId::EmergencyAlarmCycles, kAlarmCyclesSpin = 7334,
                     kVoiceCyclesMode = TextId::EmergencyVoiceCyclesModes,
                     kVoiceCycles = TextId::EmergencyVoiceCycles, kVoiceCyclesSpin = 7339,
                     kSquelchMode = TextId::EmergencySquelchModes,
                     kTxDuration = TextId::EmergencyTxDuration, kTxDurationSpin = 7344,
                     kRxDuration = TextId::EmergencyRxDuration, kRxDurationSpin = 7347,
                     kBackgroundTone = TextId::EmergencyBackgroundTone, kLocalRecord = 7354;
}  // namespace EmergId

// A numeric edit stepped by its spin buttons: the value rounded down to a multiple of the
// step, one step up (delta > 0) or down, past one end of the range on at the other. Returns
// the code of the new value.
int spinNumeric(const ui::NumericParams& params, const std::string& text, int delta);

class CPageEmergBase {
public:
    CPageEmergBase(ui::Form& form, EmergencyData& emergency, ChannelBook& book)
        : form_(form), emergency_(emergency), book_(book) {}
    void addControls();
    ui::LayoutItem layout() const;
    // The lists from the language file, the ID types the radio's signalling type allows.
    void setUp();
    // Record to controls: the revert channel list rebuilt, the send mode and the signalling
    // system lists refilled, then the enabling rules and the ID edit's input rule.
    void refresh();
    // Controls to record.
    void store();
    void applyEnabling();

private:
    void applyIdRules(int idType);
    void step(int editId, int delta);
    int idType() const;

    ui::Form& form_;
    EmergencyData& emergency_;
    ChannelBook& book_;
};

class CViewEmergency : public ui::FormPage {
public:
    CViewEmergency(EmergencyData& emergency, ChannelBook& book);
    ~CViewEmergency() override;

    void initialUpdate() override;
    void commit() override;
    void refresh() override;
    // Channels added or deleted: store, then rebuild the revert channel list; a channel
    // edited in the grid: refresh.
    void imageChanged(const ImageChange& change) override;
    int helpTopic() const override { return EmergId::kPage; }

    CPageEmergBase& page() { return page_; }

private:
    CPageEmergBase page_;
};

}  // namespace mq::pages
