#pragma once
// The CSV layout's columns and the tone modes of a channel, shared by export and import.
// Internal to the exchange library.

#include <array>
#include <string>

#include "channels/ChannelCodes.h"
#include "core/ControlFields.h"

namespace mq::exchange::csv {

enum Column {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    kColumnCount
};

inline constexpr std::array<const char*, kColumnCount> kHeader{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// What a missing column holds.
inline constexpr std::array<const char*, kColumnCount> kDefaults{
    "",           "",   "",     "", "0.000000", "", "88.5", "88.5", "023", "NN", "023",
    "Tone->Tone", "FM", "5.00", "", "",         "", "",     "",     "",    ""};

// One direction's tone: the tone word's type (ToneCode::kType...) and its table value.
struct Side {
    unsigned type = ToneCode::kTypeNone;
    unsigned tenths = 0;  // CTCSS
    int code = 0;         // DCS, octal digits read as decimal
    bool operator==(const Side&) const = default;
};

}  // namespace mq::exchange::csv
