#pragma once
// Channel lists as CSV in the common 21-column layout of radio programming tools:
//   Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,
//   RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
// Frequencies in MHz with six decimals; Duplex "", "+", "-", "split" (Offset is then the
// transmit frequency) or "off" (receive only); Tone "" (none), "Tone" (transmit rToneFreq),
// "TSQL" (cToneFreq both ways), "DTCS" (DtcsCode both ways, DtcsPolarity NN/NR/RN/RR:
// transmit then receive, R inverted) or "Cross" (by CrossMode: Tone->Tone, Tone->DTCS,
// DTCS->Tone, ->Tone, ->DTCS, DTCS->, DTCS->DTCS, the receive code in RxDtcsCode); Mode FM
// (wide) or NFM (narrow spacing); Power the radio's level texts, or watts ("5.0W": the file's
// highest value is the highest level, its lowest the lowest).
//
// The radio keeps no channel names: export leaves Name empty, import ignores it.
//
//   std::string text = exchange::exportCsv(image);
//   auto plan = exchange::planCsvImport(image, text, {.renumber = false});
//   // show plan.rows (channel, changes) and plan.refused (line, reason), then
//   if (plan.refused.empty()) exchange::applyCsvPlan(image, plan);
//
// A plan checks every row against the radio's rules (range, channel grid, tone tables, the
// channel count) without changing the image; applying it stores the rows through the same
// values as set (Values.h). Channels the file does not name keep what they hold.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/Json.h"

namespace mq {
class RadioImage;
}

namespace mq::exchange {

std::string exportCsv(RadioImage& image);

struct CsvImportOptions {
    // The rows that are taken get channels 1, 2, ... in file order, whatever their Location.
    bool renumber = false;
};

struct CsvChange {
    std::string key;  // a channel key of Values.h: rxFrequency, txTone, power, ...
    std::string before, after;
    bool operator==(const CsvChange&) const = default;
};

struct CsvRow {
    size_t line = 0;
    int channel = 0;                 // 1-based
    bool newChannel = false;         // beyond the channels the codeplug has: added with defaults
    std::vector<CsvChange> changes;  // every value the row sets; before == after: unchanged
};

struct CsvRefusal {
    size_t line = 0;  // 0: the file as a whole
    std::string reason;
    bool operator==(const CsvRefusal&) const = default;
};

struct CsvPlan {
    std::vector<CsvRow> rows;
    std::vector<CsvRefusal> refused;
    std::vector<std::string> notes;  // said once for the file ("names are not stored")
};

CsvPlan planCsvImport(RadioImage& image, std::string_view text, const CsvImportOptions& options);
// Stores the plan's rows (refused rows are not in it), adding channels as needed. Errors
// only when the image changed since the plan was made.
ApplyReport applyCsvPlan(RadioImage& image, const CsvPlan& plan);

}  // namespace mq::exchange
