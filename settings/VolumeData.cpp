/*
 * Builds the volume section at its fixed address and fills it from the layout's field defaults.
 */
#include "settings/VolumeData.h"

namespace mq {

static_assert(validLayout(VolumeData::kLayout, VolumeData::kSize));

VolumeData::VolumeData() : Section(kAddress, kSize) {
    VolumeData::setDefaults();
}

void VolumeData::setDefaults() {
    applyDefaults(bytes(), kLayout);
}

}  // namespace mq
