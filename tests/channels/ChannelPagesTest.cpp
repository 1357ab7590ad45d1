// The channel editor's pages on the form model: frequency input, enabling rules, the
// fixed-band plans, copy to transmit, the personality link and the navigation.

#include "channels/pages/ChannelViews.h"
#include "tests/channels/PageTestSupport.h"

namespace mq::pages {
namespace {

using namespace ChanId;
using test::PageTest;

class ChannelPagesTest : public PageTest {
protected:
    // Channels are made only while the book is empty, so a test can prepare its own channels or
    // model first. The notifications from opening are cleared so that each test sees only the
    // changes it causes.
    CViewChannel& open(size_t channels = 3) {
        if (book.channels().size() == 0)
            makeChannels(channels);
        view = std::make_unique<CViewChannel>(book, &prompt);
        view->initialUpdate();
        changes.clear();
        return *view;
    }
    ui::Form& form() { return view->form(); }
    // Stands in for the user: the text is set and then the edit loses focus, which is the event on
    // which the page converts and stores a typed frequency.
    void type(int id, const std::string& text) {
        form().userSetText(id, text);
        form().fire(id, ui::FormEvent::FocusOut);
    }
    std::vector<std::string> labels(int id) {
        std::vector<std::string> out;
        for (const auto& item : form()[id].items)
            out.push_back(item.label);
        return out;
    }
    std::unique_ptr<CViewChannel> view;
};

// On the 400 to 470 MHz model, values outside the range are clamped and raise message 1164. Values
// inside are put on the step grid without a message; for example 446.007 is rounded down to
// 446.00625.
TEST_F(ChannelPagesTest, TypedFrequenciesAreClampedWithAMessageAndPutOnTheGrid) {
    struct Case {
        const char* typed;
        const char* shown;
        uint32_t stored;
        bool message;
    } cases[] = {
        {"470.5", "470.00000", 0x47000000, true},    {"399", "400.00000", 0x40000000, true},
        {"446.007", "446.00625", 0x44600625, false},  // rounded down onto 6.25 kHz
        {"446.01", "446.01000", 0x44601000, false},   // on the 5 kHz grid
        {"470", "470.00000", 0x47000000, false},
    };
    open();
    Channel& ch = book.channels()[0];
    for (const auto& c : cases) {
        // The prompt record is cleared for each case, so ids() holds only the message for this
        // case.
        prompt.shown.clear();
        type(kRxFreq, c.typed);
        EXPECT_EQ(form()[kRxFreq].text, c.shown) << c.typed;
        EXPECT_EQ(ch.rxFrequency(), c.stored) << c.typed;
        EXPECT_EQ(prompt.ids(), c.message ? std::vector<int>{1164} : std::vector<int>{}) << c.typed;
    }
    // The narrow-grid radio types put typed values on 12.5 kHz.
    test::useModel("MQ-470", "400-470");
    // refresh reloads the page so the new model's grid rule applies. The same 446.007 then becomes
    // 446.00000, and code k12k5 goes into the low nibble of byte 16, the receive step.
    view->refresh();
    type(kRxFreq, "446.007");
    EXPECT_EQ(form()[kRxFreq].text, "446.00000");
    EXPECT_EQ(ch.bytes()[16] & 0x0F, StepCode::k12k5);

    // A commit without a new text neither converts again nor asks again.
    prompt.shown.clear();
    // The text is unchanged, so the commit raises no prompt, yet it still sends a ChannelValidity
    // change.
    view->commit();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(changes.back().kind, ChangeKind::ChannelValidity);
}

TEST_F(ChannelPagesTest, EveryTypedTextButABlankOneIsClampedIntoTheRange) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"4460", "470.00000"},  // the decimal point left out
        {"1000", "470.00000"},      {"99999999", "470.00000"}, {".", "400.00000"},  // reads as 0
        {"4.3.5.123", "400.00000"},  // later points are dropped: 4.35123
    };
    open();
    Channel& ch = book.channels()[0];
    for (const auto& c : cases) {
        prompt.shown.clear();
        type(kRxFreq, c.typed);
        EXPECT_EQ(form()[kRxFreq].text, c.shown) << c.typed;
        EXPECT_TRUE(ch.isValid()) << c.typed;
        EXPECT_NE(ch.txFrequency(), BcdFrequency::kNone) << c.typed;
        EXPECT_EQ(prompt.ids(), std::vector<int>{1164}) << c.typed;
    }
    // userSetText on its own, without a focus-out, only filters the text: the second decimal point
    // is dropped and nothing is stored yet.
    form().userSetText(kRxFreq, "446.1.2");
    EXPECT_EQ(form()[kRxFreq].text, "446.12");
}

