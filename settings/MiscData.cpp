/*
 * Builds the miscellaneous section from its layout defaults, then overlays the current radio
 * type's battery save delay, battery save mode and power LED values. It also offers the
 * type-dependent battery save list and the channel change beep switch.
 */
#include "settings/MiscData.h"

#include "core/Settings.h"
#include "settings/RadioTypeTraits.h"

namespace mq {

static_assert(validLayout(MiscData::kLayout, MiscData::kSize));

MiscData::MiscData() : Section(kAddress, kSize) {
    MiscData::setDefaults();
}

void MiscData::setDefaults() {
    applyDefaults(bytes(), kLayout);
    const auto& traits = currentRadioWideTraits();
    setField(bytes(), kBatterySaveDelay, traits.batterySaveDelay);
    setField(bytes(), kBatterySaveMode, traits.batterySaveMode);
    setField(bytes(), kPowerLed, traits.powerLed);
}

std::vector<ListItem> MiscData::batterySaveModeChoices() {
    auto items = language().listItems(TextId::BatterySaveModes);
    // Position 2 is removed only when the type row forbids it and the list has more than two
    // entries, so a shorter list is left as it is.
    if (!currentRadioWideTraits().batterySaveModeTwo && items.size() > 2)
        items.erase(items.begin() + 2);
    return items;
}

bool MiscData::showsChannelChangeBeep() {
    return isType310(identity().radioType);
}

}  // namespace mq
