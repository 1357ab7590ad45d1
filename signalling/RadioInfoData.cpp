/*
 * Constructs the radio information section and resets it to the plain Section defaults.
 */
#include "signalling/RadioInfoData.h"

namespace mq {

RadioInfoData::RadioInfoData() : Section(kAddress, kSize) { RadioInfoData::setDefaults(); }

void RadioInfoData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
