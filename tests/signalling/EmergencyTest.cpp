/*
 * Tests the 32-byte emergency record and where pack() puts it (0x250). Byte 1 holds a revert
 * channel number, which afterLoad resolves against the channel book to a channel ID and list
 * selection. Validation logs references to a deleted channel or DTMF system, and withdraw clears
 * those entries again. Other tests cover the ID text shown for each ID type, its normalisation,
 * and what store writes for each ID type text. The fixture builds four channels with index 1
 * invalid and one DTMF system, and attaches the system list so byte 3's system reference can
 * resolve.
 */
#include <gtest/gtest.h>

#include "core/InvalidEntryLog.h"
#include "image/RadioImage.h"
#include "signalling/EmergencyData.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hexText;

constexpr const char* kDefaultRecord =
    "0A 00 F8 E2 00 01 02 03 FF FF FF FF 04 0A 0A F8 0A 0A FE 0A FD 14 14 "
    "FF FF FF FF FF FF FF FF FF";

class Emergency : public ::testing::Test {
protected:
    // The entry log is a process-wide instance, so its suppression hook is replaced and its
    // entries cleared on both sides of every test.
    void SetUp() override {
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
        // Channels 1, 3 and 4 in use, channel 2 empty; one DTMF system.
        for (int i = 0; i < 4; ++i)
            book.channels().create();
        book.channels()[1].setValid(false);
        systems.create();
        emergency.attachDtmfSystems(&systems);
    }
    void TearDown() override {
        InvalidEntryLog::instance().clear();
        InvalidEntryLog::instance().setSuppression(nullptr);
    }
    // Collects the labels of revertChoices so the list can be compared as strings.
    std::vector<std::string> revertTexts() const {
        std::vector<std::string> texts;
        for (const auto& c : emergency.revertChoices())
            texts.push_back(c.text);
        return texts;
    }

    test::TempHome home;
    ChannelBook book;
    DTMFSystemList systems{[] { return std::make_unique<DTMFSystemData>(); }};
    // Declared after book because it is built from it; members are constructed in declaration
    // order.
    EmergencyData emergency{book};
};

TEST_F(Emergency, DefaultRecordPacksToItsBytes) {
    EXPECT_EQ(hexText(emergency.bytes()), kDefaultRecord);
    // A fresh image packs its own default emergency record, which must equal the fixture's default
    // at offset 0x250.
    RadioImage image;
    image.pack();
    EXPECT_EQ(hexText(std::span(image.image()).subspan(0x250, 32)), kDefaultRecord);
}

TEST_F(Emergency, RevertChannelResolvesByChannelNumber) {
    // The list holds a first entry plus only the valid channels, so the invalid channel 2 is
    // absent.
    EXPECT_EQ(revertTexts(), (std::vector<std::string>{"Selected Channel", "1", "3", "4"}));
    struct Case {
        uint8_t byte1;
        int channel;  // index of the referenced channel, -1: none
        int selection;
    };
    // Byte 1 is a channel number, not a list index. 0 selects the first entry with no channel, and
    // 3 finds the channel numbered 3 (index 2, list entry 2). The invalid channel 2, a number past
    // the book (9) and FF all fall back to selection 0 with no channel.
    const Case cases[] = {{0, -1, 0}, {3, 2, 2}, {4, 3, 3}, {2, -1, 0}, {9, -1, 0}, {0xFF, -1, 0}};
    for (const auto& c : cases) {
        emergency.record()[1] = c.byte1;
        // afterLoad is rerun for each case so the channel ID and selection are derived again from
        // the new byte 1.
        emergency.afterLoad();
        int expected = c.channel < 0 ? 0 : book.channels()[c.channel].id();
        EXPECT_EQ(emergency.revertChannelId(), expected) << int(c.byte1);
        EXPECT_EQ(emergency.revertSelection(), c.selection) << int(c.byte1);
    }
}

