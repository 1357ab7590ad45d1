/*
 * Renders the report groups as aligned plain text or as JSON. For text, Record groups print one
 * label and value per line, Table groups take their columns from the first row's labels, and
 * Records groups print each row under its own title. Alignment uses width(), which counts a three-
 * or four-byte UTF-8 character as two columns. For JSON, a Record group becomes an object and the
 * other layouts become arrays of row objects. A generic JSON tree is printed with the same
 * two-space indentation.
 */
#include "tools/mqcps-cli/Report.h"

#include "core/Format.h"
#include "tools/mqcps-cli/TextEscape.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace mq::cli {

namespace {

// Display width of UTF-8 text: one column a character, two for wide (CJK) characters.
size_t width(const std::string& s) {
    // The column count comes from each lead byte. A byte below 0x80 is one column, 0xC3 starts a
    // two-byte character of one column, and a three- or four-byte character is two columns.
    // Example: "日本" is 6 bytes and 4 columns.
    size_t w = 0;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += len >= 3 ? 2 : 1;
        i += len;
    }
    return w;
}

std::string pad(const std::string& s, size_t to) {
    auto w = width(s);
    // Text already at or past the target width is returned whole, never cut.
    return w >= to ? s : s + std::string(to - w, ' ');
}

// Labels are padded to the widest label in the group, so the values start in one column.
void printRecord(std::ostream& out, const ReportGroup& g, const std::string& indent = "  ") {
    size_t labelWidth = 0;
    for (const auto& v : g.values)
        labelWidth = std::max(labelWidth, width(v.label));
    for (const auto& v : g.values)
        out << indent << pad(v.label, labelWidth) << "  " << printable(v.text) << "\n";
}

void printRecords(std::ostream& out, const ReportGroup& g) {
    for (const auto& row : g.rows) {
        out << "  " << row.title << "\n";
        printRecord(out, row, "    ");
    }
}

// Each column is as wide as its label or its widest printable value. A row shorter than the header
// is padded with empty cells, and values past the header's columns are dropped. Every line starts
// with two spaces and loses its trailing spaces.
void printTable(std::ostream& out, const ReportGroup& g) {
    if (g.rows.empty())
        return;
    const auto& columns = g.rows.front().values;
    std::vector<size_t> widths;
    for (const auto& c : columns)
        widths.push_back(width(c.label));
    for (const auto& row : g.rows)
        for (size_t i = 0; i < row.values.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], width(printable(row.values[i].text)));
    auto line = [&](auto text) {
        std::string s = " ";
        for (size_t i = 0; i < widths.size(); ++i)
            s += concat({" ", pad(text(i), widths[i])});
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        out << s << "\n";
    };
    line([&](size_t i) { return columns[i].label; });
    for (const auto& row : g.rows)
        line([&](size_t i) {
            return i < row.values.size() ? printable(row.values[i].text) : std::string();
        });
}

// Both key and text are written as JSON strings. An empty list gives "{", a newline, the indent
// and "}".
void jsonObject(std::ostream& out, const std::vector<ReportValue>& values,
                const std::string& indent) {
    out << "{";
    for (size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << "\n"
            << indent << "  " << jsonString(values[i].key) << ": " << jsonString(values[i].text);
    out << "\n" << indent << "}";
}

// Strings go through jsonString, and other scalars through dump(). Objects and arrays recurse with
// two more spaces of indent, and an empty one prints as "{}" or "[]" with nothing inside.
void jsonTree(std::ostream& out, const nlohmann::ordered_json& j, const std::string& indent) {
    if (j.is_string()) {
        out << jsonString(j.get_ref<const std::string&>());
        return;
    }
    if (!j.is_object() && !j.is_array()) {
        out << j.dump();
        return;
    }
    const bool object = j.is_object();
    out << (object ? "{" : "[");
    bool first = true;
    for (const auto& [key, value] : j.items()) {
        out << (first ? "" : ",") << "\n" << indent << "  ";
        if (object)
            out << jsonString(key) << ": ";
        jsonTree(out, value, indent + "  ");
        first = false;
    }
    if (!first)
        out << "\n" << indent;
    out << (object ? "}" : "]");
}

}  // namespace

// Capitalises the first letter and starts a new lower-case word at each later capital. For
// example, "topKeyShort" becomes "Top key short". Only ASCII letters change.
std::string labelFromKey(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c >= 'A' && c <= 'Z' && !out.empty()) {
            out += ' ';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += out.empty() && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return out;
}

// Groups are separated by a blank line, and each group's title is printed before its layout.
void printText(std::ostream& out, const std::vector<ReportGroup>& report) {
    bool first = true;
    for (const auto& g : report) {
        if (!first)
            out << "\n";
        first = false;
        out << g.title << "\n";
        switch (g.layout) {
            case ReportGroup::Layout::Record:
                printRecord(out, g);
                break;
            case ReportGroup::Layout::Table:
                printTable(out, g);
                break;
            case ReportGroup::Layout::Records:
                printRecords(out, g);
                break;
        }
    }
}

// A Record group becomes one object. A Table or Records group becomes an array of row objects, and
// "[]" when it has no rows.
void printJson(std::ostream& out, const std::vector<ReportGroup>& report) {
    out << "{";
    for (size_t i = 0; i < report.size(); ++i) {
        const auto& g = report[i];
        out << (i ? "," : "") << "\n  " << jsonString(g.key) << ": ";
        if (g.layout == ReportGroup::Layout::Record) {
            jsonObject(out, g.values, "  ");
            continue;
        }
        out << "[";
        for (size_t r = 0; r < g.rows.size(); ++r) {
            out << (r ? "," : "") << "\n    ";
            jsonObject(out, g.rows[r].values, "    ");
        }
        out << (g.rows.empty() ? "]" : "\n  ]");
    }
    out << "\n}\n";
}

void printJson(std::ostream& out, const nlohmann::ordered_json& document) {
    jsonTree(out, document, "");
    out << "\n";
}

}  // namespace mq::cli
