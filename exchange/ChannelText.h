#pragma once
// A channel's frequencies and tones as texts, and typed texts read by the channel editors'
// rules: a frequency is clamped into the model's range and put on the radio type's channel
// grid (saying so when either changed it); a tone is a type of the tone-type list and a
// value of its table ("CTCSS 67.0", "CDCSS 023", "None").

#include <cstdint>
#include <string>
#include <string_view>

#include "channels/Channel.h"

namespace mq::exchange {

// "446.00625", or "-" for no frequency.
std::string frequencyText(uint32_t bcd);

struct FrequencyOfText {
    bool ok = false;
    uint32_t bcd = BcdFrequency::kNone;
    uint8_t step = StepCode::kNone;
    std::string message;  // refused: why; taken: how the rules changed it (empty: as given)
};
// Blank or "-" is no frequency; otherwise a number of MHz (nothing after it), rounded to
// 10 Hz, clamped into the current model's range and put on the current radio type's grid.
FrequencyOfText frequencyOfText(std::string_view text);
// The same from 10 Hz units.
FrequencyOfText frequencyOfUnits(uint32_t units);

// "CTCSS 67.0" / "CDCSS 023" / the type's text alone for no tone.
std::string toneText(const Channel& channel, Channel::Direction direction);

struct ToneOfText {
    bool ok = false;
    int typeCode = 0;  // code of the tone-type list
    int index = -1;    // 1-based table index; -1 for no tone
    std::string message;
};
// A tone text for a direction whose type list is `typeControl`.
ToneOfText toneOfText(std::string_view text, const ControlField& typeControl);

// Table indexes of a CTCSS tone in tenths of a hertz and of a DCS code (its octal digits
// read as decimal); ToneCode::kNotInTable when the table lacks it.
uint16_t ctcssIndexOf(unsigned tenths);
uint16_t dcsIndexOf(int code);

}  // namespace mq::exchange
