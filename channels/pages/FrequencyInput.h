#pragma once
// How the channel editors turn typed or chosen frequencies into BCD words: the page's edit
// (clamped into the model's range with a message), the grid's in-place editor (clamped
// silently and put on a 2.5 kHz raster) and the channel plans of the fixed-band models.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channels/ChannelCodes.h"

namespace mq::pages {

// The model's range in 10 Hz units.
struct FrequencyLimits {
    uint32_t lower = 0;
    uint32_t upper = BcdFrequency::kMaxUnits;
};
// The current model's range (lower and upper limit in whole MHz).
FrequencyLimits currentLimits();

struct FrequencyValue {
    uint32_t bcd = BcdFrequency::kNone;
    uint8_t step = StepCode::kNone;
    std::string text;      // what the control shows: "%.5f", empty for none
    bool clamped = false;  // the typed value lay outside the range
};

// A typed MHz text: only a blank text is none; otherwise its leading number ("." and other
// unreadable texts read as 0, 1000 MHz and more as the largest value) rounded to 10 Hz,
// clamped into the limits when `limits` is given (clamped tells so), then put on the
// channel grid by the step rule, which may round it down.
FrequencyValue frequencyFromText(std::string_view text, const FrequencyLimits* limits,
                                 bool narrowGrid);
// A stored word as the controls show it (step rule applied; none gives an empty text).
FrequencyValue frequencyFromWord(uint32_t bcd, bool narrowGrid);

// The grid's in-place frequency editor when it finishes: blank stays empty; otherwise the
// value (read as frequencyFromText reads it) is clamped into the limits without a word and, unless
// it lies on a 12.5, 10, 6.25 or 5 kHz grid, rounded down to a multiple of 2.5 kHz. Returns the
// text the cell shows.
std::string gridFrequencyText(std::string_view typed, const FrequencyLimits& limits);

// The channel plan of a fixed-band model (lower limit 433, 446 or 448 MHz) in 10 Hz units;
// empty for other ranges.
std::vector<uint32_t> fixedBandPlan(int lowerMHz);
bool isFixedBandLower(int lowerMHz);

}  // namespace mq::pages
