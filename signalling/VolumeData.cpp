/*
 * Constructs the volume section and resets it to the plain Section defaults.
 */
#include "signalling/VolumeData.h"

namespace mq {

VolumeData::VolumeData() : Section(kAddress, kSize) { VolumeData::setDefaults(); }

void VolumeData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
