// The base-band dialog on the form model with a scripted radio: which controls each page and
// the tune switch enable, registers stored bit-exactly (others kept), page switches, READ and
// WRITE with their messages.

#include <gtest/gtest.h>

#include "core/TextIds.h"
#include "service/pages/BaseBandPage.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using namespace BaseBandId;
using ui::FormEvent;

class BaseBandPageTest : public ::testing::Test {
protected:
    BaseBandPageTest() {
        // The page starts from the default tuning bytes, so bytes the test never touches hold
        // known values.
        std::copy(TuneData::defaultBytes().begin(), TuneData::defaultBytes().end(), tuning.begin());
        link.read = [this](TuningBytes& t) {
            if (!readOk)
                return false;
            // The scripted read fills only bytes 169 onward. Bytes below 169 keep what the page
            // already had, which is how the write test sees the alignment points unchanged.
            std::copy(radio.begin() + 169, radio.end(), t.begin() + 169);
            return true;
        };
        link.write = [this](const TuningBytes& t) {
            // Keeps a copy of exactly what was sent and answers with `writeOk`, so one WRITE can
            // be checked for both success and failure.
            written = t;
            return writeOk;
        };
        link.inform = [this](int id) { messages.push_back(id); };
    }
    std::unique_ptr<BaseBandPage> open() {
        auto page = std::make_unique<BaseBandPage>(tuning, link);
        // `initialUpdate` must run before the form is inspected: the tests read control states
        // straight after `open()`.
        page->initialUpdate();
        return page;
    }
    static void type(ui::Form& f, int id, const std::string& text) {
        f.userSetText(id, text);
        // FocusOut follows the text so that the page handles the edit the way it would when a user
        // leaves the field.
        f.fire(id, FormEvent::FocusOut);
    }

    test::TempHome home;
    TuningBytes tuning{};
    TuningBytes radio{};
    TuningBytes written{};
    BaseBandLink link;
    bool readOk = true, writeOk = true;
    std::vector<int> messages;
};

TEST_F(BaseBandPageTest, PagesAndTheTuneSwitchDecideWhatIsEnabled) {
    auto page = open();
    auto& f = page->form();
    ASSERT_TRUE(f[kAllowTune].checked);  // bit 0 of 0xFF
    ASSERT_TRUE(f[kTx].checked);
    EXPECT_EQ(f[kPageGroup].caption, "TX");
    struct Case {
        bool rx, allowed;
        std::vector<int> enabled, disabled;
    } cases[] = {
        {false,
         true,
         {kFirstGain, kLpf, kTxGain, kCompandorTime, kPreEmphasisOff, kDeEmphasisCharacteristic,
          kDacFsLeft, kDacFsRight, kRow5Left, kRow5Right, kSqOpen, kTx, kRx},
         {kNarrowAafGain, kWideVol, kNarrowVol}},
        {true,
         true,
         {kFirstGain, kNarrowAafGain, kWideVol, kNarrowVol, kRow5Left, kRow5Right, kDacFsLeft,
          kCompandorControl, kSqOpen},
         {kLpf, kTxGain, kCompandorTime, kPreEmphasisOff, kDeEmphasisCharacteristic, kDacFsRight,
          kCompandor}},
        {true, false, {kAllowTune}, {kFirstGain, kNarrowAafGain, kSqOpen, kToneLpf, kTx, kRx}},
    };
    for (const auto& c : cases) {
        // Clicking toggles, so it happens only when the state differs. The cases share one page
        // and run in order, so each case starts from the state the previous one left.
        if (c.rx != page->rxPage())
            f.fire(c.rx ? kRx : kTx, FormEvent::Clicked);
        if (c.allowed != f[kAllowTune].checked)
            f.fire(kAllowTune, FormEvent::Clicked);
        for (int id : c.enabled)
            EXPECT_TRUE(f[id].enabled) << id << " rx " << c.rx;
        for (int id : c.disabled)
            EXPECT_FALSE(f[id].enabled) << id << " rx " << c.rx;
    }
}

