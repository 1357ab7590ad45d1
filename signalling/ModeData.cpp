/*
 * Constructs the mode section and resets it to the plain Section defaults.
 */
#include "signalling/ModeData.h"

namespace mq {

ModeData::ModeData() : Section(kAddress, kSize) { ModeData::setDefaults(); }

void ModeData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
