#pragma once
// Comma-separated values as spreadsheets write them (RFC 4180): fields separated by commas,
// records by CRLF or LF (a lone CR too), fields in double quotes may hold commas, line breaks
// and doubled quotes. A byte-order mark before the first field and blank lines are skipped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::exchange {

struct CsvRecord {
    size_t line = 0;  // 1-based line the record starts on
    std::vector<std::string> fields;
};

struct CsvError {
    size_t line = 0;
    std::string message;
};

// The records of a text; nullopt with the line of the fault for a quoted field that is never
// closed or a closing quote followed by anything but a comma or a line break.
std::optional<std::vector<CsvRecord>> readCsv(std::string_view text, CsvError* error = nullptr);

// A field as written: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);
// Fields joined by commas and ended by CRLF.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace mq::exchange
