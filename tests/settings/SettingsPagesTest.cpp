// The radio-wide editors on the form model: top-key pairing and the VOX key rule, the VOX
// gain reaching the keys, battery-save enabling, clone-mode coupling, hidden controls kept,
// and the edits they announce.

#include <gtest/gtest.h>

#include "core/ImageChange.h"
#include "settings/pages/KeyViews.h"
#include "settings/pages/RadioWideViews.h"
#include "tests/channels/ChannelTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedPrompt.h"

namespace mq::pages {
namespace {

using test::hexText;
using namespace TextId;

// Side-key control IDs are literal numbers, with the short and long press of each key two apart.
constexpr int kTopShort = KeyId::kTopShort, kTopLong = KeyId::kTopLong;
constexpr int kSide1Short = 6614, kSide1Long = 6616, kSide2Short = 6620, kSide2Long = 6622;

class SettingsPagesTest : public ::testing::Test {
protected:
    // The model is set before setDefaults, so the defaults written next are those of MQ-370 on the
    // 400-470 range.
    void SetUp() override {
        test::useModel("MQ-370", "400-470");
        keys.setDefaults();
        vox.setDefaults();
        // As the image does: the key section hears VOX changes in the validate-each pass,
        // and the frame passes them to the key editor.
        ImageChangeHub::instance().setValidateEach(
            [this](const ImageChange& c) { keys.validate(c); });
        // Every announced change is recorded for the assertions. A VOX gain change is also
        // forwarded to the open key editor so its side-key lists follow the new gain. The null
        // check covers tests that never open the key editor.
        subscription_ = ImageChangeHub::instance().subscribe([this](const ImageChange& c) {
            changes.push_back(c);
            if (c.kind == ChangeKind::VoxGainChanged && keyView)
                keyView->voxGainChanged();
        });
    }
    // The hub is a process-wide instance whose callbacks capture this fixture. Both hooks are
    // removed here so they do not outlive the test object.
    void TearDown() override {
        ImageChangeHub::instance().unsubscribe(subscription_);
        ImageChangeHub::instance().setValidateEach(nullptr);
    }
    // Builds the view and runs initialUpdate, then clears the recorded changes. Assertions
    // therefore see only what the test's own edits announce, not what loading the view sent.
    template <class View, class... Args>
    std::unique_ptr<View> open(Args&&... args) {
        auto view = std::make_unique<View>(std::forward<Args>(args)...);
        view->initialUpdate();
        changes.clear();
        return view;
    }
    void openKeys() { keyView = open<CViewBtnKey>(keys, vox, &prompt); }
    // ASSERT_GE returns only from pick itself, so after a missing code the calling test goes on
    // with the selection unchanged. The selection goes through userSelect, so the form's handlers
    // run as they would for a user.
    static void pick(ui::Form& f, int id, int code) {
        ASSERT_GE(f[id].indexOfCode(code), 0) << id << " offers no " << code;
        f.userSelect(id, f[id].indexOfCode(code));
    }

