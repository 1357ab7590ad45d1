#include "signalling/EmergencyData.h"

namespace mq {

EmergencyData::EmergencyData(ChannelBook& book) : Section(kAddress, kSize), book_(book) {
    EmergencyData::setDefaults();
}

void EmergencyData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
