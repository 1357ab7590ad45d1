#pragma once
// The identity of the current document: which radio type, model and frequency range the
// image belongs to. Codeplug file headers and radios' identification both fill it.

#include <string>

namespace mq {

// The version text this program gives a new document's identity, writes into codeplug files
// and expects a radio to report.
inline constexpr const char* kIdentityVersion = "5.01.01.001";

struct RadioIdentity {
    std::string radioType;  // "MQ-370", "MQ-470" or "MQ-490" (model texts 510, 300, 310)
    std::string modelName;  // up to 12 characters as the radio reports it
    std::string rangeText;  // "%d-%d" in whole MHz
    std::string firmware;   // up to 15 characters in files
    int signalCode = 0;     // index into text list 1076
    int comPort = 1;        // where the radio was last found

    // Limits parsed from the range text with "%d-%d", 16 bits each; 0 when unparsable.
    int lowerLimit() const;
    int upperLimit() const;

    bool operator==(const RadioIdentity&) const = default;
};

// "%d-%d"
std::string formatRange(int lower, int upper);
// Parses "%d-%d" like sscanf: a missing or unparsable limit is 0. Keeps 16 bits of each.
void parseRange(const std::string& text, int& lower, int& upper);

}  // namespace mq
