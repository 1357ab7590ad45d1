// The scan-list editor on the form model: the enabling rules, the members following the
// entry count and the channel list, the log entries a choice mends, and moving between lists.

#include "channels/pages/ScanViews.h"
#include "tests/channels/PageTestSupport.h"

namespace mq::pages {
namespace {

using namespace ScanId;
using test::PageTest;

class ScanPagesTest : public PageTest {
protected:
    // Builds a fresh view each call and clears the changes that opening it caused.
    CViewScan& open() {
        view = std::make_unique<CViewScan>(book);
        view->initialUpdate();
        changes.clear();
        return *view;
    }
    ui::Form& form() { return view->form(); }
    ScanList& list(size_t i = 0) { return book.scanLists()[i]; }
    // Reads member k's stored byte at offset 16 + k, which holds the channel number, or 0xFF for
    // none.
    uint8_t member(size_t k, size_t i = 0) { return list(i).bytes()[16 + k]; }
    // Picks an entry by its stored code rather than by its position in the list.
    void selectCode(int id, int code) { form().userSelect(id, form()[id].indexOfCode(code)); }
    std::unique_ptr<CViewScan> view;
};

TEST_F(ScanPagesTest, PriorityAndTransmitModesEnableTheirControls) {
    makeChannels(3);
    open();
    // Each case chooses priority 2, priority 1 and the transmit mode, then checks the enabled
    // controls and the stored codes. Sweep time and priority 1 delete/add share one expectation.
    struct Case {
        int priority1, priority2, txMode;
        bool p1Channel, sweep, p2Mode, p2Channel, p2DeleteAdd, designated;
    };
    // Priority 1 mode 0 disables every priority control. Mode 1 enables priority 1's channel but
    // leaves priority 2's channel off, and mode 2 disables priority 1's channel yet enables
    // priority 2's. Of transmit modes 0 to 3, only 1 enables the designated channel.
    const Case cases[] = {
        {0, 1, 0, false, false, false, false, false, false},
        {1, 0, 1, true, true, true, false, false, true},
        {2, 1, 2, false, true, true, true, true, false},
        {1, 2, 3, true, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        selectCode(kPriority2Mode, c.priority2);
        selectCode(kPriority1Mode, c.priority1);
        selectCode(kScanTxMode, c.txMode);
        const auto& f = form();
        EXPECT_EQ(f[kPriority1Channel].enabled, c.p1Channel) << c.priority1;
        EXPECT_EQ(f[kSweepTime].enabled, c.sweep) << c.priority1;
        EXPECT_EQ(f[kPriority1DeleteAdd].enabled, c.sweep) << c.priority1;
        EXPECT_EQ(f[kPriority2Mode].enabled, c.p2Mode) << c.priority1;
        EXPECT_EQ(f[kPriority2Channel].enabled, c.p2Channel) << c.priority1 << c.priority2;
        EXPECT_EQ(f[kPriority2DeleteAdd].enabled, c.p2DeleteAdd) << c.priority1 << c.priority2;
        EXPECT_EQ(f[kDesignatedChannel].enabled, c.designated) << c.txMode;
        EXPECT_EQ(getField(list().bytes(), ScanListRecord::priority1Mode), uint32_t(c.priority1));
        EXPECT_EQ(getField(list().bytes(), ScanListRecord::scanTxMode), uint32_t(c.txMode));
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().controlId, kScanTxMode);
    EXPECT_EQ(changes.back().caption, "Scan Configuration");

    // A channel chosen by number is stored by number.
    form().userSelect(kDesignatedChannel, 2);
    // List index 2 is channel 3, stored as number 3 in byte 11 and resolved to that channel's id.
    EXPECT_EQ(list().bytes()[11], 3);
    EXPECT_EQ(list().designatedId(), book.channels()[2].id());
}

TEST_F(ScanPagesTest, EntryCountDisablesMembersThatAreStillWritten) {
    makeChannels(6);
    open();
    EXPECT_EQ(form()[kFirstMember].items.size(), 6u);
    // The entry count goes to byte 4; members past it are disabled, but their bytes are kept.
    selectCode(kEntryCount, 4);
    EXPECT_EQ(list().bytes()[4], 4);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(form()[kFirstMember + k].enabled, k < 4) << k;
    // Members 5 and 6 keep their channels; those beyond the channels name none.
    EXPECT_EQ(member(4), 5);
    EXPECT_EQ(member(5), 6);
    // Member 7 would be channel 7, which does not exist, so it holds 0xFF.
    EXPECT_EQ(member(6), 0xFF);
    // The notification records the member's label and its new shown text.
    form().userSelect(kFirstMember + 1, 5);  // member 2: channel 6
    EXPECT_EQ(member(1), 6);
    EXPECT_EQ(changes.back().label, "Member 2");
    EXPECT_EQ(changes.back().after, "6");
}

TEST_F(ScanPagesTest, MembersFollowADeletedChannelAndAChoiceMendsTheLog) {
    makeChannels(3);
    open();
    // With three channels the default list's members 4 to 16 point nowhere.
    list().validate(ImageChange::ofKind(ChangeKind::Validation));
    // Validation logs member 4 onward, whose channels do not exist, but not member 3.
    EXPECT_TRUE(InvalidEntryLog::instance().contains(list().controlLogKey(kFirstMember + 3)));
    EXPECT_FALSE(InvalidEntryLog::instance().contains(list().controlLogKey(kFirstMember + 2)));

    // Deleting channel 2: member 3 (channel 3) becomes channel 2, member 2 none.
    ASSERT_TRUE(book.removeChannel(1));
    // The Deleted notification makes the view reread the list, and a member naming no channel
    // shows no selection.
    view->imageChanged(changeOf(ChangeKind::Deleted, nullptr));
    EXPECT_EQ(member(0), 1);
    EXPECT_EQ(member(1), 0xFF);
    EXPECT_EQ(member(2), 2);
    EXPECT_EQ(form()[kFirstMember + 1].selection, -1);
    EXPECT_EQ(selectedLabel(form(), kFirstMember + 2), "2");

    // Member 4 given a channel: its log entry goes.
    form().userSelect(kFirstMember + 3, 0);
    // Index 0 is channel 1; choosing it removes the member's log entry.
    EXPECT_EQ(member(3), 1);
    EXPECT_FALSE(InvalidEntryLog::instance().contains(list().controlLogKey(kFirstMember + 3)));
}

TEST_F(ScanPagesTest, TwoListsAtMostAndAnEntryShowsItsListAndPage) {
    makeChannels(2);
    auto& v = open();
    ASSERT_EQ(book.scanLists().size(), 1u);  // opening created the first
    // Three adds make only one more list, since two is the most.
    for (int i = 0; i < 3; ++i)
        v.navigate(NavCommand::Add, 0);
    EXPECT_EQ(book.scanLists().size(), 2u);
    EXPECT_EQ(v.current(), &list(1));

    v.navigate(NavCommand::First, 0);
    // showEntry switches to the entry's list and sheet page, with members on page 1 and the
    // priority channel on page 0, and asks for focus on the control.
    EXPECT_TRUE(v.showEntry(list(1).id(), kFirstMember + 5));
    EXPECT_EQ(v.current(), &list(1));
    EXPECT_EQ(form()[kSheet].selection, 1);
    EXPECT_EQ(form().focusRequest(), kFirstMember + 5);
    EXPECT_TRUE(v.showEntry(list(1).id(), kPriority1Channel));
    EXPECT_EQ(form()[kSheet].selection, 0);

    // Two deletes leave a single list, and the first list is current.
    v.navigate(NavCommand::Delete, 0);
    v.navigate(NavCommand::Delete, 0);
    EXPECT_EQ(book.scanLists().size(), 1u);
    EXPECT_EQ(v.current(), &list(0));
    EXPECT_EQ(kinds().back(), kindOf(NavCommand::Delete));
}

}  // namespace
}  // namespace mq::pages
