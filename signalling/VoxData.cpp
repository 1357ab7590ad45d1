/*
 * Constructs the VOX section and resets it to the plain Section defaults.
 */
#include "signalling/VoxData.h"

namespace mq {

VoxData::VoxData() : Section(kAddress, kSize) { VoxData::setDefaults(); }

void VoxData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
