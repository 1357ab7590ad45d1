/*
 * Checks CSV channel import and export. planCsvImport reads text into a plan of rows, refusals
 * (line and reason) and notes without touching the image. applyCsvPlan then writes the rows into
 * channels, and exportCsv writes the image's channels out. The row helper builds lines of the
 * 21-column layout, and the fixture reads channels back as text through get. Cases cover each
 * Duplex and Tone or CrossMode form and each refusal reason. They also cover a byte-exact round
 * trip per radio type, spreadsheet quirks, older column orders, watt powers, renumbering into 16
 * channels and malformed files.
 */
#include <gtest/gtest.h>

#include <map>

#include "exchange/ChannelCsv.h"
#include "exchange/Csv.h"
#include "exchange/Values.h"
#include "tests/exchange/ExchangeFixture.h"

namespace mq::exchange {
namespace {

const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// A row of the 21-column layout: the given columns, the others as the other tool writes them.
std::string row(const std::map<std::string, std::string>& given) {
    // Columns that are neither in this map nor given come out empty, because cells[name] below
    // inserts an empty string.
    std::map<std::string, std::string> cells{{"Location", "1"},     {"Offset", "0.000000"},
                                             {"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},
                                             {"DtcsCode", "023"},   {"DtcsPolarity", "NN"},
                                             {"RxDtcsCode", "023"}, {"CrossMode", "Tone->Tone"},
                                             {"Mode", "FM"},        {"TStep", "5.00"},
                                             {"Power", "High"}};
    for (const auto& [k, v] : given)
        cells[k] = v;
    std::vector<std::string> fields;
    // The header is parsed with the same reader, so the row's cells follow the header's column
    // order.
    auto header = readCsv(kHeader);
    for (const auto& name : header->front().fields)
        fields.push_back(cells[name]);
    // The row has no line ending, so each text built with it holds only the header and this one
    // row.
    return csvLine(fields);
}

class ChannelCsv : public ::testing::Test {
protected:
    void SetUp() override { test::makeDefault(img, {"MQ-370", "MQ-370V", "400-470"}); }
    // Reads channel n (counting from 1) in the order rx, tx, rx tone, tx tone, power, matching
    // Case::channel.
    std::vector<std::string> channel(int n) {
        std::vector<std::string> v;
        for (const char* key : {"rxFrequency", "txFrequency", "rxTone", "txTone", "power"})
            v.push_back(*get(img, "channels." + std::to_string(n) + "." + key));
        return v;
    }
    test::TempHome home;
    RadioImage img;
};

// Rows of the other tool's layout: the channel each gives, or why it is refused.
TEST_F(ChannelCsv, RowsGiveTheirChannelOrAreRefusedWithTheReason) {
    using V = std::vector<std::string>;
    struct Case {
        std::map<std::string, std::string> cells;
        V channel;           // rx, tx, rx tone, tx tone, power
        std::string reason;  // a refused row: part of its reason
    };
    // Worked values. Duplex + or - adds or subtracts the offset (440 ± 5 gives 445 or 435), split
    // uses the offset as the transmit frequency, and off gives "-". Tone uses rToneFreq on
    // transmit only, and TSQL uses cToneFreq both ways. In DtcsPolarity, the first letter sets
    // transmit and the second receive: NR gives transmit 023 and receive Invert 023. In Cross, the
    // left side of CrossMode is transmit (rToneFreq or DtcsCode) and the right side receive
    // (cToneFreq or RxDtcsCode).
    const Case cases[] = {
        {{{"Frequency", "446.006250"}}, {"446.00625", "446.00625", "None", "None", "High"}, ""},
        {{{"Frequency", "440.000000"}, {"Duplex", "+"}, {"Offset", "5.000000"}},
         {"440.00000", "445.00000", "None", "None", "High"},
         ""},
        {{{"Frequency", "440.000000"}, {"Duplex", "-"}, {"Offset", "5.000000"}},
         {"440.00000", "435.00000", "None", "None", "High"},
         ""},
        {{{"Frequency", "440.000000"}, {"Duplex", "split"}, {"Offset", "460.012500"}},
         {"440.00000", "460.01250", "None", "None", "High"},
         ""},
        {{{"Frequency", "440.000000"}, {"Duplex", "off"}, {"Power", "low"}},
         {"440.00000", "-", "None", "None", "Low"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "Tone"}, {"rToneFreq", "100.0"}},
         {"440.00000", "440.00000", "None", "CTCSS 100.0", "High"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "TSQL"}, {"cToneFreq", "123.0"}},
         {"440.00000", "440.00000", "CTCSS 123.0", "CTCSS 123.0", "High"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "DTCS"}, {"DtcsCode", "023"}, {"DtcsPolarity", "NR"}},
         {"440.00000", "440.00000", "CDCSS Invert 023", "CDCSS 023", "High"},
         ""},
        {{{"Frequency", "440"},
          {"Tone", "Cross"},
          {"CrossMode", "Tone->DTCS"},
          {"RxDtcsCode", "047"}},
         {"440.00000", "440.00000", "CDCSS 047", "CTCSS 88.5", "High"},
         ""},
        {{{"Frequency", "440"},
          {"Tone", "Cross"},
          {"CrossMode", "Tone->Tone"},
          {"rToneFreq", "67.0"},
          {"cToneFreq", "71.9"}},
         {"440.00000", "440.00000", "CTCSS 71.9", "CTCSS 67.0", "High"},
         ""},
        {{{"Frequency", "440"},
          {"Tone", "Cross"},
          {"CrossMode", "DTCS->Tone"},
          {"DtcsPolarity", "RN"}},
         {"440.00000", "440.00000", "CTCSS 88.5", "CDCSS Invert 023", "High"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "Cross"}, {"CrossMode", "->Tone"}},
         {"440.00000", "440.00000", "CTCSS 88.5", "None", "High"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "Cross"}, {"CrossMode", "->DTCS"}, {"RxDtcsCode", "754"}},
         {"440.00000", "440.00000", "CDCSS 754", "None", "High"},
         ""},
        {{{"Frequency", "440"}, {"Tone", "Cross"}, {"CrossMode", "DTCS->"}},
         {"440.00000", "440.00000", "None", "CDCSS 023", "High"},
         ""},
        {{{"Frequency", "440"},
          {"Tone", "Cross"},
          {"CrossMode", "DTCS->DTCS"},
          {"DtcsCode", "025"},
          {"RxDtcsCode", "026"},
          {"DtcsPolarity", "RR"}},
         {"440.00000", "440.00000", "CDCSS Invert 026", "CDCSS Invert 025", "High"},
         ""},
        {{{"Frequency", "146.520000"}}, {}, "does not fit the radio"},
        {{{"Frequency", "446.003000"}}, {}, "rounded down to the channel grid"},
        {{{"Frequency", "440"}, {"Duplex", "+"}, {"Offset", "40"}}, {}, "clamped into 400-470"},
        {{{"Frequency", "440"}, {"Duplex", "-"}, {"Offset", "500"}}, {}, "more than the freq"},
        {{{"Frequency", "abc"}}, {}, "not a frequency"},
        {{{"Frequency", "440.000005"}}, {}, "10 Hz raster"},
        {{{"Frequency", "440"}, {"Duplex", "x"}}, {}, "Duplex x"},
        {{{"Frequency", "440"}, {"Tone", "TSQL"}, {"cToneFreq", "69.4"}}, {}, "CTCSS table"},
        {{{"Frequency", "440"}, {"Tone", "DTCS"}, {"DtcsCode", "999"}}, {}, "DCS table"},
        {{{"Frequency", "440"}, {"Tone", "DTCS"}, {"DtcsPolarity", "XN"}}, {}, "DtcsPolarity"},
        {{{"Frequency", "440"}, {"Tone", "Cross"}, {"CrossMode", "Tone->X"}}, {}, "CrossMode"},
        {{{"Frequency", "440"}, {"Tone", "DCS"}}, {}, "Tone DCS"},
        {{{"Frequency", "440"}, {"Mode", "AM"}}, {}, "FM only"},
        {{{"Frequency", "440"}, {"Power", "Max"}}, {}, "Power Max"},
        {{{"Frequency", "440"}, {"Location", "0"}}, {}, "channels 1-16"},
        {{{"Frequency", "440"}, {"Location", "17"}}, {}, "channels 1-16"},
    };
    for (const auto& c : cases) {
        std::string text = kHeader + row(c.cells);
        auto plan = planCsvImport(img, text, {});
        if (!c.reason.empty()) {
            ASSERT_EQ(plan.refused.size(), 1u) << text;
            // The remaining cases are refused for these reasons: a frequency outside 400-470, a
            // frequency off the channel grid or finer than 10 Hz, an offset that leaves the band
            // or is larger than the frequency, or an unknown Duplex, Tone, CrossMode or polarity.
            // Tones not in their tables, modes other than FM, unknown power names and locations
            // outside 1-16 are refused too.
            EXPECT_EQ(plan.refused[0].line, 2u);
            EXPECT_NE(plan.refused[0].reason.find(c.reason), std::string::npos)
                << plan.refused[0].reason;
            EXPECT_TRUE(plan.rows.empty());
            continue;
        }
        // The streamed message is evaluated only when the assertion fails, and then refused[0]
        // exists.
        ASSERT_TRUE(plan.refused.empty()) << text << plan.refused[0].reason;
        // Every accepted case uses the default Location 1, so each one overwrites channel 1 of the
        // same image.
        ASSERT_TRUE(applyCsvPlan(img, plan).ok());
        EXPECT_EQ(channel(1), c.channel) << text;
    }
}

