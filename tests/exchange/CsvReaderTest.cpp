/*
 * Checks the CSV reader and writer against the forms spreadsheets produce: each kind of line
 * break, a leading byte-order mark, blank lines, quoted fields and quotes inside plain fields.
 * readCsv returns a result that tests true and dereferences to CsvRecord values, each holding its
 * fields and the line it starts on. On a fault it tests false and reports the line through a
 * CsvError. csvLine quotes only the fields that need it, and its output must read back to the same
 * fields.
 */
#include <gtest/gtest.h>

#include "exchange/Csv.h"

namespace mq::exchange {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps only each record's fields and drops its line number, so the cases can compare text alone.
Rows fieldsOf(const std::vector<CsvRecord>& records) {
    Rows rows;
    for (const auto& r : records)
        rows.push_back(r.fields);
    return rows;
}

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // Blank lines give no record, but a line holding only a quoted empty field is a record with
    // one empty field. A quoted CR LF comes back as a single LF. A quote in the middle of an
    // unquoted field stays as text.
    const Case cases[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF, no final break", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"lone CR", "a\r1\r", {{"a"}, {"1"}}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}}},
        {"blank lines", "\n\na\r\n\r\nb\n\n", {{"a"}, {"b"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"quoted comma and quote", "\"x,\"\"y\"\"\",z\n", {{"x,\"y\"", "z"}}},
        {"quoted line break", "\"one\r\ntwo\",3\n", {{"one\ntwo", "3"}}},
        {"quoted empty field is a record", "\"\"\n", {{""}}},
        {"quote inside a plain field", "a\"b,c\n", {{"a\"b", "c"}}},
    };
    for (const auto& c : cases) {
        auto records = readCsv(c.text);
        ASSERT_TRUE(records) << c.name;
        EXPECT_EQ(fieldsOf(*records), c.rows) << c.name;
    }
}

TEST(CsvReader, LinesOfRecordsAndFaults) {
    auto records = readCsv("h\n\n\"a\nb\"\nc\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[1].line, 3u);
    EXPECT_EQ((*records)[2].line, 5u);

    struct Case {
        std::string text;
        size_t line;
    };
    for (const Case& c : {Case{"a\n\"open\n", 2}, Case{"a\nb\n\"x\"y\n", 3}}) {
        CsvError error;
        EXPECT_FALSE(readCsv(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    // Quotes are doubled inside quoted fields, the empty last field stays bare, and the line ends
    // in CR LF.
    EXPECT_EQ(csvLine({"a", "b,c", "say \"hi\"", "two\nlines", ""}),
              "a,\"b,c\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
    auto back = readCsv(csvLine({"b,c", "say \"hi\"", "two\nlines"}));
    ASSERT_TRUE(back);
    EXPECT_EQ(fieldsOf(*back), (Rows{{"b,c", "say \"hi\"", "two\nlines"}}));
}

}  // namespace
}  // namespace mq::exchange
