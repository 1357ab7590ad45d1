// The personality editor on the form model: the pre-alert list and the admission rule, the
// "Signaling" page of the MQ-370, and channels following deleted personalities.

#include "channels/pages/PersonalityViews.h"
#include "tests/channels/PageTestSupport.h"

namespace mq::pages {
namespace {

using namespace PersId;
using test::PageTest;

class PersonalityPagesTest : public PageTest {
protected:
    // Each call builds a fresh view over the book, so it reads the current model and records. It
    // also clears the recorded changes so a test sees only its own.
    CViewPersonality& open() {
        view = std::make_unique<CViewPersonality>(book);
        view->initialUpdate();
        changes.clear();
        return *view;
    }
    ui::Form& form() { return view->form(); }
    // Finds a list entry by its shown label with a linear search, giving -1 when no entry has that
    // label.
    int indexOfLabel(int id, const std::string& label) {
        const auto& items = form()[id].items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].label == label)
                return int(i);
        return -1;
    }
    std::unique_ptr<CViewPersonality> view;
};

TEST_F(PersonalityPagesTest, TimeoutAndAdmissionGovernTheTimerLists) {
    open();  // creates the first personality
    ASSERT_EQ(book.personalities().size(), 1u);
    Personality& p = book.personalities()[0];
    EXPECT_EQ(selectedLabel(form(), kTxAdmit), "Always");
    EXPECT_EQ(selectedLabel(form(), kTxTimeout), "60");
    // Code 60 would offer 60 entries; the saved list has fewer, so all of them.
    EXPECT_EQ(form()[kPreAlert].items.size(), 11u);
    form().userSelect(kPreAlert, 5);
    // Pre-alert index 5 is stored in byte 3 as 5.
    EXPECT_EQ(p.bytes()[3], 5);
    for (int id : {kTxTimeout, kPreAlert, kRekey, kReset})
        EXPECT_TRUE(form()[id].enabled) << id;

    // Off stores 0 in timeout byte 2. The pre-alert list shrinks to its single Off entry and the
    // dependent controls are disabled, while the timeout itself stays editable.
    form().userSelect(kTxTimeout, indexOfLabel(kTxTimeout, "Off"));
    EXPECT_EQ(p.bytes()[2], 0);
    ASSERT_EQ(form()[kPreAlert].items.size(), 1u);
    EXPECT_EQ(selectedLabel(form(), kPreAlert), "Off");
    EXPECT_EQ(p.bytes()[3], 0);  // the record follows what the list now shows
    for (int id : {kPreAlert, kRekey, kReset})
        EXPECT_FALSE(form()[id].enabled) << id;
    EXPECT_TRUE(form()[kTxTimeout].enabled);

    form().userSelect(kTxTimeout, indexOfLabel(kTxTimeout, "15"));
    EXPECT_EQ(form()[kPreAlert].items.size(), 11u);
    // Inhibit stores 0 in byte 1 and disables all four timer controls, the timeout included;
    // Channel Free enables them again.
    form().userSelect(kTxAdmit, indexOfLabel(kTxAdmit, "Inhibit"));
    EXPECT_EQ(p.bytes()[1], 0);
    for (int id : {kTxTimeout, kPreAlert, kRekey, kReset})
        EXPECT_FALSE(form()[id].enabled) << id;
    form().userSelect(kTxAdmit, indexOfLabel(kTxAdmit, "Channel Free"));
    for (int id : {kTxTimeout, kPreAlert, kRekey, kReset})
        EXPECT_TRUE(form()[id].enabled) << id;
    // The last notification names the admission control and the RXTX page caption.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().controlId, kTxAdmit);
    EXPECT_EQ(changes.back().caption, "RXTX");
}

TEST_F(PersonalityPagesTest, SignalingPageOnlyForTheMq370) {
    book.personalities().create();
    Personality& p = book.personalities()[0];
    p.bytes()[6] = 0xA0;  // bits 7-4 are not the page's

    // On the MQ-470 the sheet has one page and no transmit signalling control, and an admission
    // change leaves byte 6 alone.
    test::useModel("MQ-470", "400-470");
    open();
    EXPECT_EQ(form()[kSheet].items.size(), 1u);
    EXPECT_FALSE(form().has(kTxSignalling));
    form().userSelect(kTxAdmit, 2);
    EXPECT_EQ(p.bytes()[6], 0xA0);

    test::useModel("MQ-370", "400-470");
    open();
    ASSERT_EQ(form()[kSheet].items.size(), 2u);
    EXPECT_EQ(form()[kSheet].items[1].label, "Signaling");
    EXPECT_FALSE(form()[kRxSignalling].enabled);
    EXPECT_TRUE(form()[kTxSignalling].enabled);
    // On the MQ-370, Two-Tone writes code 2 into the low bits of byte 6, and the upper A stays.
    form().userSelect(kTxSignalling, 2);  // Two-Tone
    EXPECT_EQ(p.bytes()[6], 0xA2);
}

TEST_F(PersonalityPagesTest, NavigationAddsAndDeletesWithChannelsFollowing) {
    makeChannels(2, 3);
    Channel& ch = book.channels()[0];
    // Byte 18 holds the zero-based personality index, so 2 links the channel to personality 3 once
    // afterLoad resolves it.
    ch.bytes()[18] = 2;
    ch.afterLoad();  // linked to personality 3
    auto& v = open();
    // The deleted personality lies before the linked one, so the channel's stored index drops to 1
    // while its id link stays.
    v.navigate(NavCommand::GoTo, 2);
    v.navigate(NavCommand::Delete, 0);
    EXPECT_EQ(book.personalities().size(), 2u);
    EXPECT_EQ(v.current(), &book.personalities()[1]);
    EXPECT_EQ(ch.personalityIndexInRecord(), 1);  // still personality "3", now number 2
    EXPECT_EQ(ch.personalityId(), book.personalities()[1].id());

    // Twenty adds stop at 16 personalities; the last one is current and has the default 60
    // timeout.
    for (int i = 0; i < 20; ++i)
        v.navigate(NavCommand::Add, 0);
    EXPECT_EQ(book.personalities().size(), 16u);
    EXPECT_EQ(v.current()->number(), 16);
    EXPECT_EQ(selectedLabel(form(), kTxTimeout), "60");
    // Next on the last personality stays there but still sends a notification of Next's kind.
    v.navigate(NavCommand::Next, 0);
    EXPECT_EQ(v.current()->number(), 16);
    EXPECT_EQ(kinds().back(), kindOf(NavCommand::Next));
}

}  // namespace
}  // namespace mq::pages
