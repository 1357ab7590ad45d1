#pragma once
// Building blocks of the value description: values bound through a record's control table
// and the values of each record kind. Internal to the exchange library.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ControlFields.h"
#include "exchange/Values.h"

namespace mq {
class RadioImage;
class Channel;
class ChannelBook;
class ScanList;
class Personality;
class DTMFSystemData;
class EmergencyData;
}  // namespace mq

namespace mq::exchange {

// A value bound through one control: displayText to show, and for storing the control's
// rules with what the editors would refuse refused here (a text that is no entry of a list,
// a text longer than its field, an unreadable check or frequency). Shown controls are
// read-only.
Value controlValue(std::span<uint8_t> record, const ControlField& control);
// The values of a control table, in its order (controls without a field name skipped).
void addControlValues(std::vector<Value>& values, std::span<uint8_t> record,
                      std::span<const ControlField> controls);

// A check box's text: "on"/"off", the language file's texts, "1"/"0", "yes"/"no"
// (case ignored); nullopt for anything else.
std::optional<bool> checkState(std::string_view text);
std::string onOff(bool on);
// "not one of: a, b, c" for a refused list text.
std::string notAnEntry(const std::vector<std::string>& entries);
// A read-only value.
Value shownValue(std::string key, std::function<std::string()> get);

std::vector<Value> channelValues(Channel& channel, ChannelBook& book);
std::vector<Value> personalityValues(Personality& personality);
std::vector<Value> scanListValues(ScanList& list, ChannelBook& book);
std::vector<Value> dtmfValues(DTMFSystemData& system, int number);
std::vector<Value> emergencyValues(EmergencyData& emergency);
std::vector<Value> identityValues();
// Test channel or alignment point k (0-based) of the test frequencies.
std::vector<Value> testFrequencyValues(RadioImage& image, size_t rxText, size_t txText, size_t k);

}  // namespace mq::exchange
