#pragma once
// The radio-wide defaults and switches that differ between radio types. The narrow-grid
// types (model texts 300 and 310) share one row, the other type takes the other; the few
// rules for one type alone are named here too.

#include <cstdint>
#include <string>

namespace mq {

struct RadioWideTraits {
    uint8_t sideKey1Long;      // ButtonKeyData byte 3
    uint8_t voxGain;           // VoxData byte 0 bits 1-3
    uint8_t batterySaveDelay;  // MiscData byte 5
    uint8_t batterySaveMode;   // MiscData byte 6 bits 0-1
    uint8_t powerLed;          // MiscData byte 6 bit 4
    bool batterySaveModeTwo;   // battery save mode offers the entry at position 2
};

inline constexpr RadioWideTraits kNarrowGridTraits{0, 4, 6, 0, 0, false};
inline constexpr RadioWideTraits kWideGridTraits{75, 3, 2, 1, 1, true};

// The row of a radio type (the current one when empty is not wanted: pass identity()).
const RadioWideTraits& radioWideTraits(const std::string& radioType);
// The row of the current radio type.
const RadioWideTraits& currentRadioWideTraits();

// The radio type named by model text 310 (it alone has the channel change beep).
bool isType310(const std::string& radioType);
// The radio type named by model text 510.
bool isType510(const std::string& radioType);

}  // namespace mq
