// Alignment on the form model with a scripted radio: the items each service level lists,
// the groups and tabs a mask gives, values sent when the bar is let go (clamped, into the
// private copy), the volume that never touches the tuning data, the test transmitter, and
// OK and Cancel.

#include <gtest/gtest.h>

#include <map>

#include "core/TextIds.h"
#include "service/pages/TuningPages.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using namespace TuningId;

// Scripts the radio link. read returns the stored value, or 0x80, along with readResult: 1 is
// success, 0 a failed read and -1 a radio without tuning mode. write logs the value and remembers
// it. transmit logs band and state, such as "a+". inform collects message ids.
class TuningPagesTest : public ::testing::Test {
protected:
    TuningPagesTest() {
        link.read = [this](std::uint16_t index, std::uint16_t& value) {
            reads.push_back(index);
            value = radio.count(index) ? radio[index] : 0x80;
            return readResult;
        };
        link.write = [this](std::uint16_t index, std::uint16_t value) {
            writes.emplace_back(index, value);
            radio[index] = value;
            return writeOk;
        };
        link.end = [this](bool keep) {
            ends.push_back(keep);
            return true;
        };
        link.transmit = [this](char band, bool on) {
            transmits.push_back(std::string(1, band) + (on ? "+" : "-"));
            return transmitOk;
        };
        link.inform = [this](int id) { messages.push_back(id); };
        // The point texts are the digits 0 to 9, so a shown text tells which of the ten cells was
        // picked.
        for (std::size_t k = 0; k < 10; ++k)
            points[k] = std::to_string(k);
    }
    // Builds a sub-item page for the points the mask selects from base. The value bar starts at
    // 0x40, and each close request is counted.
    std::unique_ptr<TuneSubItemPage> sub(int base, std::uint16_t mask) {
        auto page = std::make_unique<TuneSubItemPage>("Item", base, tuningPoints(base, mask), 0x40,
                                                      tuning, points, link);
        page->setCloser([this] { ++closed; });
        page->initialUpdate();
        return page;
    }

    test::TempHome home;
    TuningLink link;
    TuningBytes tuning{};
    PointTexts points;
    std::map<std::uint16_t, std::uint16_t> radio;
    std::vector<std::uint16_t> reads;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> writes;
    std::vector<bool> ends;
    std::vector<std::string> transmits;
    std::vector<int> messages;
    int readResult = 1;
    bool writeOk = true, transmitOk = true;
    int closed = 0;
};

TEST_F(TuningPagesTest, MasksGiveTheGroupsButtonsAndTabs) {
    // Mask bit n stands for index base + n. Bits 0 and 10 give a single tab and a hidden middle
    // button.
    auto outer = sub(0x8050, 0x0401);  // one wide and one narrow point
    const auto& f = outer->form();
    EXPECT_EQ(outer->group(), SpacingGroup::Wide);
    EXPECT_EQ(f[kTabs].items.size(), 1u);
    EXPECT_FALSE(f[kMiddle].visible);
    EXPECT_TRUE(f[kWide].enabled);
    EXPECT_TRUE(f[kNarrow].enabled);
    EXPECT_TRUE(f[kWide].checked);
    // The bar shows the start value passed in. Nothing is read until a point is picked, and then
    // only that index.
    EXPECT_EQ(f[kValueBar].value, 0x40);
    outer->form().fire(kNarrow, ui::FormEvent::Clicked);
    EXPECT_EQ(outer->group(), SpacingGroup::Narrow);
    EXPECT_EQ(outer->currentIndex(), 0x8050 + 10);
    EXPECT_EQ(reads, std::vector<std::uint16_t>{0x8050 + 10});
    EXPECT_EQ(f[kRxText].text, "0");  // (index - base) mod 5 = 0
    // TX takes the cell five places further on, here points[5].
    EXPECT_EQ(f[kTxText].text, "5");

    auto middle = sub(0x8050, 0x03E0);  // middle points only
    const auto& m = middle->form();
    EXPECT_EQ(middle->group(), SpacingGroup::Middle);
    EXPECT_TRUE(m[kMiddle].visible);
    EXPECT_FALSE(m[kWide].enabled);
    EXPECT_FALSE(m[kNarrow].enabled);
    EXPECT_EQ(m[kTabs].items.size(), 5u);
    EXPECT_EQ(m[kTabs].items[4].label, "Point 5");
    // Tab 3 of the middle points is bit 8, the fourth of bits 5 to 9.
    middle->form().userSelect(kTabs, 3);
    EXPECT_EQ(middle->currentIndex(), 0x8050 + 8);
    EXPECT_EQ(m[kRxText].text, "3");
}

