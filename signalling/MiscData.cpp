/*
 * Constructs the miscellaneous settings section and resets it to the plain Section defaults.
 */
#include "signalling/MiscData.h"

namespace mq {

MiscData::MiscData() : Section(kAddress, kSize) { MiscData::setDefaults(); }

void MiscData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
