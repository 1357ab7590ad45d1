#pragma once
// Shared set-up of the channel tests: a temporary program directory and the radio type and
// range the defaults and clamping rules depend on.

#include <string>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "tests/support/Hex.h"
#include "tests/support/TempHome.h"

namespace mq::test {

inline void useModel(const std::string& type, const std::string& range) {
    identity().radioType = type;
    identity().rangeText = range;
    catalogue().loadRanges(type);
}

}  // namespace mq::test
