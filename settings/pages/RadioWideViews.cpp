/*
 * Builds the volume, microphone, miscellaneous and mode editors on SectionPage, each from its
 * section's control table. The miscellaneous editor keeps battery save mode's enabling in step
 * with the section after loads, delay edits and record additions or deletions. The mode editor
 * keeps factory clone mode tied to clone mode.
 */
#include "settings/pages/RadioWideViews.h"

namespace mq::pages {

namespace L = ui::layout;
using namespace TextId;

namespace {

// Control ids in table order.
template <size_t N>
std::vector<int> idsOf(const std::array<ControlField, N>& controls) {
    std::vector<int> ids;
    for (const auto& c : controls)
        ids.push_back(c.control);
    return ids;
}

}  // namespace

CViewVolume::CViewVolume(VolumeData& volume)
    : SectionPage({"CViewVolume", VolumeTitle, CommandId::Volume, false}, volume,
                  VolumeData::kControls) {
    // Only the alert tone and alarm lists stay visible; the hidden ones are still loaded and
    // stored.
    for (int id : idsOf(VolumeData::kControls))
        if (id != AlertToneVolumes && id != AlarmVolumes)
            hide(id);
    form().setLayout(pageOf(idsOf(VolumeData::kControls)));
}

CViewMicphone::CViewMicphone(MicrophoneData& microphone)
    : SectionPage({"CViewMicphone", MicrophoneTitle, CommandId::Microphone, true}, microphone,
                  MicrophoneData::kControls) {
    form().setLayout(pageOf(idsOf(MicrophoneData::kControls)));
}

CViewMis::CViewMis(MiscData& misc)
    : SectionPage({"CViewMis", MiscTitle, CommandId::Miscellaneous, true}, misc,
                  MiscData::kControls),
      misc_(misc) {
    // groupOf skips any id that is not in MiscData::kControls.
    form().setLayout(pageOf({SquelchLevels, CtcssTailRevertOptions, BatterySaveDelays,
                             BatterySaveModes, PowerLed, ScanLed, ChannelPlay, ChannelChangeBeep}));
}

void CViewMis::setUp() {
    // The base fills every list first; the battery save mode list is then replaced with MiscData's
    // own choices.
    SectionPage::setUp();
    form().setItems(BatterySaveModes, MiscData::batterySaveModeChoices());
    hide(ChannelPlay);
    if (!MiscData::showsChannelChangeBeep())
        hide(ChannelChangeBeep);
}

void CViewMis::afterLoad() {
    // enable also honours the language file, so a true result can still leave the list disabled.
    enable(BatterySaveModes, misc_.batterySaveModeEnabled());
}

void CViewMis::edited(int id, ui::FormEvent event) {
    SectionPage::edited(id, event);
    // A new delay may change whether a mode can be chosen, so the enabling is checked again.
    if (id == BatterySaveDelays)
        afterLoad();
}

void CViewMis::imageChanged(const ImageChange& change) {
    // Ignores its own announcements and every kind other than Added or Deleted.
    if (change.sender == this ||
        (change.kind != ChangeKind::Added && change.kind != ChangeKind::Deleted))
        return;
    // Stores the form before rechecking, so afterLoad reads the section as currently shown.
    commit();
    afterLoad();
}

CViewMode::CViewMode(ModeData& mode)
    : SectionPage({"CViewMode", ModeTitle, CommandId::Mode, true}, mode, ModeData::kControls) {
    hide(DestinationMode);
    form().setLayout(
        pageOf({PanelTestMode, CloneMode, FactoryCloneMode, SoftwareUpdateMode, DestinationMode}));
}

void CViewMode::coupleCloneModes() {
    const bool clone = form()[CloneMode].checked;
    // Setting the check directly does not pass through edited; the value is stored by the next
    // store or commit.
    if (!clone)
        form().setChecked(FactoryCloneMode, false);
    enable(FactoryCloneMode, clone);
}

void CViewMode::afterLoad() {
    coupleCloneModes();
}

void CViewMode::edited(int id, ui::FormEvent event) {
    // Coupling runs before the base store, so a cleared factory clone flag goes out in the same
    // commit as clone mode.
    if (id == CloneMode)
        coupleCloneModes();
    SectionPage::edited(id, event);
}

}  // namespace mq::pages