TEST_F(ChannelPagesTest, AClampedFrequencyIsReportedOnceEvenWhenTheMessageMovesTheFocus) {
    open();
    // The message box takes the focus from the edit: its focus-out commits again.
    prompt.whileShown = [this] { form().fire(kRxFreq, ui::FormEvent::FocusOut); };
    type(kRxFreq, "999");
    EXPECT_EQ(prompt.ids(), std::vector<int>{1164});
    EXPECT_EQ(form()[kRxFreq].text, "470.00000");
}

TEST_F(ChannelPagesTest, EmptyingTheReceiveFrequencyEmptiesTransmitAndTheChannel) {
    open();
    Channel& ch = book.channels()[0];
    ASSERT_TRUE(form()[kTxFreq].enabled);
    // A blank receive frequency also clears the transmit frequency, sets both step nibbles of byte
    // 16 to 0xFF and disables the transmit edit. It sends a FieldEdited change that carries the
    // control's label and page caption, followed by ChannelValidity.
    type(kRxFreq, "");
    EXPECT_EQ(ch.rxFrequency(), BcdFrequency::kNone);
    EXPECT_EQ(ch.txFrequency(), BcdFrequency::kNone);
    EXPECT_EQ(ch.bytes()[16], 0xFF);  // both step codes "none"
    EXPECT_FALSE(ch.isValid());
    EXPECT_EQ(form()[kTxFreq].text, "");
    EXPECT_FALSE(form()[kTxFreq].enabled);
    EXPECT_EQ(kinds(),
              (std::vector<ChangeKind>{ChangeKind::FieldEdited, ChangeKind::ChannelValidity}));
    EXPECT_EQ(changes[0].controlId, kRxFreq);
    EXPECT_EQ(changes[0].label, "RX Frequency[MHz]");
    EXPECT_EQ(changes[0].caption, "Basic");

    // Typing a frequency again makes the channel valid and enables the transmit edit.
    type(kRxFreq, "430");
    EXPECT_TRUE(ch.isValid());
    EXPECT_TRUE(form()[kTxFreq].enabled);
}

TEST_F(ChannelPagesTest, ToneListsFollowTheToneType) {
    open();
    struct Case {
        int position;
        bool ctcss, dcs;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, true}};
    // The list position is stored as the tone type: position 0 disables both tone lists, 1 enables
    // only CTCSS, and 2 and 3 enable only DCS, for receive and transmit alike.
    for (const auto& c : cases) {
        form().userSelect(kRxType, c.position);
        EXPECT_EQ(book.channels()[0].rxTone().type(), unsigned(c.position));
        EXPECT_EQ(form()[kRxCtcss].enabled, c.ctcss) << c.position;
        EXPECT_EQ(form()[kRxDcs].enabled, c.dcs) << c.position;
        form().userSelect(kTxType, c.position);
        EXPECT_EQ(form()[kTxCtcss].enabled, c.ctcss) << c.position;
        EXPECT_EQ(form()[kTxDcs].enabled, c.dcs) << c.position;
    }
    // A DCS code chosen in the list is stored by its table index.
    form().userSelect(kRxDcs, 1);  // 025, table entry 3
    // At the default service level the DCS list starts at 023, which is table entry 2, so list
    // position n stores table entry n + 2; position 1 stores 3.
    EXPECT_EQ(book.channels()[0].rxTone().index(), 3u);
}

TEST_F(ChannelPagesTest, ServiceOnlyTonesNeedTheFullServiceLevel) {
    open();
    // At the default level the first table entry of each tone table is left out of the lists: 50
    // of 51 CTCSS tones and 106 of 107 DCS codes.
    EXPECT_EQ(form()[kRxCtcss].items.size(), 50u);
    EXPECT_EQ(form()[kRxCtcss].items.front().label, "67.0");
    EXPECT_EQ(form()[kTxDcs].items.size(), 106u);
    EXPECT_EQ(form()[kTxDcs].items.front().label, "023");

    useFullServiceLevel();
    // Channels already exist, so open() only rebuilds the view, now with the full lists.
    open();
    EXPECT_EQ(form()[kRxCtcss].items.size(), 51u);
    EXPECT_EQ(form()[kRxCtcss].items.front().label, "63.0");
    EXPECT_EQ(form()[kTxDcs].items.front().label, "017");
}