// Export then import gives the same channels, for each radio type.
TEST(ChannelCsvRoundTrip, ExportThenImportGivesTheSameChannels) {
    test::TempHome home;
    const test::RadioKind kinds[] = {{"MQ-370", "MQ-370V", "400-470"},
                                     {"MQ-470", "MQ-470V", "136-174"},
                                     {"MQ-490", "MQ-490V", "400-470"}};
    for (const auto& kind : kinds) {
        RadioImage from, to;
        test::makeDefault(from, kind);
        const char* edits[][2] = {
            {"channels.1.txFrequency", "-"},     {"channels.2.rxTone", "CDCSS Invert 114"},
            {"channels.3.txTone", "None"},       {"channels.4.rxTone", "None"},
            {"channels.5.rxTone", "CDCSS 025"},  {"channels.5.txTone", "CTCSS 67.0"},
            {"channels.6.power", "Low"},         {"channels.7.txTone", "CDCSS 754"},
            {"channels.8.rxTone", "CDCSS 754"},  {"channels.8.txTone", "CDCSS Invert 754"},
            {"channels.9.txFrequency", "170.0"}, {"channels.10.rxFrequency", "137.0"},
        };
        for (const auto& e : edits)
            set(from, e[0], e[1]);  // frequencies outside a band are clamped into it
        test::makeDefault(to, kind);
        auto text = exportCsv(from);
        auto plan = planCsvImport(to, text, {});
        // As above, refused[0] is read only when the list is not empty.
        EXPECT_TRUE(plan.refused.empty()) << kind.type << ": " << plan.refused[0].reason;
        ASSERT_TRUE(applyCsvPlan(to, plan).ok());
        // Packed bytes are compared, so the import must rebuild every byte of the exported
        // channels, not just their shown values.
        EXPECT_EQ(test::packed(to), test::packed(from)) << kind.type << "\n" << text;
    }
}

