/*
 * Builds the VOX section: layout defaults first, then the current radio type's VOX gain overrides
 * the gain level.
 */
#include "settings/VoxData.h"

#include "settings/RadioTypeTraits.h"

namespace mq {

static_assert(validLayout(VoxData::kLayout, VoxData::kSize));

VoxData::VoxData() : Section(kAddress, kSize) {
    VoxData::setDefaults();
}

void VoxData::setDefaults() {
    applyDefaults(bytes(), kLayout);
    setField(bytes(), kGainLevel, currentRadioWideTraits().voxGain);
}

}  // namespace mq
