/*
 * Six-byte microphone section whose constructor writes each layout field's own default, 4 for both
 * gains.
 */
#include "settings/MicrophoneData.h"

namespace mq {

static_assert(validLayout(MicrophoneData::kLayout, MicrophoneData::kSize));

MicrophoneData::MicrophoneData() : Section(kAddress, kSize) {
    MicrophoneData::setDefaults();
}

void MicrophoneData::setDefaults() {
    for (const auto& f : kLayout)
        setField(bytes(), f, static_cast<uint32_t>(f.def));
}

}  // namespace mq
