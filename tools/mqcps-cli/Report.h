#pragma once
// A decoded codeplug as a tree of labelled values, printed as readable text or as JSON.
// Keys are stable identifiers for scripts (the field names of the record layouts); labels
// are the language file's texts for people.

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mq::cli {

struct ReportValue {
    std::string key;
    std::string label;
    std::string text;
};

struct ReportGroup {
    // A single record, a list printed as a table, or a list printed record by record.
    enum class Layout { Record, Table, Records };

    std::string key;
    std::string title;
    Layout layout = Layout::Record;
    std::vector<ReportValue> values;  // a single record
    std::vector<ReportGroup> rows;    // a list of records

    ReportValue& add(std::string key, std::string label, std::string text) {
        values.push_back({std::move(key), std::move(label), std::move(text)});
        return values.back();
    }
};

// "txTimeout" -> "Tx timeout": a readable label for a field the language file does not name.
std::string labelFromKey(const std::string& key);

void printText(std::ostream& out, const std::vector<ReportGroup>& report);
void printJson(std::ostream& out, const std::vector<ReportGroup>& report);
// A JSON document laid out as printJson lays out a report; strings are written by jsonString
// (TextEscape.h), so bytes of the file's texts that are not UTF-8 come out as \u00XX.
void printJson(std::ostream& out, const nlohmann::ordered_json& document);

}  // namespace mq::cli
