/*
 * Checks the radio-wide settings records byte by byte. It covers their defaults for each radio
 * type, whether every default has an entry in its language list, and how a VOX gain of 0 reaches
 * the side keys through the image's validate-each pass. It also covers top-key pairing, choice
 * lists that depend on the radio type, and the TextForm load/store round trip that turns list
 * texts back into codes. Most tests create a test::TempHome and set identity().radioType before
 * building a record, so the record is made under that type.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "image/RadioImage.h"
#include "settings/ButtonKeyData.h"
#include "settings/MicrophoneData.h"
#include "settings/MiscData.h"
#include "settings/ModeData.h"
#include "settings/VolumeData.h"
#include "settings/VoxData.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::hexText;

// Each record is built fresh inside the loop, after radioType is set, so what its constructor
// produces can follow the type. The key, VOX and misc rows differ by type, while the volume, mode
// and microphone bytes are expected to be the same for all three.
TEST(RadioWide, DefaultsPerRadioType) {
    test::TempHome home;
    struct Case {
        const char* type;
        const char* keys;
        const char* vox;
        const char* misc;
    };
    // MQ-470 and MQ-490 share every row. MQ-370 differs at key byte 3 (4B against 00), VOX byte 0
    // (F7 against F9) and misc bytes 5 and 6.
    const Case cases[] = {
        {"MQ-370", "1D 1C 42 4B 42 50 FF FF FF FF FE", "F7 0F",
         "05 FF FF FF FF 02 35 FF 0A FF FF FF FF FF"},
        {"MQ-470", "1D 1C 42 00 42 50 FF FF FF FF FE", "F9 0F",
         "05 FF FF FF FF 06 24 FF 0A FF FF FF FF FF"},
        {"MQ-490", "1D 1C 42 00 42 50 FF FF FF FF FE", "F9 0F",
         "05 FF FF FF FF 06 24 FF 0A FF FF FF FF FF"},
    };
    for (const auto& c : cases) {
        identity().radioType = c.type;
        // The radio type is streamed into each failure message, so a mismatch names the case that
        // produced it.
        EXPECT_EQ(hexText(ButtonKeyData().bytes()), c.keys) << c.type;
        EXPECT_EQ(hexText(VoxData().bytes()), c.vox) << c.type;
        EXPECT_EQ(hexText(MiscData().bytes()), c.misc) << c.type;
        EXPECT_EQ(hexText(VolumeData().bytes()), "01 7F FF 7F 0F 0F 0F 0F 0F FF FF FF FF FF");
        EXPECT_EQ(hexText(ModeData().bytes()), "FF 07");
        EXPECT_EQ(hexText(MicrophoneData().bytes()), "04 00 04 00 FF FF");
    }
}

// setDefaults rewrites bytes 0-3, so the 9 in byte 0 becomes 04, but it leaves bytes 4 and 5 as
// the caller set them, so 12 34 survives.
TEST(RadioWide, MicrophoneDefaultsLeaveBytesFourAndFive) {
    MicrophoneData mic;
    mic.record()[0] = 9;
    mic.record()[4] = 0x12;
    mic.record()[5] = 0x34;
    mic.setDefaults();
    EXPECT_EQ(hexText(mic.bytes()), "04 00 04 00 12 34");
}

// Every default must be an entry of its list in every language and for every radio type,
// or the editors would show an empty list and store 0xFF over it.
TEST(RadioWide, EveryDefaultIsAnEntryOfItsList) {
    // Both languages are opened because displayText resolves list entries from the open language's
    // texts, and a default may be listed in one language but not the other.
    test::TempHome home;
    for (int languageIndex : {0, 1}) {
        home.openSettings(languageIndex);
        for (const char* type : {"MQ-370", "MQ-470", "MQ-490"}) {
            identity().radioType = type;
            // check passes every list control of a record to displayText. An empty text means the
            // stored default matches no entry of that control's list for this language and radio
            // type.
            auto check = [&](std::span<const uint8_t> record,
                             std::span<const ControlField> controls) {
                for (const auto& c : controls) {
                    // Check boxes have no list to match against, so they are skipped.
                    if (c.kind == ControlKind::Check)
                        continue;
                    EXPECT_FALSE(displayText(record, c).empty())
                        << type << " language " << languageIndex << " control " << c.control;
                }
            };
            check(ButtonKeyData().bytes(), ButtonKeyData::kControls);
            check(VoxData().bytes(), VoxData::kControls);
            check(VolumeData().bytes(), VolumeData::kControls);
            check(MicrophoneData().bytes(), MicrophoneData::kControls);
            check(MiscData().bytes(), MiscData::kControls);
            // EmergencyData is built from a ChannelBook; an empty book is enough to read its
            // default bytes.
            ChannelBook book;
            EmergencyData emergency(book);
            check(emergency.bytes(), EmergencyData::kControls);
            DTMFSystemData dtmf;
            // The DTMF record is checked twice, once for the Basic page's controls and once for
            // the Advanced page's, both reading the same bytes.
            check(dtmf.bytes(), DTMFSystemData::kBasicControls);
            check(dtmf.bytes(), DTMFSystemData::kAdvancedControls);
        }
    }
    // Language 0 is reopened at the end so that tests run after this one find the first language
    // loaded.
    home.openSettings(0);
}

TEST(RadioWide, VoxOffClearsTheVoxFunctionFromSideKeysOnly) {
    test::TempHome home;
    RadioImage image;
    auto& keys = image.buttonKeys();
    // Writes function 75 into all six key bytes; hexText shows it as 4B.
    std::fill_n(keys.record(), 6, uint8_t{75});
    // A VoxGainChanged change whose key is 2 leaves every key untouched; only a gain of 0 takes
    // the function away.
    image.validateEach(ImageChange::ofKind(ChangeKind::VoxGainChanged, 2));
    EXPECT_EQ(hexText(keys.bytes().subspan(0, 6)), "4B 4B 4B 4B 4B 4B");

    // Setting the gain field to 0 turns VOX off. gainChange() builds the matching change, and
    // validateEach hands it to the key section.
    setField(image.vox().bytes(), VoxData::kGainLevel, 0);
    image.validateEach(image.vox().gainChange());
    // Bytes 2-5, the side keys, drop to 00, while bytes 0 and 1 keep 4B.
    EXPECT_EQ(hexText(keys.bytes().subspan(0, 6)), "4B 4B 00 00 00 00");
}

// pairedTopKey returns the code the other top key must take after one of them changes. Choosing 29
// forces 28, and choosing 28 forces 29. Leaving 28/29 while the other key holds 28 or 29 resets
// the other to 0. Any other pair keeps the other code, so 5 with 66 gives 66.
TEST(RadioWide, TopKeyPairing) {
    struct Case {
        int changed, other, expected;
    };
    const Case cases[] = {{29, 66, 28}, {28, 0, 29}, {5, 28, 0}, {5, 29, 0}, {5, 66, 66}};
    for (const auto& c : cases)
        EXPECT_EQ(ButtonKeyData::pairedTopKey(c.changed, c.other), c.expected)
            << c.changed << " " << c.other;
}

TEST(RadioWide, ChoicesThatDependOnTheRadioType) {
    test::TempHome home;
    // Reduces a choice list to its codes so lists can be compared as plain integer vectors.
    auto codes = [](const std::vector<ListItem>& items) {
        std::vector<int> out;
        for (const auto& i : items)
            out.push_back(i.code);
        return out;
    };
    identity().radioType = "MQ-370";
    auto keyCodes = codes(ButtonKeyData::keyFunctionChoices());
    EXPECT_EQ(std::count(keyCodes.begin(), keyCodes.end(), 79), 0);
    // For MQ-370 battery-save offers codes 0-3; for MQ-490 code 2 is missing from the list.
    EXPECT_EQ(codes(MiscData::batterySaveModeChoices()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(MiscData::showsChannelChangeBeep());

    identity().radioType = "MQ-490";
    EXPECT_EQ(codes(MiscData::batterySaveModeChoices()), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(MiscData::showsChannelChangeBeep());
    VoxData vox;
    TextForm form;
    // The VOX gain is loaded as the label of its list entry, and store matches the typed label
    // back to its code, so "Level 7" writes gain 7.
    vox.load(form);
    EXPECT_EQ(form.text(TextId::VoxGainLevels), "Level 4");  // from the narrow-grid list
    form.texts[TextId::VoxGainLevels] = "Level 7";
    vox.store(form);
    EXPECT_EQ(vox.gainLevel(), 7);
}

TEST(RadioWide, TextFormsStoreCodesAndKeepUnknownValues) {
    test::TempHome home;
    identity().radioType = "MQ-370";
    // Byte 4 is set to 0x77, which no list entry matches, so its text loads empty. Storing that
    // empty text leaves 0x77 in place. The nonmatching text typed for MinVolumes instead turns
    // byte 0 from 01 into FF, and "7" stores 07 in the alert-tone byte 2.
    VolumeData volume;
    volume.record()[4] = 0x77;  // a value the language file does not know
    TextForm form;
    volume.load(form);
    EXPECT_EQ(form.text(TextId::AlertToneVolumes), "Follow Volume Knob");
    EXPECT_EQ(form.text(TextId::PowerOnToneVolumes), "");
    form.texts[TextId::AlertToneVolumes] = "7";
    form.texts[TextId::MinVolumes] = "not a volume";
    volume.store(form);
    EXPECT_EQ(hexText(volume.bytes().subspan(0, 9)), "FF 7F 07 7F 77 0F 0F 0F 0F");

    // The misc record is built under MQ-370. "Open" stores squelch 00, and the delay "Off" stores
    // 00 in byte 5. Byte 6 goes from 35 to B1, keeping the battery-save mode (1) in its bits 0-1.
    // That mode then counts as disabled because the delay is 0.
    MiscData misc;
    form = {};
    misc.load(form);
    EXPECT_EQ(form.text(TextId::SquelchLevels), "5");
    EXPECT_EQ(form.text(TextId::BatterySaveModes), "Normal");
    form.texts[TextId::SquelchLevels] = "Open";
    form.texts[TextId::CtcssTailRevertOptions] = "Off";
    form.texts[TextId::BatterySaveDelays] = "Off";
    form.checks[TextId::ChannelChangeBeep] = true;
    misc.store(form);
    EXPECT_EQ(hexText(misc.bytes().subspan(0, 9)), "00 FF FF FF FF 00 B1 FF 0A");
    EXPECT_FALSE(misc.batterySaveModeEnabled());

    // Microphone gain labels are not their codes: byte value 04 loads as "12", and the label "30"
    // stores 0A in byte 2.
    MicrophoneData mic;
    form = {};
    mic.load(form);
    EXPECT_EQ(form.text(TextId::MicGainsInternal), "12");
    form.texts[TextId::MicGainsExternal] = "30";
    mic.store(form);
    EXPECT_EQ(hexText(mic.bytes().subspan(0, 4)), "04 00 0A 00");
}

// Factory clone is bit 0x40 and clone mode is bit 0x10 of byte 1. Factory clone is shown checked
// only when both bits are set. Storing with clone mode off clears both, so 0x57 becomes 0x07, not
// 0x47.
TEST(RadioWide, FactoryCloneGoesWithCloneMode) {
    test::TempHome home;
    ModeData modes;
    modes.record()[1] = 0x47;  // factory clone on, clone off
    TextForm form;
    modes.load(form);
    EXPECT_FALSE(form.checked(TextId::FactoryCloneMode));
    modes.record()[1] = 0x57;  // both on
    modes.load(form);
    EXPECT_TRUE(form.checked(TextId::FactoryCloneMode));
    form.checks[TextId::CloneMode] = false;
    modes.store(form);
    EXPECT_EQ(modes.record()[1], 0x07);
}

}  // namespace
}  // namespace mq
