// The DTMF system and emergency editors on the form model: what typed IDs store and show,
// the Advanced page's change notice, the emergency page's enabling rules, spin buttons,
// revert channel list and the ID types the radio's signalling type allows.

#include <gtest/gtest.h>

#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "signalling/pages/DtmfViews.h"
#include "signalling/pages/EmergencyView.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using test::hexText;

class SignallingPages : public ::testing::Test {
protected:
    // signalCode is reset to 0 so the emergency ID-type list starts with all four types; one test
    // changes it case by case.
    void SetUp() override {
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
        identity().signalCode = 0;
        // Every announced change is recorded; the matching unsubscribe in TearDown keeps the
        // singleton hub from calling into a destroyed fixture.
        subscription_ = ImageChangeHub::instance().subscribe(
            [this](const ImageChange& c) { changes.push_back(c); });
    }
    void TearDown() override {
        ImageChangeHub::instance().unsubscribe(subscription_);
        InvalidEntryLog::instance().clear();
        InvalidEntryLog::instance().setSuppression(nullptr);
    }
    // Types into an edit and leaves it.
    static void type(ui::Form& f, int id, const std::string& text) {
        f.userSetText(id, text);
        // FocusOut stands for the user leaving the edit, after which the tests expect the typed ID
        // to be stored and shown again.
        f.fire(id, ui::FormEvent::FocusOut);
    }
    // Finds a list entry by its label so tests can pick entries by text; returns -1 when none
    // matches.
    static int indexOf(const ui::Form& f, int id, const std::string& label) {
        const auto& items = f[id].items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].label == label)
                return static_cast<int>(i);
        return -1;
    }

    test::TempHome home;
    ChannelBook book;
    // book and systems are declared before emergency, which is built from book.
    DTMFSystemList systems{[] { return std::make_unique<DTMFSystemData>(); }};
    EmergencyData emergency{book};
    std::vector<ImageChange> changes;

private:
    int subscription_ = 0;
};

TEST_F(SignallingPages, DtmfIdTypedStoresItsDigitsAndShowsAgain) {
    CViewDTMFSystem view(systems);
    view.initialUpdate();
    // The base fixture creates no system, so the single record comes from the view's
    // initialUpdate.
    ASSERT_EQ(systems.size(), 1u);
    auto& f = view.form();
    DTMFSystemData& d = systems[0];
    EXPECT_EQ(f[DtmfId::kId].text, "12345678");
    struct Case {
        std::string typed, bytes, shown;
    };
    // The edit keeps only DTMF characters, so "1x2y3" stores 123. It also keeps at most eight
    // digits: "123456789" stores 12345678 with length 8, where setIdText refuses such input
    // outright. An empty edit keeps the digits with length 0.
    const Case cases[] = {
        {"123", "12 30 00 00 03", "123"},
        {"*#0", "EF 00 00 00 03", "*#0"},
        {"abcd", "AB CD 00 00 04", "ABCD"},
        {"1x2y3", "12 30 00 00 03", "123"},  // the edit takes DTMF digits only
        {"123456789", "12 34 56 78 08", "12345678"},
        {"", "12 34 56 78 00", ""},  // no ID: the digits stay, the length is 0
    };
    for (const auto& c : cases) {
        type(f, DtmfId::kId, c.typed);
        EXPECT_EQ(hexText(d.bytes().subspan(0, 5)), c.bytes) << c.typed;
        EXPECT_EQ(f[DtmfId::kId].text, c.shown) << c.typed;
    }
    // "BOT and EOT" stores 3 in byte 5, and clicking side tone adds bit 0 to the default 06,
    // giving 07 in the low three bits.
    f.userSelect(DtmfId::kPttIdType, indexOf(f, DtmfId::kPttIdType, "BOT and EOT"));
    f.fire(DtmfId::kSideTone, ui::FormEvent::Clicked);
    EXPECT_EQ(d.bytes()[5], 3);
    EXPECT_EQ(d.bytes()[6] & 0x07, 0x07);
}

TEST_F(SignallingPages, DtmfAdvancedPageAnnouncesChangedTexts) {
    CViewDTMFSystem view(systems);
    view.initialUpdate();
    auto& f = view.form();
    changes.clear();
    // Focusing and leaving an edit without changing it announces nothing.
    f.fire(DtmfId::kPretime, ui::FormEvent::FocusIn);
    f.fire(DtmfId::kPretime, ui::FormEvent::FocusOut);
    EXPECT_TRUE(changes.empty());
    // Picking "300" stores 30 in byte 7 and announces one change, naming the control, its label,
    // the page caption and the texts before and after.
    f.userSelect(DtmfId::kPretime, indexOf(f, DtmfId::kPretime, "300"));
    EXPECT_EQ(systems[0].bytes()[7], 30);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].controlId, DtmfId::kPretime);
    EXPECT_EQ(changes[0].label, "Pretime[ms]");
    EXPECT_EQ(changes[0].caption, "Advanced");
    EXPECT_EQ(changes[0].before, "250");
    EXPECT_EQ(changes[0].after, "300");
    // Navigation stays on the one record and announces the command.
    view.navigate(NavCommand::Add, 0);
    EXPECT_EQ(systems.size(), 1u);
    // The change's kind is the one kindOf gives for the Add command.
    EXPECT_EQ(changes.back().kind, kindOf(NavCommand::Add));
}

