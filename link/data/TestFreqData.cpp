/*
 * Constructs the section at kAddress and kSize, then applies only Section's defaults.
 */
#include "link/data/TestFreqData.h"

namespace mq {

TestFreqData::TestFreqData() : Section(kAddress, kSize) { TestFreqData::setDefaults(); }

void TestFreqData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
