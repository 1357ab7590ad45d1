/*
 * Checks the scan-list and personality records below the editors: their default bytes, that each
 * default choice has display text in both languages, and validation of members and priority
 * channels into the invalid-entry log. It also covers renumbering of stored channel numbers when a
 * channel is deleted, unpacking both record kinds from a raw image, and personality controls that
 * write only their own bits. Every test runs against the MQ-370 with range 400-470 in a fresh
 * program directory. Records go through toFields, fromFields and writeMembers, and validation runs
 * through validateAll or through validate with a change kind.
 */
#include <gtest/gtest.h>

#include "core/InvalidEntryLog.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/channels/ChannelTestSupport.h"

namespace mq {
namespace {

namespace SR = ScanListRecord;
namespace PR = PersonalityRecord;

class ScanPersonalityTest : public ::testing::Test {
protected:
    // The suppression lets every key through and the log starts empty, so each test sees exactly
    // what validation reports.
    void SetUp() override {
        test::useModel("MQ-370", "400-470");
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
    }
    test::TempHome home;
};

TEST_F(ScanPersonalityTest, DefaultRecords) {
    ChannelBook book;
    // The default list's members, bytes 16 to 31, are channel numbers 1 to 16.
    EXPECT_EQ(test::hex(book.scanLists().create().bytes()),
              "FF FF FF FF 10 E6 C0 08 01 01 F8 01 03 0F FE FF "
              "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10");
    EXPECT_EQ(test::hex(book.personalities().create().bytes()), "FF 01 3C 00 00 00 C0 FF");
}

// Every default of a choice field is an entry of its list, in both languages.
TEST_F(ScanPersonalityTest, DefaultsAreEntriesOfTheirLists) {
    // The model is set again after each language switch, and 16 channels make every default member
    // name an existing channel.
    for (int languageIndex : {0, 1}) {
        home.openSettings(languageIndex);
        test::useModel("MQ-370", "400-470");
        ChannelBook book;
        for (int i = 0; i < 16; ++i)
            book.channels().create();
        auto& channel = book.channels()[0];
        auto& scan = book.scanLists().create();
        auto& personality = book.personalities().create();
        for (const auto& c : SR::kChoices)
            EXPECT_FALSE(displayText(scan.bytes(), c).empty())
                << "list " << c.control << " language " << languageIndex;
        // The entry count takes its label from a separate list, looked up by its stored number.
        EXPECT_FALSE(
            language()
                .listLabel(TextId::ScanEntryCounts, int(getField(scan.bytes(), SR::entryCount)))
                .empty());
        for (const auto& c : PR::kControls)
            EXPECT_FALSE(displayText(personality.bytes(), c).empty())
                << "list " << c.control << " language " << languageIndex;
        auto f = channel.toFields();
        for (const auto* text : {&f.spacingText, &f.powerText, &f.rxTypeText, &f.txTypeText})
            EXPECT_FALSE(text->empty()) << "language " << languageIndex;
        // The scan list stores the choices it shows.
        auto before = test::hex(scan.bytes());
        scan.fromFields(scan.toFields());
        scan.writeMembers(scan.toFields());
        EXPECT_EQ(test::hex(scan.bytes()), before);
    }
}

TEST_F(ScanPersonalityTest, MembersBeyondTheChannelsAreReported) {
    RadioImage img;
    img.personalities().create();
    for (int i = 0; i < 3; ++i)
        img.channels().create();
    auto& scan = img.scanLists().create();
    img.afterLoadAll();
    img.validateAll();
    // A log key minus the first member control's key, plus one, gives the member number.
    std::vector<int> reported;
    for (const auto& e : InvalidEntryLog::instance().entries())
        if (e.key >= scan.controlLogKey(SR::kFirstMemberControl) &&
            e.key < scan.controlLogKey(SR::kFirstMemberControl + 16))
            reported.push_back(int(e.key - scan.controlLogKey(SR::kFirstMemberControl)) + 1);
    // With three channels, members 4 to 16 name no channel, and the first entry logged is member
    // 4.
    EXPECT_EQ(reported, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    const auto& first = InvalidEntryLog::instance().entries().front();
    EXPECT_EQ(first.column1, "Member 4");
    EXPECT_EQ(first.column2, "Scan List - 1: Channel List");
    EXPECT_EQ(first.controlId, 3876);

    // Fewer members and a priority channel that is not valid.
    auto f = scan.toFields();
    f.entryCountText = std::to_string(3);
    *f.choice(3834) = "Fixed Channel";
    f.priority1Id = 0;
    scan.writeMembers(f);
    scan.fromFields(f);
    img.validateAll();
    ASSERT_EQ(InvalidEntryLog::instance().entries().size(), 1u);
    EXPECT_EQ(InvalidEntryLog::instance().entries()[0].key, scan.id() + 69371);
    EXPECT_EQ(InvalidEntryLog::instance().entries()[0].column1, "Priority Channel 1 No");

    // A channel that becomes empty is reported on the validity notice, and fine again
    // once it is set.
    f.priority1Id = img.channels()[1].id();
    // With priority channel 1 set to channel 2 the log is clear; marking that channel invalid is
    // reported on a ChannelValidity check and cleared once it is valid again.
    scan.fromFields(f);
    img.validateAll();
    EXPECT_TRUE(InvalidEntryLog::instance().isEmpty());
    img.channels()[1].setValid(false);
    scan.validate(ImageChange::ofKind(ChangeKind::ChannelValidity));
    EXPECT_TRUE(InvalidEntryLog::instance().contains(scan.controlLogKey(3836)));
    img.channels()[1].setValid(true);
    scan.validate(ImageChange::ofKind(ChangeKind::ChannelValidity));
    EXPECT_TRUE(InvalidEntryLog::instance().isEmpty());
    // After a full validation, withdraw leaves the log empty.
    scan.validate(ImageChange::ofKind(ChangeKind::Validation));
    scan.withdraw();
    EXPECT_TRUE(InvalidEntryLog::instance().isEmpty());
}

TEST_F(ScanPersonalityTest, DeletingAChannelRenumbersScanReferences) {
    RadioImage img;
    img.personalities().create();
    for (int i = 0; i < 3; ++i)
        img.channels().create();
    auto& scan = img.scanLists().create();
    img.afterLoadAll();
    int third = img.channels()[2].id();
    EXPECT_EQ(scan.memberIds()[2], third);
    // Member 4 resolves to id 0 because there is no channel 4.
    EXPECT_EQ(scan.memberIds()[3], 0);  // channel 4 does not exist

    // Removing channel 2 rewrites the stored numbers: its member becomes 255 and channel 3 becomes
    // 2, while member 3 keeps its id.
    ASSERT_TRUE(img.book().removeChannel(1));
    const uint8_t* members = scan.record() + SR::kMembersByte;
    EXPECT_EQ(members[0], 1);
    EXPECT_EQ(members[1], 255);  // the deleted channel
    EXPECT_EQ(members[2], 2);    // the former channel 3
    EXPECT_EQ(scan.record()[8], 1);
    EXPECT_EQ(scan.memberIds()[2], third);
}

TEST_F(ScanPersonalityTest, ScanListsAndPersonalitiesInTheImage) {
    RadioImage img;
    // The erased image holds 8-byte personality records from 0x130 and 32-byte scan lists from
    // 0x210, so the 64 bytes of 0x03 make two lists; a personality whose byte 1 is erased counts
    // as absent.
    img.image().fill(0xFF);
    // Two personalities (the third record's byte 1 is erased), two scan lists.
    for (size_t i = 0; i < 3; ++i)
        std::fill_n(img.image().data() + 0x130 + 8 * i, 8, uint8_t(i));
    img.image()[0x130 + 16 + 1] = 0xFF;
    std::fill_n(img.image().data() + 0x210, 64, uint8_t{0x03});
    img.unpack();
    EXPECT_EQ(img.personalities().size(), 2u);
    EXPECT_EQ(img.personalities()[1].record()[0], 1);
    EXPECT_EQ(img.scanLists().size(), 2u);
    // Channels are erased: every scan reference resolves to none and is written as 255.
    EXPECT_EQ(img.scanLists()[0].designatedId(), 0);

    // Erasing the second list's entry count, byte 4 of the record at 0x230, drops that list on the
    // next unpack.
    img.image()[0x230 + 4] = 0xFF;
    img.unpack();
    EXPECT_EQ(img.scanLists().size(), 1u);
}

TEST_F(ScanPersonalityTest, PersonalityControlsKeepTheOtherPagesBits) {
    ChannelBook book;
    auto& p = book.personalities().create();
    // loadControls fills a text form from the record, and storeControls writes the texts back into
    // it.
    TextForm f;
    loadControls(p.bytes(), PR::kRxTxControls, f);
    EXPECT_EQ(f.text(2325), "60");
    EXPECT_EQ(f.text(2321), "Always");
    EXPECT_EQ(f.text(2327), "Off");
    p.record()[6] = 0x35;  // signalling 5 (no entry), reserved bits 01
    f.texts[2325] = "Off";
    f.texts[2321] = "Inhibit";
    storeControls(p.bytes(), PR::kRxTxControls, f);
    // Inhibit and Off write zeros into bytes 1 to 3, while byte 6 keeps its 0x35.
    EXPECT_EQ(test::hex(p.bytes()), "FF 00 00 00 00 00 35 FF");
    f.texts[2407] = "DTMF";
    storeControls(p.bytes(), PR::kSignallingControls, f);
    // DTMF replaces only the low four bits, turning 5 into 1, and the upper 3 stays.
    EXPECT_EQ(p.record()[6], 0x31);
    EXPECT_TRUE(Personality::hasSignallingPage("MQ-370"));
    EXPECT_FALSE(Personality::hasSignallingPage("MQ-470"));
}

}  // namespace
}  // namespace mq
