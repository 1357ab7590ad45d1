#pragma once
// Shared set-up of the channel tests: a temporary program directory and the radio type and
// range the defaults and clamping rules depend on.

#include <string>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "tests/support/TempHome.h"

namespace mq::test {

inline void useModel(const std::string& type, const std::string& range) {
    identity().radioType = type;
    identity().rangeText = range;
    language().setRadioType(type);
    catalogue().loadRanges(type);
}

// Hex dump of bytes, "25 06 60 44", for readable golden comparisons.
template <class Bytes>
std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (auto b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[(b >> 4) & 0xF];
        out += digits[b & 0xF];
    }
    return out;
}

}  // namespace mq::test
