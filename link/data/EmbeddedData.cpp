/*
 * Constructs the section at kAddress and kSize, then applies only Section's defaults.
 */
#include "link/data/EmbeddedData.h"

namespace mq {

EmbeddedData::EmbeddedData() : Section(kAddress, kSize) { EmbeddedData::setDefaults(); }

void EmbeddedData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