TEST_F(ChannelPagesTest, FixedBandModelsChooseFromTheBandPlan) {
    test::useModel("MQ-370", "446-447");
    open();
    // On a fixed band the free frequency edit is hidden and a list takes its place: "None"
    // followed by the plan frequencies, 12.5 kHz apart.
    EXPECT_FALSE(form()[kRxFreq].visible);
    EXPECT_TRUE(form()[kRxFreqList].visible);
    auto plan = labels(kRxFreqList);
    EXPECT_EQ(plan,
              (std::vector<std::string>{"None", "446.00625", "446.01875", "446.03125", "446.04375",
                                        "446.05625", "446.06875", "446.08125", "446.09375"}));
    // Channel 1 of the 446 MHz defaults is 446.04375 without tone.
    EXPECT_EQ(form()[kRxFreqList].selection, 4);

    form().userSelect(kRxFreqList, 0);  // "None"
    Channel& ch = book.channels()[0];
    EXPECT_EQ(form()[kTxFreqList].selection, 0);
    EXPECT_EQ(ch.rxFrequency(), BcdFrequency::kNone);
    EXPECT_EQ(ch.txFrequency(), BcdFrequency::kNone);
    EXPECT_FALSE(ch.isValid());
    // With no frequency, the transmit list and every tone control are disabled.
    for (int id : {kTxFreqList, kRxType, kRxCtcss, kRxDcs, kTxType, kTxCtcss, kTxDcs})
        EXPECT_FALSE(form()[id].enabled) << id;
    EXPECT_EQ(changes.back().kind, ChangeKind::ChannelValidity);

    // Entry 2 is 446.01875. Receive alone makes the channel valid, but the transmit tone type
    // stays disabled until a transmit frequency is chosen.
    form().userSelect(kRxFreqList, 2);
    EXPECT_EQ(ch.rxFrequency(), 0x44601875u);
    EXPECT_TRUE(ch.isValid());
    EXPECT_TRUE(form()[kRxType].enabled);
    EXPECT_FALSE(form()[kTxType].enabled);  // no transmit frequency yet
    form().userSelect(kTxFreqList, 8);
    EXPECT_EQ(ch.txFrequency(), 0x44609375u);
    EXPECT_TRUE(form()[kTxType].enabled);
}

TEST_F(ChannelPagesTest, OtherFixedBandsHaveTheirPlans) {
    struct Case {
        const char* range;
        size_t entries;  // "None" included
        size_t at;
        const char* text;
    } cases[] = {{"433-434", 39, 38, "434.00000"},  // the 69-channel plan within the range
                 {"448-450", 26, 16, "449.15000"},
                 {"448-450", 26, 15, "448.92500"}};
    for (const auto& c : cases) {
        test::useModel("MQ-370", c.range);
        // Channels and personalities are cleared so that open() makes fresh defaults for the new
        // band.
        book.channels().clear();
        book.personalities().clear();
        open();
        auto plan = labels(kTxFreqList);
        ASSERT_EQ(plan.size(), c.entries) << c.range;
        EXPECT_EQ(plan[c.at], c.text) << c.range;
    }
    // fixedBandPlan is looked up by the band's lower MHz: 433 gives 69 entries, 448 gives 25, and
    // 400 has no plan.
    auto lpd = fixedBandPlan(433);
    ASSERT_EQ(lpd.size(), 69u);
    EXPECT_EQ(lpd.back(), 43477500u);
    EXPECT_EQ(fixedBandPlan(448).size(), 25u);
    EXPECT_TRUE(fixedBandPlan(400).empty());
}

TEST_F(ChannelPagesTest, AFrequencyOffThePlanIsKeptUntilTheUserChoosesAnother) {
    test::useModel("MQ-370", "446-447");
    makeChannels(2);
    Channel& off = book.channels()[1];
    setField(off.bytes(), ChannelRecord::rxFrequency, 0x44650000);  // not a plan frequency
    open();
    view->navigate(NavCommand::Next, 0);
    // The stored frequency matches no entry, so nothing is selected, yet the tone controls stay
    // enabled because the channel holds a frequency.
    EXPECT_EQ(form()[kRxFreqList].selection, -1);
    EXPECT_TRUE(form()[kRxType].enabled);  // the channel is set all the same
    // Committing another control must leave the off-plan frequency as it is.
    form().userSelect(kPower, 0);
    EXPECT_EQ(off.rxFrequency(), 0x44650000u);
}