TEST_F(Emergency, StoringAChannelEntryWritesItsChannelNumber) {
    TextForm form;
    emergency.load(form);
    EXPECT_EQ(form.text(EmergencyData::kRevertControl), "Selected Channel");
    form.texts[EmergencyData::kRevertControl] = "3";  // the second entry, channel 3
    EXPECT_TRUE(emergency.store(form));
    // Storing the text "3" writes the channel number 3, not the list position 2.
    EXPECT_EQ(emergency.record()[1], 3);
    emergency.afterLoad();  // reading it back finds the same channel
    EXPECT_EQ(emergency.revertChannelId(), book.channels()[2].id());
}

TEST_F(Emergency, DeletedReferencesAreLoggedAndWithdrawn) {
    auto& log = InvalidEntryLog::instance();
    emergency.record()[1] = 3;
    emergency.record()[3] = 0xE3;  // ID type 3, signalling system 0
    emergency.afterLoad();
    EXPECT_EQ(emergency.signallingSystemId(), systems[0].id());

    // While both references are alive, a Validation pass logs nothing.
    emergency.validate(ImageChange::ofKind(ChangeKind::Validation));
    EXPECT_TRUE(log.isEmpty());

    // Removes channel 3 (index 2) and the only DTMF system, leaving both references dangling.
    book.channels().remove(2);
    systems.remove(0);
    emergency.validate(ImageChange::ofKind(ChangeKind::Added));  // only kind 5 checks
    EXPECT_TRUE(log.isEmpty());
    emergency.validate(ImageChange::ofKind(ChangeKind::Validation));
    EXPECT_TRUE(log.contains(EmergencyData::kRevertLogKey));
    EXPECT_TRUE(log.contains(EmergencyData::kSystemLogKey));
    // The revert entry is expected first, carrying the page name, the control label and the
    // control ID.
    EXPECT_EQ(log.entries()[0].column1, "Emergency");
    EXPECT_EQ(log.entries()[0].column2, "Emergency Revert Channel");
    EXPECT_EQ(log.entries()[0].controlId, 7310);
    EXPECT_EQ(emergency.revertSelection(), -1);

    // The list shows no selection; storing it writes 0xFF and drops the reference.
    TextForm form;
    emergency.load(form);
    EXPECT_EQ(form.text(EmergencyData::kRevertControl), "");
    emergency.store(form);
    EXPECT_EQ(emergency.record()[1], 0xFF);
    EXPECT_EQ(emergency.revertChannelId(), 0);

    // withdraw drops this record's logged entries, so both entries are gone.
    emergency.withdraw();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Emergency, IdShownPerIdType) {
    struct Case {
        const char* bytes3to12;  // byte 3 (type), ID bytes 4-11, length byte 12
        const char* shown;
    };
    // Byte 3 gives the ID type (2 DTMF, 3 four-hex, 4 six-digit, 0 none) and byte 12 the length.
    // DTMF keeps one digit per byte, with 0E shown as * and 0F as #. The four-hex value is shown
    // clamped, so 0F F0 gives D00E and zero gives 0001. Type 0 shows no text.
    const Case cases[] = {
        {"E2 00 01 02 03 FF FF FF FF 04", "0123"}, {"E2 01 0F 00 00 00 FF FF FF 02", "1#"},
        {"E2 0E 0A FF FF FF FF FF FF 03", "*A#"},  // bytes are shown without a leading 0
        {"E3 0F F0 00 00 FF FF FF FF 04", "D00E"}, {"E3 00 00 00 00 FF FF FF FF 04", "0001"},
        {"E3 FF FF 00 00 FF FF FF FF 04", "DEEE"}, {"E4 F7 34 12 00 FF FF FF FF 06", "071234"},
        {"E0 01 02 03 04 FF FF FF FF 04", ""},
    };
    for (const auto& c : cases) {
        auto b = test::hexBytes(c.bytes3to12);
        std::copy(b.begin(), b.end(), emergency.record() + 3);
        EXPECT_EQ(emergency.idText(), c.shown) << c.bytes3to12;
    }
}