// Spreadsheet output, older 17-column files with columns in another order, watts, names,
// a long list renumbered into the radio's 16 channels.
TEST_F(ChannelCsv, SpreadsheetQuirksOldLayoutsWattsAndRenumbering) {
    // The text starts with a UTF-8 byte order mark and quotes a header name. It has 17 columns
    // with Frequency first, a blank line, and a quoted name that holds a comma.
    std::string text =
        "\xEF\xBB\xBF\"Frequency\",Location,Name,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
        "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n"
        "\r\n"
        "\"440.000000\",3,\"Repeater, north\",+,5.000000,Tone,100.0,88.5,023,NN,FM,5.00,,,,,\r\n";
    auto plan = planCsvImport(img, text, {});
    ASSERT_TRUE(plan.refused.empty()) << plan.refused[0].reason;
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].line, 3u);
    EXPECT_EQ(plan.rows[0].channel, 3);
    EXPECT_EQ(plan.notes.size(), 2u);  // names and wide channels, once each
    ASSERT_TRUE(applyCsvPlan(img, plan).ok());
    // Duplex + with offset 5 gives 445, and Tone with rToneFreq 100.0 sets the transmit tone only.
    EXPECT_EQ(channel(3),
              (std::vector<std::string>{"440.00000", "445.00000", "None", "CTCSS 100.0", "High"}));

    std::string list = "Location,Frequency,Power\n";
    const char* watts[] = {"5.0W", "1.0W", "2.5W", "5.0W"};
    // Twenty rows with locations 100-119 and frequencies from 440.0 to 441.9 in 0.1 steps; k=15
    // builds "441.500000". Powers cycle 5.0W, 1.0W, 2.5W, 5.0W.
    for (int k = 0; k < 20; ++k)
        list += std::to_string(100 + k) + ",44" + std::to_string(k / 10) + "." +
                std::to_string(k % 10) + "00000," + watts[k % 4] + "\n";
    const auto before = test::packed(img);
    plan = planCsvImport(img, list, {});
    // Without renumbering, every location lies beyond channel 16.
    EXPECT_EQ(plan.refused.size(), 20u);  // locations beyond the radio's channels
    plan = planCsvImport(img, list, {.renumber = true});
    EXPECT_EQ(test::packed(img), before);  // a plan changes nothing
    ASSERT_EQ(plan.rows.size(), 16u);
    ASSERT_EQ(plan.refused.size(), 4u);
    EXPECT_EQ(plan.refused[0].line, 18u);
    ASSERT_TRUE(applyCsvPlan(img, plan).ok());
    EXPECT_EQ(channel(16)[0], "441.50000");
    std::vector<std::string> powers;
    for (int n = 1; n <= 4; ++n)
        powers.push_back(channel(n)[4]);
    // 5.0W is read as High, 1.0W as Low and 2.5W as Middle.
    EXPECT_EQ(powers, (std::vector<std::string>{"High", "Low", "Middle", "High"}));
}

TEST_F(ChannelCsv, FilesWithoutTheColumnsOrTwoRowsForAChannelAreRefused) {
    // These are refused as a whole file: no Location or Frequency column, empty text, and a quote
    // left open.
    EXPECT_EQ(planCsvImport(img, "Name,Comment\nx,y\n", {}).refused.size(), 1u);
    EXPECT_EQ(planCsvImport(img, "", {}).refused.size(), 1u);
    EXPECT_EQ(planCsvImport(img, "Location,Frequency\n1,\"440\n", {}).refused.size(), 1u);
    auto plan = planCsvImport(img, "Location,Frequency\n2,440\n2,441\n", {});
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0], (CsvRefusal{3, "channel 2 is already line 2's"}));
}

}  // namespace
}  // namespace mq::exchange