// A value the lists have no entry for (a power code the language file does not know, a
// service-only tone below the service level) selects nothing and stays stored until the
// user chooses another; what a channel holds never depends on the channel shown before.
TEST_F(ChannelPagesTest, ValuesWithoutAnEntryStayWhateverWasShownBefore) {
    makeChannels(3);
    Channel& odd = book.channels()[1];
    // Power with every bit set has no list entry, and tone index 1 is service-only, so at the
    // default level neither control can show these values.
    setField(odd.bytes(), ChannelRecord::power, 0xF);
    ToneCode serviceTone = odd.rxTone();
    serviceTone.setIndex(1);  // 63.0 Hz
    setField(odd.bytes(), ChannelRecord::rxTone, serviceTone.word);
    const auto before = snapshot(odd);
    open();
    ASSERT_EQ(getField(book.channels()[0].bytes(), ChannelRecord::power), 2u);  // High

    // Each road visits the odd channel and leaves it. Commits made there must not write the
    // unselected power or tone, and channel 0 must keep power 2.
    const std::vector<std::pair<NavCommand, int>> roads[] = {
        {{NavCommand::Next, 0}, {NavCommand::Previous, 0}},
        {{NavCommand::GoTo, 2}, {NavCommand::Last, 0}, {NavCommand::Previous, 0}},
        {{NavCommand::GoTo, 2}, {NavCommand::GoTo, 2}, {NavCommand::First, 0}},
    };
    for (const auto& road : roads) {
        for (auto [command, number] : road) {
            view->navigate(command, number);
            if (view->current() == &odd) {
                EXPECT_EQ(form()[kPower].selection, -1);
                EXPECT_EQ(form()[kRxCtcss].selection, -1);
                view->commit();
            }
        }
        EXPECT_EQ(test::hex(odd.bytes()), test::hex(before));
        EXPECT_EQ(getField(book.channels()[0].bytes(), ChannelRecord::power), 2u);
    }
    // The user's choice replaces the unknown value.
    view->navigate(NavCommand::GoTo, 2);
    // Choosing a power replaces only the power; the service-only tone index 1 stays.
    form().userSelect(kPower, 0);
    EXPECT_EQ(getField(odd.bytes(), ChannelRecord::power), 0u);
    EXPECT_EQ(odd.rxTone().index(), 1u);
}

TEST_F(ChannelPagesTest, CopyToTransmitTakesFrequencyAndToneWord) {
    test::useModel("MQ-370", "446-447");
    makeChannels(1);
    Channel& ch = book.channels()[0];
    auto rec = ch.bytes();
    setField(rec, ChannelRecord::rxFrequency, 0x44600625);
    setField(rec, ChannelRecord::txFrequency, BcdFrequency::kNone);
    ToneCode tone;
    tone.word = 0;
    tone.setType(ToneCode::kTypeCtcss);
    // indexOf(670) selects the entry shown as 67.0.
    tone.setIndex(CtcssTable::indexOf(670));
    setField(rec, ChannelRecord::rxTone, tone.word);
    open();
    form().fire(kCopyToTx, ui::FormEvent::Clicked);
    EXPECT_EQ(ch.txFrequency(), 0x44600625u);
    EXPECT_EQ(ch.txTone().word, ch.rxTone().word);
    // Copying puts the receive frequency, tone word and step code on the transmit side. The
    // transmit step goes to the high nibble of byte 16, and the transmit list selects entry 1, the
    // plan's first frequency.
    EXPECT_EQ(ch.bytes()[16] >> 4, StepCode::k6k25);
    EXPECT_EQ(form()[kTxFreqList].selection, 1);
    EXPECT_EQ(selectedLabel(form(), kTxCtcss), "67.0");
    EXPECT_TRUE(form()[kTxCtcss].enabled);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().controlId, kCopyToTx);
}