    test::TempHome home;
    ButtonKeyData keys;
    VoxData vox;
    test::ScriptedPrompt prompt;
    std::unique_ptr<CViewBtnKey> keyView;
    std::vector<ImageChange> changes;

private:
    int subscription_ = 0;
};

// Choosing 29 on either top key forces the other to 28, and 28 forces 29. Leaving 29/28 sets the
// other key to 0. Any other choice leaves the other key alone, so 21 keeps 66.
TEST_F(SettingsPagesTest, TopKeysPairOnEveryChangeAndOnOpening) {
    struct Case {
        int shortCode, longCode;  // stored before
        int changed, code;        // the user's choice
        int expectShort, expectLong;
    };
    const Case cases[] = {
        {20, 66, kTopShort, 29, 29, 28}, {20, 66, kTopShort, 28, 28, 29},
        {29, 28, kTopShort, 20, 20, 0},  {29, 28, kTopLong, 66, 0, 66},
        {20, 66, kTopLong, 29, 28, 29},  {20, 66, kTopShort, 21, 21, 66},
    };
    // Each case writes bytes 0 and 1, then reopens the key editor, replacing keyView, so the form
    // starts from the stored pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shortCode << "/" << c.longCode << " -> " << c.code);
        keys.bytes()[0] = static_cast<uint8_t>(c.shortCode);
        keys.bytes()[1] = static_cast<uint8_t>(c.longCode);
        openKeys();
        pick(keyView->form(), c.changed, c.code);
        EXPECT_EQ(keys.bytes()[0], c.expectShort);
        EXPECT_EQ(keys.bytes()[1], c.expectLong);
    }
    // Opening pairs from TK(short); the record follows on the next store.
    keys.bytes()[0] = 29;
    keys.bytes()[1] = 66;
    openKeys();
    // With 29 stored for the short press, the form already shows 28 for the long press, while byte
    // 1 keeps 66 until commit writes the form back.
    EXPECT_EQ(keyView->form()[kTopLong].selectedCode(), 28);
    keyView->commit();
    EXPECT_EQ(keys.bytes()[1], 28);
    // No radio type offers function 79.
    for (int id : {kTopShort, kTopLong, kSide1Short, kSide1Long, kSide2Short, kSide2Long})
        EXPECT_LT(keyView->form()[id].indexOfCode(ButtonKeyData::kWithdrawnFunction), 0) << id;
}

// Function 75 needs VOX on only for the side keys; the top key takes it at any gain, and no prompt
// is raised for it.
TEST_F(SettingsPagesTest, SideKeysTakeTheVoxFunctionOnlyWithVox) {
    openKeys();
    auto& f = keyView->form();
    // The default gain is not 0, so the side key accepts the function with no prompt. The
    // announced change names the control, its label and the new text.
    pick(f, kSide2Long, ButtonKeyData::kVoxFunction);  // VOX at level 3
    EXPECT_EQ(keys.bytes()[5], 75);
    EXPECT_TRUE(prompt.shown.empty());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().controlId, kSide2Long);
    EXPECT_EQ(changes.back().label, "SK2(long)");
    EXPECT_EQ(changes.back().after, "VOX On/Off");

    // With the gain at 0 the side-key choice is refused: the prompt shows VoxKeyNeedsVox, the list
    // returns to index 0, and byte 4 stays 0.
    setField(vox.bytes(), VoxData::kGainLevel, 0);
    pick(f, kSide2Short, ButtonKeyData::kVoxFunction);
    EXPECT_EQ(f[kSide2Short].selection, 0);
    EXPECT_EQ(keys.bytes()[4], 0);
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::VoxKeyNeedsVox});
    pick(f, kTopShort, ButtonKeyData::kVoxFunction);  // the top key is not ruled
    EXPECT_EQ(keys.bytes()[0], 75);
    // Still one prompt, so the top-key choice raised none.
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(SettingsPagesTest, VoxOffTakesTheVoxFunctionFromTheSideKeysAndTheirEditor) {
    for (size_t i = 0; i < 6; ++i)
        keys.bytes()[i] = 75;
    vox.bytes()[0] = 0xF7;  // inhibit and proceed tone set, level 3
    openKeys();
    auto voxView = open<CViewVox>(vox);
    auto& f = voxView->form();
    // This model hides the inhibit check box, yet its bit is still expected in byte 0 after the
    // store.
    EXPECT_FALSE(f[VoxInhibitOnReceive].visible);
    pick(f, VoxGainLevels, 0);
    EXPECT_EQ(vox.bytes()[0], 0xF1);  // the hidden check boxes keep their bits
    // The single gain change reaches the key record through the validate-each hook (keys.validate)
    // and the key editor through the subscription. The side keys are cleared in both, while the
    // top keys keep 75.
    EXPECT_EQ(hexText(keys.bytes().subspan(0, 6)), "4B 4B 00 00 00 00");
    for (int id : {kSide1Short, kSide1Long, kSide2Short, kSide2Long})
        EXPECT_EQ(keyView->form()[id].selectedCode(), 0) << id;
    EXPECT_EQ(keyView->form()[kTopShort].selectedCode(), 75);
    // The VOX editor announces nothing but the gain level.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, ChangeKind::VoxGainChanged);
    // The change carries key 0, the gain level now stored.
    EXPECT_EQ(changes[0].key, 0);
    // A delay edit stores byte 1 but adds no change to the list.
    pick(f, VoxDelays, 20);
    EXPECT_EQ(vox.bytes()[1], 20);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SettingsPagesTest, BatterySaveModeNeedsADelayAndKeepsItsByte) {
    struct Case {
        const char* type;
        size_t modes, squelchLevels;
        bool beep;
    };
    for (const auto& c :
         {Case{"MQ-370", 4, 10, false}, Case{"MQ-470", 3, 6, false}, Case{"MQ-490", 3, 6, true}}) {
        SCOPED_TRACE(c.type);
        // useModel overrides the fixture's MQ-370 for each case, and MiscData is built after it,
        // so its lists and visibility follow the case's type.
        test::useModel(c.type, "400-470");
        MiscData misc;
        auto view = open<CViewMis>(misc);
        auto& f = view->form();
        EXPECT_EQ(f[BatterySaveModes].items.size(), c.modes);
        EXPECT_EQ(f[SquelchLevels].items.size(), c.squelchLevels);
        EXPECT_EQ(f[ChannelChangeBeep].visible, c.beep);
        EXPECT_FALSE(f[ChannelPlay].visible);
        EXPECT_TRUE(f[BatterySaveModes].enabled);

        // Delay 0 disables the mode list and stores 0 in byte 5, but mode 3 stays in bits 0-1 of
        // byte 6. A later nonzero delay re-enables the list with the mode intact.
        pick(f, BatterySaveModes, 3);
        pick(f, BatterySaveDelays, 0);
        EXPECT_FALSE(f[BatterySaveModes].enabled);
        EXPECT_EQ(misc.bytes()[5], 0);
        EXPECT_EQ(misc.bytes()[6] & 3, 3);
        pick(f, BatterySaveDelays, 4);
        EXPECT_TRUE(f[BatterySaveModes].enabled);
        ASSERT_FALSE(changes.empty());
        // The change reports the delay texts before and after the edit, not the raw bytes.
        EXPECT_EQ(changes.back().before, "Off");
        EXPECT_EQ(changes.back().after, "4");
    }
}

