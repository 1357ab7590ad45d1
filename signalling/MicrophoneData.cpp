/*
 * Constructs the microphone section and resets it to the plain Section defaults.
 */
#include "signalling/MicrophoneData.h"

namespace mq {

MicrophoneData::MicrophoneData() : Section(kAddress, kSize) { MicrophoneData::setDefaults(); }

void MicrophoneData::setDefaults() { Section::setDefaults(); }

}  // namespace mq