TEST_F(Emergency, IdEditNormalisation) {
    // Four-hex IDs are clamped digit by digit, the first to at most D and the rest to at most E.
    // Short input is left-padded with zeros, and empty input becomes 0001.
    EXPECT_EQ(EmergencyData::normaliseFourHexText(""), "0001");
    EXPECT_EQ(EmergencyData::normaliseFourHexText("ffff"), "DEEE");
    EXPECT_EQ(EmergencyData::normaliseFourHexText("E00F"), "D00E");
    EXPECT_EQ(EmergencyData::normaliseFourHexText("12"), "0012");
    // A six-digit entry shorter than six becomes 000001 rather than being padded.
    EXPECT_EQ(EmergencyData::normaliseSixDigitText("12345"), "000001");
    EXPECT_EQ(EmergencyData::normaliseSixDigitText("123456"), "123456");
}

// The ID type text decides what happens to the ID. Under DTMF, store writes one digit per byte
// with the length in byte 12. Under an HDC type the ID bytes are left as they are and only the
// type changes. "None" sets the length to 0.
TEST_F(Emergency, StoringTheIdDependsOnTheIdTypeText) {
    TextForm form;
    emergency.load(form);
    EXPECT_EQ(form.text(EmergencyData::kIdControl), "0123");
    EXPECT_EQ(form.text(TextId::EmergencyIdTypes), "DTMF");

    form.texts[EmergencyData::kIdControl] = "1#";
    EXPECT_TRUE(emergency.store(form));
    EXPECT_EQ(hexText(emergency.bytes().subspan(4, 9)), "01 0F 00 00 00 FF FF FF 02");
    EXPECT_EQ(emergency.idText(), "1#");

    form.texts[EmergencyData::kIdControl] = "1x";  // refused, nothing written
    // One character outside the DTMF set refuses the whole store, so bytes 4-12 keep the previous
    // "1#".
    EXPECT_FALSE(emergency.store(form));
    EXPECT_EQ(hexText(emergency.bytes().subspan(4, 9)), "01 0F 00 00 00 FF FF FF 02");

    form.texts[TextId::EmergencyIdTypes] = "HDC 4-Digit ID";  // HDC types keep the ID bytes
    form.texts[EmergencyData::kIdControl] = "9999";
    EXPECT_TRUE(emergency.store(form));
    EXPECT_EQ(emergency.idType(), 3);
    EXPECT_EQ(hexText(emergency.bytes().subspan(4, 9)), "01 0F 00 00 00 FF FF FF 02");

    form.texts[TextId::EmergencyIdTypes] = "None";  // no ID: length 0
    EXPECT_TRUE(emergency.store(form));
    EXPECT_EQ(emergency.idType(), 0);
    EXPECT_EQ(emergency.record()[12], 0);
}

TEST_F(Emergency, ChoicesFollowSignallingTypeAndIdType) {
    auto labels = [](const std::vector<ListItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(i.label);
        return out;
    };
    // Signalling type 0 offers both HDC IDs, 1 drops the six-digit one and 2 drops the four-digit
    // one.
    EXPECT_EQ(labels(EmergencyData::idTypeChoices(0)),
              (std::vector<std::string>{"None", "DTMF", "HDC 4-Digit ID", "HDC 6-Digit ID"}));
    EXPECT_EQ(labels(EmergencyData::idTypeChoices(1)),
              (std::vector<std::string>{"None", "DTMF", "HDC 4-Digit ID"}));
    EXPECT_EQ(labels(EmergencyData::idTypeChoices(2)),
              (std::vector<std::string>{"None", "DTMF", "HDC 6-Digit ID"}));
    // Send mode 2 is DTMF and 4 is HDC, while 0 has no text.
    EXPECT_EQ(EmergencyData::sendModeChoice(2), "DTMF");
    EXPECT_EQ(EmergencyData::sendModeChoice(4), "HDC");
    EXPECT_EQ(EmergencyData::sendModeChoice(0), "");
    // The one attached system is listed as "1".
    EXPECT_EQ(emergency.systemChoices(), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace mq
