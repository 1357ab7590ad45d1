/*
 * Checks the JSON exchange. toJson dumps a codeplug, parseJson reads text into a document, and
 * applyJson writes a document onto an image, returning an ApplyReport of errors and notes keyed by
 * path. Dumping a codeplug and applying the dump must reproduce the packed image bytes exactly for
 * each listed type and range, both with defaults and after edits. applyJson keeps going past
 * errors, applies what it can, and takes numbers as well as strings for values. parseJson refuses
 * text that is not valid JSON or not UTF-8 and gives a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/Json.h"
#include "exchange/Values.h"
#include "tests/exchange/ExchangeFixture.h"

namespace mq::exchange {
namespace {

using Json = nlohmann::ordered_json;

// Three radio types; MQ-370 appears in two ranges.
const test::RadioKind kKinds[] = {{"MQ-370", "MQ-370V", "400-470"},
                                  {"MQ-370", "MQ-370V", "446-447"},
                                  {"MQ-470", "MQ-470V", "136-174"},
                                  {"MQ-490", "MQ-490V", "400-470"}};

// Edits of every record kind, the lists' sizes included.
void edit(RadioImage& img) {
    // Sizes come first: personality 2 and scan list 2, which the edits name, exist only once those
    // lists have grown to 2.
    ASSERT_TRUE(resizeList(img, "personalities", 2).ok());
    ASSERT_TRUE(resizeList(img, "scanLists", 2).ok());
    ASSERT_TRUE(resizeList(img, "channels", 6).ok());
    const char* edits[][2] = {
        {"channels.2.txFrequency", "-"},        {"channels.3.rxTone", "CDCSS 114"},
        {"channels.3.txTone", "None"},          {"channels.4.power", "Low"},
        {"channels.5.personality", "2"},        {"channels.6.scramble", "on"},
        {"personalities.2.txTimeout", "30"},    {"scanLists.2.members", "6 5"},
        {"scanLists.2.entryCount", "2"},        {"dtmf.1.id", "9*1"},
        {"emergency.revertChannel", "4"},       {"emergency.alarmMode", "Audible"},
        {"keys.sideKey2Long", "Monitor"},       {"testChannels.1.txFrequency", "-"},
        {"alignmentPoints.2.rxFrequency", "1"}, {"miscellaneous.ctcssTailRevert", "Off"},
    };
    // ADD_FAILURE instead of an assertion, so every refused edit is reported rather than only the
    // first.
    for (const auto& e : edits) {
        auto r = set(img, e[0], e[1]);
        // Values a radio type does not offer are refused alike on both sides of the trip.
        if (!r.ok())
            ADD_FAILURE() << e[0] << "=" << e[1] << ": " << r.message;
    }
}

// The dump of a codeplug applied to a default codeplug of the same type and range gives the
// same image bytes, for defaults and for edited codeplugs.
TEST(JsonRoundTrip, GivesTheSameBytesForEachRadioType) {
    test::TempHome home;
    for (const auto& kind : kKinds) {
        for (bool edited : {false, true}) {
            RadioImage from, to;
            test::makeDefault(from, kind);
            if (edited)
                edit(from);
            auto doc = toJson(from);
            // The target is a fresh default of the same kind, so anything the document leaves out
            // already matches on both sides.
            test::makeDefault(to, kind);
            // The document goes through its text form, so the test covers parseJson as well as
            // applyJson.
            auto text = doc.dump();
            auto parsed = parseJson(text, nullptr);
            ASSERT_TRUE(parsed);
            auto report = applyJson(to, *parsed);
            for (const auto& e : report.errors)
                ADD_FAILURE() << kind.type << " " << kind.range << " " << e.path << ": "
                              << e.message;
            // packed blanks the programming date, because each pack stamps its own time.
            auto a = test::packed(from), b = test::packed(to);
            // Offset of the first differing byte. It equals the image size when every byte
            // matches; otherwise the message reports it.
            auto at = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
            EXPECT_EQ(at, std::ssize(a)) << kind.type << " " << kind.range
                                         << (edited ? " edited" : "") << ": first at " << at;
        }
    }
}

class JsonApply : public ::testing::Test {
protected:
    void SetUp() override { test::makeDefault(img, kKinds[0]); }
    ApplyReport apply(const std::string& text) {
        auto doc = parseJson(text, nullptr);
        EXPECT_TRUE(doc) << text;
        // When parsing fails, the expectation above has already recorded the failure, and an empty
        // report is returned.
        return doc ? applyJson(img, *doc) : ApplyReport{};
    }
    test::TempHome home;
    RadioImage img;
};

TEST_F(JsonApply, ErrorsCarryTheKeyPathAndEverythingElseIsApplied) {
    // Each bad value gives one error at its own key path, in the order the expected list shows
    // rather than the order of the text. The good values beside them, topKeyShort and channel 2's
    // power, are still applied.
    auto r = apply(R"({"keys": {"topKeyShort": "Monitor", "colour": "red"},
        "channels": {"2": {"rxTone": "CTCSS 1.0", "power": "Low"}, "30": {}},
        "emergency": {"id": ["1"]}, "identity": {"radioType": "MQ-490"},
        "dtmf": [{}, {}], "weather": {}, "vox": "loud"})");
    std::vector<std::string> paths;
    for (const auto& e : r.errors)
        paths.push_back(e.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"identity.radioType", "channels.2.rxTone", "channels.30",
                                        "dtmf", "emergency.id", "keys.colour", "vox", "weather"}));
    EXPECT_EQ(get(img, "keys.topKeyShort"), "Monitor");
    EXPECT_EQ(get(img, "channels.2.power"), "Low");
}

TEST_F(JsonApply, AnArrayIsTheWholeListAndNumbersAndNotesAreTaken) {
    // An array replaces the whole list, so two entries leave two channels. The number 401 is
    // accepted as is. "480" lies above the range and is stored as 470.00000, with a note at its
    // path, while the report stays ok.
    auto r = apply(R"({"channels": [{"rxFrequency": 401}, {"rxFrequency": "480"}],
                       "scanLists": [{"members": "1 2", "entryCount": "2"}]})");
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].path, "channels.2.rxFrequency");
    EXPECT_EQ(countOf(img, "channels"), 2u);
    EXPECT_EQ(get(img, "channels.1.rxFrequency"), "401.00000");
    EXPECT_EQ(get(img, "channels.2.rxFrequency"), "470.00000");
    EXPECT_TRUE(img.validateAll());
}

TEST_F(JsonApply, TextsThatAreNoJsonOrNoUtf8AreRefused) {
    // An unclosed object, a trailing comma, and a value the test treats as invalid UTF-8. Each
    // must be refused with a non-empty reason.
    for (std::string bad : {"{", "{\"keys\": \"\xC3\x28\"}", "[1,]"}) {
        std::string why;
        EXPECT_FALSE(parseJson(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
}  // namespace mq::exchange