TEST_F(TuningPagesTest, ValuesGoToTheRadioWhenTheBarIsLetGo) {
    auto page = sub(0x8020, 0x001F);
    auto& f = page->form();
    // The bar clamps a drag past 255. The radio is written once, on release, and the value also
    // goes into the page's own tuning copy at the slot of 0x8020.
    f.userSlide(kValueBar, 300);
    EXPECT_EQ(f[kValueBar].value, 255);
    EXPECT_TRUE(writes.empty());  // not while dragging
    f.userSlideEnd(kValueBar);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], std::make_pair(std::uint16_t(0x8020), std::uint16_t(255)));
    EXPECT_EQ(page->tuning()[*tuningSlotOf(0x8020)], 255);

    // The volume bar is off for an item without volume; the test button is on.
    EXPECT_FALSE(f[kVolumeBar].enabled);
    // Index 0x8020 lies in band a, so the test transmitter switches band a on and then off.
    f.fire(kTxOn, ui::FormEvent::Clicked);
    f.fire(kTxOn, ui::FormEvent::Clicked);
    EXPECT_EQ(transmits, (std::vector<std::string>{"a+", "a-"}));
    EXPECT_EQ(f[kTxOn].caption, language().text(kTxOnA));
    transmitOk = false;
    f.fire(kTxOn, ui::FormEvent::Clicked);
    EXPECT_FALSE(f[kTxOn].checked);  // switching on failed

    // A refused write is reported once and asks the page to close through the closer.
    writeOk = false;
    f.userSlide(kValueBar, 10);
    f.userSlideEnd(kValueBar);
    EXPECT_EQ(messages, std::vector<int>{MessageId::TuneWriteFailed});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(page->tuning()[*tuningSlotOf(0x8020)], 255);  // a refused value is not kept
}

TEST_F(TuningPagesTest, VolumeNeverTouchesTheTuningDataAndBandBHasItsTexts) {
    // Mask 0xFC1F enables the volume bar and disables the test button. The volume is written only
    // to kVolumeIndex, and the tuning copy stays equal to its earlier state.
    auto page = sub(0x8410, 0xFC1F);
    auto& f = page->form();
    EXPECT_TRUE(f[kVolumeBar].enabled);
    EXPECT_FALSE(f[kTxOn].enabled);
    EXPECT_EQ(f[kVolumeBar].value, kVolumeStart);
    const TuningBytes before = page->tuning();
    f.userSlide(kVolumeBar, 200);
    f.userSlideEnd(kVolumeBar);
    EXPECT_EQ(writes, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{kVolumeIndex, 200}}));
    EXPECT_EQ(page->tuning(), before);
    // The caption still follows the base, and 0x8410 lies in band b.
    EXPECT_EQ(f[kTxOn].caption, language().text(kTxOnB));

    readResult = 0;  // a tab whose value cannot be read closes the dialog
    f.userSelect(kTabs, 1);
    EXPECT_EQ(messages, std::vector<int>{MessageId::TuneReadFailed});
    EXPECT_EQ(closed, 1);
}

TEST_F(TuningPagesTest, TheListFollowsTheLevelAndOkOrCancelDecideTheSection) {
    TuneData section;
    const auto original = std::vector<std::uint8_t>(section.bytes().begin(), section.bytes().end());
    // Collects the index codes of the page's item list, in order.
    auto codes = [](const TuningPage& p) {
        std::vector<int> out;
        for (const auto& i : p.form()[kList].items)
            out.push_back(i.code);
        return out;
    };
    bool accept = false;
    // Drives the sub-page as a user would: slide to 0x11, release, then answer OK when accept is
    // true and Cancel otherwise.
    auto run = [&](TuneSubItemPage& s) {
        s.initialUpdate();
        s.form().userSlide(kValueBar, 0x11);
        s.form().userSlideEnd(kValueBar);
        return accept;
    };
    TuningPage normal(section, points, false, ServiceLevel::Normal, link, run);
    normal.initialUpdate();
    TuningPage full(section, points, false, ServiceLevel::Full, link, run);
    full.initialUpdate();
    const auto shown = codes(normal), all = codes(full);
    // The full level lists ten more items, 0x80D0 among them. 0x84A0 is absent from the normal
    // list.
    EXPECT_EQ(std::count(all.begin(), all.end(), 0x80D0), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x80D0), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x84A0), 0);
    EXPECT_EQ(all.size(), shown.size() + 10);

    const int reference =
        static_cast<int>(std::find(shown.begin(), shown.end(), 0x8020) - shown.begin());
    // Cancel ends the session with keep false and copies nothing into the section, even though
    // 0x11 reached the radio.
    normal.choose(reference);  // Cancel
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_TRUE(std::equal(original.begin(), original.end(), section.bytes().begin()));
    accept = true;
    // OK ends the session with keep true and copies the private tuning into the section.
    normal.choose(reference);  // OK
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_EQ(section.pointValue(0x8020), 0x11);

    readResult = -1;  // the radio did not take the tuning mode: nothing opens
    // No session starts, so end is not called a third time.
    normal.choose(reference);
    EXPECT_EQ(messages, std::vector<int>{MessageId::NoRadioFound});
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
}  // namespace mq::pages