class EmergencyPage : public SignallingPages {
protected:
    void SetUp() override {
        // The base SetUp runs first so the log and hub hooks are in place before the channels and
        // the system are created.
        SignallingPages::SetUp();
        // Channels 1, 3 and 4 in use, channel 2 empty; one DTMF system.
        for (int i = 0; i < 4; ++i)
            book.channels().create();
        book.channels()[1].setValid(false);
        systems.create();
        emergency.attachDtmfSystems(&systems);
    }
    ui::Form& open() {
        // Each call builds a new view, so a test can reopen the page after changing identity() and
        // read its lists again.
        view = std::make_unique<CViewEmergency>(emergency, book);
        view->initialUpdate();
        return view->form();
    }
    std::unique_ptr<CViewEmergency> view;
};

TEST_F(EmergencyPage, DtmfAndHdcIdsFollowTheirRules) {
    auto& f = open();
    EXPECT_EQ(f[EmergId::kId].text, "0123");
    // Under the default DTMF type the edit allows four characters. "1#" stores 01 0F in bytes 4-5
    // and length 2 in byte 12.
    EXPECT_EQ(f[EmergId::kId].maxLength, 4);
    type(f, EmergId::kId, "1#");
    EXPECT_EQ(hexText(emergency.bytes().subspan(4, 5)), "01 0F 00 00 00");
    EXPECT_EQ(emergency.bytes()[12], 2);
    EXPECT_EQ(f[EmergId::kId].text, "1#");

    // A four-hex-digit ID is shown clamped and kept as it was.
    setField(emergency.bytes(), EmergencyData::kIdType, EmergencyData::kIdFourHex);
    setField(emergency.bytes(), EmergencyData::kIdFourHexValue, 0xF00F);
    view->refresh();
    EXPECT_EQ(f[EmergId::kId].text, "D00E");
    // Only digits and D/E in either case are allowed, the characters a clamped four-hex ID can
    // contain.
    EXPECT_EQ(f[EmergId::kId].allowedChars, "0123456789DEde");
    type(f, EmergId::kId, "");
    // The empty entry is shown as 0001 while the stored value stays 0xF00F.
    EXPECT_EQ(f[EmergId::kId].text, "0001");
    EXPECT_EQ(getField(emergency.bytes(), EmergencyData::kIdFourHexValue), 0xF00Fu);
    EXPECT_EQ(getField(emergency.bytes(), EmergencyData::kSendMode), 1u);  // HDC goes with it

    setField(emergency.bytes(), EmergencyData::kIdType, EmergencyData::kIdSixDigit);
    view->refresh();
    // Under the six-digit type, a two-digit entry is shown as 000001.
    type(f, EmergId::kId, "12");
    EXPECT_EQ(f[EmergId::kId].text, "000001");
}

