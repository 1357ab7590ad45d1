// The items of the radio-wide sections: one ungrouped pair table each.

#include "core/TextIds.h"
#include "print/ItemBuilders.h"
#include "print/ItemText.h"

namespace mq::print {

// Each builder first opens its item under a title text, then adds one pair table. The table comes
// from pairsOf, given the section's record bytes, its control table and a braced list of ids.
void buildRadioInfo(const RadioImage& image, Report& report) {
    openItem(report, TextId::RadioInfoTitle);
    report.addPairTable(pairsOf(image.radioInfo().bytes(), RadioInfoData::kControls,
                                {TextId::RadioInfoModelLabel, TextId::RadioInfoRangeLabel,
                                 TextId::RadioInfoSerialLabel, TextId::RadioInfoSignallingLabel,
                                 TextId::RadioInfoFirmwareLabel, TextId::RadioInfoDateLabel}));
}

void buildKeys(const RadioImage& image, Report& report) {
    openItem(report, TextId::KeysTitle);
    // These six ids are bare numbers, where the other builders use TextId names; they go to
    // pairsOf in the same way.
    report.addPairTable(pairsOf(image.buttonKeys().bytes(), ButtonKeyData::kControls,
                                {6607, 6609, 6613, 6615, 6619, 6621}));
}

void buildMisc(const RadioImage& image, Report& report) {
    openItem(report, TextId::MiscTitle);
    auto pairs = pairsOf(image.misc().bytes(), MiscData::kControls,
                         {TextId::SquelchLevels - 1, TextId::CtcssTailRevertOptions - 1,
                          TextId::BatterySaveModes - 1, TextId::BatterySaveDelays - 1,
                          TextId::PowerLed, TextId::ScanLed});
    // The channel-change beep pair is added only when MiscData::showsChannelChangeBeep() is true,
    // and then after the six pairs above, so it becomes the table's last row.
    if (MiscData::showsChannelChangeBeep())
        pairs.push_back(
            pairOf(image.misc().bytes(), MiscData::kControls, TextId::ChannelChangeBeep));
    report.addPairTable(pairs);
}

void buildVolume(const RadioImage& image, Report& report) {
    openItem(report, TextId::VolumeTitle);
    // This list holds a single id, where the other sections pass several.
    report.addPairTable(
        pairsOf(image.volume().bytes(), VolumeData::kControls, {TextId::AlertToneVolumes - 1}));
}

void buildVox(const RadioImage& image, Report& report) {
    openItem(report, TextId::VoxTitle);
    report.addPairTable(pairsOf(image.vox().bytes(), VoxData::kControls,
                                {TextId::VoxGainLevels - 1, TextId::VoxDelays - 1}));
}

void buildMode(const RadioImage& image, Report& report) {
    openItem(report, TextId::ModeTitle);
    report.addPairTable(pairsOf(image.modes().bytes(), ModeData::kControls,
                                {TextId::PanelTestMode, TextId::CloneMode, TextId::FactoryCloneMode,
                                 TextId::SoftwareUpdateMode}));
}

}  // namespace mq::print
