/*
 * Reads and writes comma-separated text. readCsv runs a Reader that skips a UTF-8 byte-order mark
 * and then reads one record at a time from a cursor. The Reader counts lines so that each record
 * and each error names the line it starts on. A line break inside a quoted field is kept as '\n'.
 * csvField and csvLine write the other way, quoting only where needed and ending every line with
 * CRLF.
 */
#include "exchange/Csv.h"

#include "core/Format.h"

namespace mq::exchange {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {
        if (s_.starts_with("\xEF\xBB\xBF"))
            s_.remove_prefix(3);
    }

    std::optional<std::vector<CsvRecord>> read(CsvError* error) {
        std::vector<CsvRecord> records;
        // The first bad field stops reading; no partial list is returned, and the error is copied
        // out only when a pointer was given.
        while (at_ < s_.size()) {
            CsvRecord r{line_, {}};
            if (!readRecord(r.fields)) {
                if (error)
                    *error = error_;
                return std::nullopt;
            }
            // A blank line reads as one empty unquoted field and is dropped. A line holding only
            // "" is kept as one empty field.
            if (!(r.fields.size() == 1 && r.fields[0].empty() && !quotedOnly_))
                records.push_back(std::move(r));
        }
        return records;
    }

private:
    // Consumes a line break at the cursor; false when there is none.
    bool lineBreak() {
        if (at_ >= s_.size() || (s_[at_] != '\r' && s_[at_] != '\n'))
            return false;
        // CR followed by LF counts as a single break and one line.
        if (s_[at_] == '\r' && at_ + 1 < s_.size() && s_[at_ + 1] == '\n')
            ++at_;
        ++at_;
        ++line_;
        return true;
    }

    bool readRecord(std::vector<std::string>& fields) {
        // Reset for each record, since it marks whether any field in it was quoted.
        quotedOnly_ = false;
        for (;;) {
            std::string field;
            if (at_ < s_.size() && s_[at_] == '"') {
                if (!readQuoted(field))
                    return false;
                quotedOnly_ = true;
            } else {
                while (at_ < s_.size() && s_[at_] != ',' && s_[at_] != '\r' && s_[at_] != '\n')
                    field += s_[at_++];
            }
            fields.push_back(std::move(field));
            // The end of the text also ends a record, so a last line without a break is still
            // read. "a," at the very end gives two fields, the second empty.
            if (at_ >= s_.size() || lineBreak())
                return true;
            ++at_;  // the comma
        }
    }

    bool readQuoted(std::string& field) {
        // The opening quote's line is kept so an unclosed-quote error points where the field
        // began.
        const size_t start = line_;
        ++at_;
        for (;;) {
            if (at_ >= s_.size()) {
                error_ = {start, "a quoted field is not closed"};
                return false;
            }
            char c = s_[at_];
            // A doubled quote inside quotes is one literal quote.
            if (c == '"' && at_ + 1 < s_.size() && s_[at_ + 1] == '"') {
                field += '"';
                at_ += 2;
            } else if (c == '"') {
                ++at_;
                break;
            } else if (lineBreak()) {
                field += '\n';
            } else {
                field += c;
                ++at_;
            }
        }
        // After the closing quote, only a comma, a line break or the end of the text may follow,
        // so "a"b is refused.
        if (at_ < s_.size() && s_[at_] != ',' && s_[at_] != '\r' && s_[at_] != '\n') {
            error_ = {line_, "text after a closing quote"};
            return false;
        }
        return true;
    }

    std::string_view s_;
    size_t at_ = 0;
    size_t line_ = 1;
    bool quotedOnly_ = false;
    CsvError error_;
};

}  // namespace

std::optional<std::vector<CsvRecord>> readCsv(std::string_view text, CsvError* error) {
    return Reader(text).read(error);
}

std::string csvField(std::string_view text) {
    // Text without a comma, quote, CR or LF is written as is, leading or trailing spaces included.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i)
        out += concat({i ? "," : "", csvField(fields[i])});
    return out + "\r\n";
}

}  // namespace mq::exchange
