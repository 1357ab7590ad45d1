/*
 * Tests the model catalogue against a small Model.dat that the fixture writes. It covers loading a
 * radio type's frequency-range table, matching the current range text, fixed-band checks, mapping
 * model names to types, offering an unknown range to be added, decoding nine-byte range records
 * and checking a radio's type and version. Each test starts with type MQ-370, range text 400-470
 * and the MQ-370 table loaded, and later calls in a test see the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // MQ-370 declares three entries, MQ-470 has a Freq0 but no Number, and MQ-490 has a Number
        // but no FreqN keys. Each FreqN holds five comma-separated numbers with the attribute
        // last.
        home.write("Model.dat",
                   "[Setting]\nModelID=MQ-370,MQ-470\nMQ-370=A1,B2\nMQ-470=C3\n"
                   "[MQ-370]\nNumber=3\nFreq0=136, 174, 136, 174, 128\n"
                   "Freq1=400, 470, 400, 470, 1\nFreq2=446, 447, 446, 447, 3\n"
                   "[MQ-470]\nFreq0=136, 174, 136, 174, 129\n"
                   "[MQ-490]\nNumber=2\n");
        home.openSettings();
        identity() = {"MQ-370", "A1", "400-470", "", 0, 1};
        // With no argument this loads the three MQ-370 entries, the type set in the identity just
        // above.
        catalogue().loadRanges();
    }
    test::TempHome home;
};

TEST_F(Catalogue, RangeTableAndMissingEntries) {
    EXPECT_EQ(catalogue().ranges().size(), 3u);
    // The range text 400-470 matches Freq1 (400, 470, ..., 1), so the answer is its attribute 1.
    EXPECT_EQ(catalogue().rangeAttribute(), 1);
    catalogue().loadRanges("MQ-470");  // no Number: one entry
    ASSERT_EQ(catalogue().ranges().size(), 1u);
    EXPECT_EQ(catalogue().ranges()[0].attribute, 129);
    // Number is 2 but Freq0 is absent: a default entry 136-174 with attribute 128 takes its place,
    // and loading stops there, so the size is 1 and not 2.
    catalogue().loadRanges("MQ-490");  // Number 2 but no keys: the fallback, then stop
    ASSERT_EQ(catalogue().ranges().size(), 1u);
    EXPECT_EQ(catalogue().ranges()[0], (FrequencyRange{136, 174, 136, 0, 128}));
    // Only the fallback 136-174 entry is loaded now, so the same 400-470 text that gave 1 above
    // now gives 0.
    identity().rangeText = "400-470";
    EXPECT_EQ(catalogue().rangeAttribute(), 0);  // no entry matches
}

// Of the listed texts, 446-470, 433-434 and 448-450 count as fixed bands; 450-470 and an
// unparsable text do not.
TEST_F(Catalogue, FixedBandsAndModelTypes) {
    const std::pair<const char*, bool> cases[] = {
        {"446-470", true}, {"450-470", false}, {"433-434", true}, {"448-450", true}, {"x", false}};
    for (const auto& [range, fixed] : cases) {
        identity().rangeText = range;
        EXPECT_EQ(catalogue().isFixedBand(), fixed) << range;
    }
    EXPECT_EQ(catalogue().typeOfModel("B2"), "MQ-370");
    EXPECT_EQ(catalogue().typeOfModel("C3"), "MQ-470");
    // Model names are matched case-sensitively against the lists under [Setting]; a miss gives an
    // empty type.
    EXPECT_EQ(catalogue().typeOfModel("c3"), "");
}

TEST_F(Catalogue, OfferNewRangeAddsToModelDatWhenAccepted) {
    test::ScriptedPrompt prompt;
    FrequencyRange known{400, 470, 0, 0, 1};
    // 400-470 is already in the MQ-370 table, so the answer is Known and no prompt is shown.
    EXPECT_EQ(catalogue().offerNewRange(known, prompt), NewRangeResult::Known);
    EXPECT_TRUE(prompt.shown.empty());

    FrequencyRange fresh{130, 180, 0, 0, 5};
    prompt.answers = {Answer::No};
    EXPECT_EQ(catalogue().offerNewRange(fresh, prompt), NewRangeResult::Declined);
    // A declined offer is remembered in the settings as kAnswerNo.
    EXPECT_EQ(settings().lastNewRangeAnswer, kAnswerNo);
    EXPECT_EQ(prompt.shown.back().text,
              "Find a new Frequency Range: 130-180 MHz,do you want to add?");

    // The same offer made again is accepted. Number goes from 3 to 4, and the entry is written as
    // Freq3, the next index, with lower and upper repeated in place of the zero fields.
    EXPECT_EQ(catalogue().offerNewRange(fresh, prompt), NewRangeResult::Added);
    auto file = home.file("Model.dat");
    EXPECT_EQ(IniFile::readInt(file, "MQ-370", "Number", 0), 4);
    EXPECT_EQ(IniFile::readString(file, "MQ-370", "Freq3", ""), "130, 180, 130, 180, 5");
    EXPECT_TRUE(catalogue().isKnownRange(130, 180));
}

TEST_F(Catalogue, RangeRecordDecodingClampsEdges) {
    // Builds a nine-byte record: the attribute byte, then the lower and upper words, each least
    // significant byte first.
    auto record = [](uint8_t attr, uint32_t lo, uint32_t hi) {
        std::array<uint8_t, 9> r{attr};
        for (int i = 0; i < 4; ++i) {
            r[1 + i] = static_cast<uint8_t>(lo >> (8 * i));
            r[5 + i] = static_cast<uint8_t>(hi >> (8 * i));
        }
        return r;
    };
    // As the expected result shows, 0x40000000 decodes to 400 and 0x47000000 to 470.
    EXPECT_EQ(decodeRangeRecord(record(1, 0x40000000, 0x47000000)),
              (FrequencyRange{400, 470, 400, 470, 1}));
    // A lower edge under 136 is raised to 136.
    EXPECT_EQ(decodeRangeRecord(record(0, 0x13000000, 0x15000000)).lower, 136);  // 130-150
    // When the upper edge falls below the lower one, the lower edge is kept and the upper edge
    // becomes 174.
    auto reversed = decodeRangeRecord(record(0, 0x40000000, 0x10000000));        // 400-100
    EXPECT_EQ(reversed.lower, 400);
    EXPECT_EQ(reversed.upper, 174);
    // An all-0xFF record decodes to the full 136-174 span.
    auto erased = decodeRangeRecord(record(0xFF, 0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_EQ(erased.lower, 136);
    EXPECT_EQ(erased.upper, 174);
}

TEST_F(Catalogue, IdentityCheckRefusesTypeThenVersion) {
    test::ScriptedPrompt prompt;
    FrequencyRange range;
    // Same layout as the helper above: the lower word's top byte is 0x40, the upper word's is
    // 0x47, and the attribute is 1.
    std::array<uint8_t, 9> rec{1, 0, 0, 0, 0x40, 0, 0, 0, 0x47};
    // With the first flag set, MQ-470 is refused although the catalogue lists it; with the flag
    // clear, the unknown type XY-1 is refused.
    EXPECT_EQ(catalogue().checkRadioIdentity(true, "MQ-470", "5.01", 0, rec, range, prompt),
              IdentityCheck::WrongType);
    EXPECT_EQ(catalogue().checkRadioIdentity(false, "XY-1", "5.01", 0, rec, range, prompt),
              IdentityCheck::WrongType);
    // MQ-470 passes the type check here, so the refusal comes from the version. 6.00.01 shows
    // VersionRefused, while 5.02.01 with last argument 3 shows VersionNewer.
    EXPECT_EQ(catalogue().checkRadioIdentity(false, "MQ-470", "6.00.01", 1, rec, range, prompt),
              IdentityCheck::VersionRefused);
    EXPECT_EQ(catalogue().checkRadioIdentity(false, "MQ-470", "5.02.01", 3, rec, range, prompt),
              IdentityCheck::VersionRefused);
    EXPECT_EQ(prompt.ids(),
              (std::vector<int>{MessageId::RadioTypeRefused, MessageId::RadioTypeRefused,
                                MessageId::VersionRefused, MessageId::VersionNewer}));
    // The refusal text shows the version cut to 6.00, without its third part.
    EXPECT_NE(prompt.shown[2].text.find("6.00"), std::string::npos);
    EXPECT_EQ(prompt.shown[2].text.find("6.00."), std::string::npos);
    // On acceptance the record is decoded into range, giving 400-470 with attribute 1.
    EXPECT_EQ(catalogue().checkRadioIdentity(false, "MQ-470", "5.01.01", 0, rec, range, prompt),
              IdentityCheck::Accepted);
    EXPECT_EQ(range, (FrequencyRange{400, 470, 400, 470, 1}));
}

}  // namespace
}  // namespace mq