TEST_F(ChannelPagesTest, MiscellaneousPageStoresFlagsAndThePersonalityLink) {
    makeChannels(2, 3);
    Channel& ch = book.channels()[0];
    // Validate only logs on a Validation change; the channel links to the first personality, so
    // nothing is logged here.
    ch.validate(ImageChange::ofKind(ChangeKind::Validation));  // linked: nothing logged
    open();
    EXPECT_EQ(labels(kPersonalityList), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(form()[kPersonalityList].selection, 0);

    // A broken link is logged; choosing a personality stores it and withdraws the entry.
    ch.setPersonalityId(0);
    ch.validate(ImageChange::ofKind(ChangeKind::Validation));
    ASSERT_TRUE(InvalidEntryLog::instance().contains(ch.logKey()));
    // Selecting position 2 stores the third personality's id and record index 2 and withdraws the
    // log entry.
    form().userSelect(kPersonalityList, 2);
    EXPECT_EQ(ch.personalityId(), book.personalities()[2].id());
    EXPECT_EQ(ch.personalityIndexInRecord(), 2);
    EXPECT_FALSE(InvalidEntryLog::instance().contains(ch.logKey()));

    const uint8_t flagsBefore = ch.bytes()[19];
    struct Case {
        int id;
        int bit;
    } cases[] = {{kAutoStartScan, 6}, {kBeatShift, 5}, {kCompandor, 3}, {kScramble, 4}};
    // Each click toggles one bit of byte 19. The second click restores it, so byte 19 is unchanged
    // after the loop.
    for (const auto& c : cases) {
        bool was = ch.flag(c.bit);
        form().fire(c.id, ui::FormEvent::Clicked);
        EXPECT_EQ(ch.flag(c.bit), !was) << c.id;
        form().fire(c.id, ui::FormEvent::Clicked);
    }
    EXPECT_EQ(ch.bytes()[19], flagsBefore);
    form().fire(kSqlTailE, ui::FormEvent::Clicked);  // kept by the page only
    EXPECT_EQ(ch.bytes()[19], flagsBefore);
    EXPECT_TRUE(view->sheet().misc().sqlTailE());
}

TEST_F(ChannelPagesTest, NavigationKeepsItsEndsAndDeletesTowardsTheEnd) {
    auto& v = open(3);
    // Numbers are counted from 1; 0 means no current channel.
    auto number = [&] { return v.current() ? v.current()->number() : 0; };
    v.navigate(NavCommand::Last, 0);
    EXPECT_EQ(number(), 3);
    v.navigate(NavCommand::Next, 0);  // stays on the last
    EXPECT_EQ(number(), 3);
    v.navigate(NavCommand::First, 0);
    v.navigate(NavCommand::Previous, 0);  // stays on the first
    EXPECT_EQ(number(), 1);

    v.navigate(NavCommand::Last, 0);
    int second = book.channels()[1].id();
    // Deleting the last channel makes the one before it current.
    v.navigate(NavCommand::Delete, 0);
    EXPECT_EQ(book.channels().size(), 2u);
    EXPECT_EQ(v.current()->id(), second);
    EXPECT_EQ(number(), 2);

    // GoTo 1 is the first channel. Deleting it makes the channel that moves up into its place
    // current.
    v.navigate(NavCommand::GoTo, 1);
    int last = book.channels()[1].id();
    v.navigate(NavCommand::Delete, 0);  // the one that took its place
    EXPECT_EQ(v.current()->id(), last);
    v.navigate(NavCommand::Delete, 0);  // a single channel stays
    EXPECT_EQ(book.channels().size(), 1u);

    // Starting from one channel, Add stops at 16 channels; the newest is current and the page
    // shows its frequency.
    for (int i = 0; i < 20; ++i)
        v.navigate(NavCommand::Add, 0);
    EXPECT_EQ(book.channels().size(), 16u);
    EXPECT_EQ(number(), 16);
    EXPECT_EQ(form()[kRxFreq].text, BcdFrequency::text(book.channels()[15].rxFrequency()));

    // Numbers outside 1 to 16 leave the current channel where it is.
    v.navigate(NavCommand::GoTo, 17);  // no such channel: channel 16 stays
    EXPECT_EQ(number(), 16);
    v.navigate(NavCommand::GoTo, 0);
    EXPECT_EQ(number(), 16);
}

TEST_F(ChannelPagesTest, TheLastActivePageIsWhereTheNextEditorOpens) {
    open();
    EXPECT_EQ(form()[kSheet].selection, 0);
    form().userSelect(kSheet, 1);
    // The page choice outlives the editor, so the next editor opens on page 1.
    view.reset();
    open();
    EXPECT_EQ(form()[kSheet].selection, 1);
    EXPECT_EQ(view->helpTopic(), kMiscPage);
    // Putting page 0 back keeps the choice from carrying into the next test.
    form().userSelect(kSheet, 0);
}

TEST_F(ChannelPagesTest, AnEmptyChannelListGetsAChannelWhenTheEditorOpens) {
    book.personalities().create();
    // With no channels the editor makes one itself and makes it current.
    open(0);
    ASSERT_EQ(book.channels().size(), 1u);
    EXPECT_EQ(view->current(), &book.channels()[0]);
    // The editor closes after the image was replaced: it writes nowhere.
    book.channels().clear();
    view.reset();
}

}  // namespace
}  // namespace mq::pages