TEST_F(EmergencyPage, ModesEnableTheirFields) {
    auto& f = open();
    struct Case {
        int alarm, alarmCycles, voice;
        bool duration, cyclesMode, cycles, squelch, voiceNumber;
    };
    // Alarm mode 0 disables duration, cycles mode and cycle count. The cycle count is enabled only
    // when the alarm is on and cycles mode is 2. Voice cycles mode 0 disables squelch mode and TX
    // duration, and only mode 2 enables the voice cycle count.
    const Case cases[] = {
        {0, 2, 2, false, false, false, true, true},
        {2, 2, 0, true, true, true, false, false},
        {1, 1, 1, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        f.userSelect(EmergId::kAlarmCyclesMode, c.alarmCycles);
        f.userSelect(EmergId::kAlarmMode, c.alarm);
        f.userSelect(EmergId::kVoiceCyclesMode, c.voice);
        EXPECT_EQ(f[EmergId::kAlarmDuration].enabled, c.duration) << c.alarm;
        EXPECT_EQ(f[EmergId::kAlarmDurationSpin].enabled, c.duration) << c.alarm;
        EXPECT_EQ(f[EmergId::kAlarmCyclesMode].enabled, c.cyclesMode) << c.alarm;
        EXPECT_EQ(f[EmergId::kAlarmCycles].enabled, c.cycles) << c.alarm;
        EXPECT_EQ(f[EmergId::kSquelchMode].enabled, c.squelch) << c.voice;
        EXPECT_EQ(f[EmergId::kTxDuration].enabled, c.squelch) << c.voice;
        EXPECT_EQ(f[EmergId::kVoiceCycles].enabled, c.voiceNumber) << c.voice;
        // Each alarm mode selection is stored at once in the record's alarm-mode field.
        EXPECT_EQ(getField(emergency.bytes(), EmergencyData::kAlarmMode), uint32_t(c.alarm));
    }
    // The ID type "None" switches off the ID fields.
    f.userSelect(EmergId::kIdType, 0);
    for (int id : {EmergId::kImpolite, EmergId::kSendMode, EmergId::kSystem, EmergId::kId})
        EXPECT_FALSE(f[id].enabled) << id;
    // Choosing ID type None also stores length 0 in byte 12.
    EXPECT_EQ(emergency.bytes()[12], 0);  // no ID: length 0
}

TEST_F(EmergencyPage, SpinButtonsStepAndWrap) {
    auto& f = open();
    f.userSelect(EmergId::kAlarmMode, 2);  // the alarm fields need an alarm
    struct Case {
        int edit, spin, byte;
        std::string typed;
        int delta;
        int stored;
    };
    // Alarm duration (byte 17) steps by 1 within 1-255 and wraps at both ends. TX duration (byte
    // 21) goes from 25 to 30 on one step up, and from 10 down to 250 on one step down.
    const Case cases[] = {
        {EmergId::kAlarmDuration, EmergId::kAlarmDurationSpin, 17, "10", 1, 11},
        {EmergId::kAlarmDuration, EmergId::kAlarmDurationSpin, 17, "255", 1, 1},
        {EmergId::kAlarmDuration, EmergId::kAlarmDurationSpin, 17, "1", -1, 255},
        {EmergId::kTxDuration, EmergId::kTxDurationSpin, 21, "25", 1, 30},
        {EmergId::kTxDuration, EmergId::kTxDurationSpin, 21, "10", -1, 250},
    };
    for (const auto& c : cases) {
        // The typed value is stored first and the spin steps from it, so each expected byte
        // follows from the typed text and the delta.
        type(f, c.edit, c.typed);
        f.userSpin(c.spin, c.delta);
        EXPECT_EQ(emergency.bytes()[c.byte], c.stored) << c.typed << " " << c.delta;
        EXPECT_EQ(f[c.edit].text, std::to_string(c.stored)) << c.typed;
    }
}

TEST_F(EmergencyPage, RevertChannelListFollowsTheChannels) {
    emergency.bytes()[1] = 3;
    emergency.afterLoad();
    auto& f = open();
    ASSERT_EQ(f[EmergId::kRevert].items.size(), 4u);  // the first entry and channels 1, 3, 4
    // Byte 1 holds 3, the channel number, which sits at list position 2 after the first entry and
    // channel 1.
    EXPECT_EQ(f[EmergId::kRevert].selection, 2);

    // Channel 3 deleted: the list loses it, the store writes "nothing selected" (0xFF), and
    // the refreshed list shows the first entry, as for any number beyond the channels.
    book.channels().remove(2);
    // Validation logs the dangling revert reference. The view's handling of the Deleted change
    // then rebuilds the list and stores the now-empty selection as 0xFF.
    emergency.validate(ImageChange::ofKind(ChangeKind::Validation));
    EXPECT_TRUE(InvalidEntryLog::instance().contains(EmergencyData::kRevertLogKey));
    view->imageChanged(ImageChange::ofKind(ChangeKind::Deleted));
    EXPECT_EQ(f[EmergId::kRevert].items.size(), 3u);
    EXPECT_EQ(f[EmergId::kRevert].selection, 0);
    EXPECT_EQ(emergency.bytes()[1], 0xFF);
    f.userSelect(EmergId::kRevert, 2);  // channel 3, once channel 4
    EXPECT_EQ(emergency.bytes()[1], 3);
    // Storing a live channel again removes the logged revert entry.
    EXPECT_FALSE(InvalidEntryLog::instance().contains(EmergencyData::kRevertLogKey));
}

TEST_F(EmergencyPage, SignallingTypeDropsAnIdType) {
    for (auto [code, count, missing] :
         {std::tuple{0, 4u, ""}, {1, 3u, "HDC 6-Digit ID"}, {2, 3u, "HDC 4-Digit ID"}}) {
        identity().signalCode = code;
        auto& f = open();
        EXPECT_EQ(f[EmergId::kIdType].items.size(), count) << code;
        // An empty name marks the case with no entry expected to be missing.
        if (*missing) {
            EXPECT_EQ(indexOf(f, EmergId::kIdType, missing), -1) << code;
        }
    }
}

}  // namespace
}  // namespace mq::pages