TEST_F(BaseBandPageTest, RegistersAreStoredBitExactlyAndPagesSwitchWithTheirLabels) {
    auto page = open();
    auto& f = page->form();
    ASSERT_EQ(tuning[171], 0xC3);
    // Worked value: 0xC3 with bits 1-4 cleared is 0xC1, and 9 shifted left by one is 0x12, so the
    // byte becomes 0xC1 | 0x12 = 0xD3.
    type(f, kCompandorTime, "9");
    // The noise thresholds share a 24-bit word across 177-179.
    type(f, kWideNoiseHigh, "1");
    type(f, kWideNoiseLow, "2");
    type(f, kNarrowNoiseHigh, "3");
    type(f, kNarrowNoiseLow, "4");
    type(f, kFirstGain, "5");
    f.fire(kRx, FormEvent::Clicked);
    ASSERT_TRUE(page->rxPage());
    const auto& t = page->tuning();
    EXPECT_EQ(t[171], 0xD3);  // bits 1-4 replaced, the rest kept
    EXPECT_EQ(t[177], 0x81);
    EXPECT_EQ(t[178], 0x30);
    EXPECT_EQ(t[179], 0x10);
    // On the TX page the first gain occupies the low three bits of byte 170; on the RX page the
    // same edit maps to byte 181.
    EXPECT_EQ(t[170] & 0x07, 5);
    EXPECT_EQ(f[kPageGroup].caption, "RX");
    EXPECT_EQ(f[kFirstGainLabel].caption, language().text(kRxFirstGainText));
    EXPECT_EQ(f[kRow5LeftLabel].caption, language().text(kRxRow5LeftText));
    EXPECT_EQ(f[kRow5RightLabel].caption, language().text(kRxRow5RightText));
    // The same edit now shows the receiver's register.
    EXPECT_EQ(f[kFirstGain].text, std::to_string(t[181] & 0x07));
    type(f, kFirstGain, "2");
    f.fire(kTx, FormEvent::Clicked);
    EXPECT_EQ(t[181] & 0x07, 2);
    // Editing on the RX page left the TX register alone, so switching back shows the 5 typed
    // earlier.
    EXPECT_EQ(f[kFirstGain].text, "5");
    EXPECT_EQ(f[kFirstGainLabel].caption, language().text(kFirstGainLabel));
}

TEST_F(BaseBandPageTest, ReadAndWriteReportAndOnlyAFullReadIsShown) {
    radio.fill(0);
    // Only byte 170 is nonzero in the radio. A full read therefore gives a first gain of 6 and
    // clears bit 0 of byte 169, which turns off the tune switch.
    radio[170] = 0x06;
    auto page = open();
    auto& f = page->form();

    readOk = false;
    f.fire(kRead, FormEvent::Clicked);
    EXPECT_EQ(messages, std::vector<int>{MessageId::TuneReadFailed});
    // A failed read leaves the page's bytes equal to the ones it was opened with.
    EXPECT_EQ(page->tuning(), tuning);

    readOk = true;
    messages.clear();
    f.fire(kRead, FormEvent::Clicked);
    EXPECT_EQ(messages, std::vector<int>{MessageId::BaseBandReadDone});
    EXPECT_EQ(f[kFirstGain].text, "6");
    EXPECT_FALSE(f[kAllowTune].checked);
    EXPECT_FALSE(f[kFirstGain].enabled);

    // WRITE sends what the page shows, and says whether the radio took it all.
    f.fire(kAllowTune, FormEvent::Clicked);
    type(f, kFirstGain, "3");
    for (bool ok : {true, false}) {
        writeOk = ok;
        messages.clear();
        f.fire(kWrite, FormEvent::Clicked);
        EXPECT_EQ(messages,
                  std::vector<int>{ok ? MessageId::ServiceWriteDone : MessageId::TuneWriteFailed});
        // The other bits of byte 170 read as 0, so a first gain of 3 gives exactly 0x03.
        EXPECT_EQ(written[170], 0x03);
        EXPECT_EQ(written[169] & 1, 1);
        EXPECT_EQ(written[100], tuning[100]);  // the alignment points stay as they were
    }
}

}  // namespace
}  // namespace mq::pages
