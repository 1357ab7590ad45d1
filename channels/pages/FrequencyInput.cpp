/*
 * Turns typed MHz texts and stored BCD words into FrequencyValue results. The text is read into 10
 * Hz units and clamped when limits are given. StepCode::snapUnits then snaps it and yields the
 * step code and the shown text. The grid editor's path clamps silently and instead rounds down to
 * a 2.5 kHz raster.
 */
#include "channels/pages/FrequencyInput.h"

#include <algorithm>

#include "core/ModelCatalogue.h"
#include "core/NumberText.h"

namespace mq::pages {

FrequencyLimits currentLimits() {
    const auto& cat = catalogue();
    // Negative catalogue limits count as 0. Unless the lower is below the upper (for example both
    // 0), the full default range is returned.
    int lo = std::max(0, cat.lowerLimit()), hi = std::max(0, cat.upperLimit());
    FrequencyLimits l;
    if (lo < hi) {
        l.lower = std::min<uint32_t>(static_cast<uint32_t>(lo) * BcdFrequency::kUnitsPerMHz,
                                     BcdFrequency::kMaxUnits);
        l.upper = std::min<uint32_t>(static_cast<uint32_t>(hi) * BcdFrequency::kUnitsPerMHz,
                                     BcdFrequency::kMaxUnits);
    }
    return l;
}

namespace {

FrequencyValue onGrid(uint32_t units, bool narrowGrid) {
    auto g = StepCode::snapUnits(units, narrowGrid);
    FrequencyValue v;
    v.bcd = BcdFrequency::fromUnits(g.units);
    v.step = g.code;
    v.text = BcdFrequency::unitsText(g.units);
    return v;
}

}  // namespace

FrequencyValue frequencyFromText(std::string_view text, const FrequencyLimits* limits,
                                 bool narrowGrid) {
    auto units = typedMhzUnits(text);
    if (!units)
        return {};
    bool clamped = false;
    if (limits) {
        if (*units < limits->lower) {
            units = limits->lower;
            clamped = true;
        } else if (*units > limits->upper) {
            units = limits->upper;
            clamped = true;
        }
    }
    // Snapping runs after clamping, so it may still round the clamped value down.
    auto v = onGrid(*units, narrowGrid);
    v.clamped = clamped;
    return v;
}

FrequencyValue frequencyFromWord(uint32_t bcd, bool narrowGrid) {
    auto units = BcdFrequency::toUnits(bcd);
    // kNone, or a word that toUnits cannot read, gives the empty value: no BCD, no step and an
    // empty text.
    if (bcd == BcdFrequency::kNone || !units)
        return {};
    return onGrid(*units, narrowGrid);
}

std::string gridFrequencyText(std::string_view typed, const FrequencyLimits& limits) {
    auto units = typedMhzUnits(typed);
    if (!units)
        return {};
    uint32_t u = std::clamp(*units, limits.lower, limits.upper);
    // Example: 446.00630 MHz is 44600630 units, which is a multiple of none of 1250, 1000, 625 or
    // 500. Its remainder 130 by 250 is removed, giving 44600500.
    if (u % 1250 != 0 && u % 1000 != 0 && u % 625 != 0 && u % 500 != 0)
        u -= u % 250;
    return BcdFrequency::unitsText(u);
}

bool isFixedBandLower(int lowerMHz) {
    return lowerMHz == 433 || lowerMHz == 446 || lowerMHz == 448;
}

std::vector<uint32_t> fixedBandPlan(int lowerMHz) {
    std::vector<uint32_t> plan;
    // Appends count values: first, first + step, and so on. 448 gets two runs, 25 channels in all,
    // and the first run ends at 44892500.
    auto run = [&](uint32_t first, uint32_t step, uint32_t count) {
        for (uint32_t k = 0; k < count; ++k)
            plan.push_back(first + k * step);
    };
    switch (lowerMHz) {
        case 446:
            run(44600625, 1250, 8);
            break;  // 12.5 kHz apart
        case 433:
            run(43307500, 2500, 69);
            break;  // 25 kHz apart
        case 448:
            run(44875000, 1250, 15);
            run(44915000, 1250, 10);
            break;
        default:
            break;
    }
    return plan;
}

}  // namespace mq::pages