TEST_F(SettingsPagesTest, FactoryCloneModeGoesWithCloneMode) {
    ModeData mode;
    mode.bytes()[1] = 0x47;  // factory clone set, clone not
    auto view = open<CViewMode>(mode);
    auto& f = view->form();
    // Stored 0x47 has factory clone without clone mode, so the box shows unchecked and disabled.
    // commit then drops the 0x40 bit, leaving 0x07.
    EXPECT_FALSE(f[FactoryCloneMode].checked);
    EXPECT_FALSE(f[FactoryCloneMode].enabled);
    EXPECT_FALSE(f[DestinationMode].visible);
    view->commit();
    EXPECT_EQ(mode.bytes()[1], 0x07);

    // Clicking clone mode enables factory clone, and checking factory clone stores both bits
    // (0x57). Clicking clone mode again clears both bits and unchecks factory clone.
    f.fire(CloneMode, ui::FormEvent::Clicked);
    EXPECT_TRUE(f[FactoryCloneMode].enabled);
    f.fire(FactoryCloneMode, ui::FormEvent::Clicked);
    EXPECT_EQ(mode.bytes()[1], 0x57);
    f.fire(CloneMode, ui::FormEvent::Clicked);
    EXPECT_EQ(mode.bytes()[1], 0x07);
    EXPECT_FALSE(f[FactoryCloneMode].checked);
    ASSERT_FALSE(changes.empty());
    // The change is attributed to the clone-mode control under the page caption "Mode".
    EXPECT_EQ(changes.back().controlId, CloneMode);
    EXPECT_EQ(changes.back().caption, "Mode");
}

TEST_F(SettingsPagesTest, VolumeShowsTwoListsAndKeepsTheOthers) {
    VolumeData volume;
    // Byte 4 belongs to a hidden list, and 200 (C8) matches none of its entries. Storing the
    // visible alert-tone list must leave C8 in place.
    volume.bytes()[4] = 200;  // no entry of its list
    auto view = open<CViewVolume>(volume);
    auto& f = view->form();
    // Code 255 comes from the default FF in the alert-tone byte 2, which picking 7 then turns into
    // 07.
    EXPECT_EQ(f[AlertToneVolumes].selectedCode(), 255);
    for (int id : {MinVolumes, MaxVolumes, PowerOnToneVolumes, LoneWorkerToneVolumes})
        EXPECT_FALSE(f[id].visible) << id;
    EXPECT_TRUE(f[AlarmVolumes].visible);
    pick(f, AlertToneVolumes, 7);
    EXPECT_EQ(hexText(volume.bytes().subspan(0, 9)), "01 7F 07 7F C8 0F 0F 0F 0F");
    EXPECT_TRUE(changes.empty());  // the volume editor only stores

    // Unlike the volume editor, the microphone editor announces its edit: one change for the
    // external gain, stored as 09 in byte 2.
    MicrophoneData mic;
    auto micView = open<CViewMicphone>(mic);
    pick(micView->form(), MicGainsExternal, 9);
    EXPECT_EQ(hexText(mic.bytes().subspan(0, 4)), "04 00 09 00");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].controlId, MicGainsExternal);
}

}  // namespace
}  // namespace mq::pages
