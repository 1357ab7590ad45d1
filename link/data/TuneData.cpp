/*
 * Constructs the section at kAddress and kSize, then applies only Section's defaults.
 */
#include "link/data/TuneData.h"

namespace mq {

TuneData::TuneData() : Section(kAddress, kSize) { TuneData::setDefaults(); }

void TuneData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
