// Records on forms: the binding selects and reads lists by code and leaves values the
// language file does not know alone; the numbered-list editor moves through a list, keeps
// to its maximum and tells the page's host and the other views.

#include <gtest/gtest.h>

#include "core/ControlFields.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "tests/support/TempHome.h"
#include "ui/form/ListEditor.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::ui {
namespace {

// A power list (0 Low, 1 Middle, 2 High), a numeric edit (0.5 to 5.0 s) and a check box.
constexpr std::array<mq::ControlField, 3> kControls{
    listControl(TextId::PowerLevels, bits("power", 0, 4, 4)),
    editControl(TextId::EmergencyLongPress, u8("longPress", 1)),
    checkControl(TextId::Compandor, bits("compandor", 2, 3, 1))};

class RecordFormTest : public ::testing::Test {
protected:
    RecordFormTest() {
        form.add(TextId::PowerLevels, ControlKind::ComboBox);
        form.add(TextId::EmergencyLongPress, ControlKind::Edit);
        form.add(TextId::Compandor, ControlKind::CheckBox);
        relabel(form, 0);
        fillChoices(form, kControls);
    }
    test::TempHome home;
    Form form;
};

TEST_F(RecordFormTest, ListsGoByCodeAndUnknownValuesStayUntilChosen) {
    std::array<uint8_t, 3> high{0x2F, 10, 0x08}, unknown{0xF3, 10, 0x00};
    loadRecord(form, high, kControls);
    EXPECT_EQ(form[TextId::PowerLevels].selectedCode(), 2);
    EXPECT_EQ(form[TextId::EmergencyLongPress].text, "1.0");
    EXPECT_TRUE(form[TextId::Compandor].checked);

    // A power code the list has no entry for selects nothing, whatever was shown before,
    // and storing keeps it; the other nibble is never touched.
    loadRecord(form, unknown, kControls);
    EXPECT_EQ(form[TextId::PowerLevels].selection, -1);
    storeRecord(form, unknown, kControls);
    EXPECT_EQ(unknown[0], 0xF3);
    EXPECT_EQ(displayText(unknown, kControls[0]), "");

    form.userSelect(TextId::PowerLevels, 0);
    form.userSetText(TextId::EmergencyLongPress, "2.47");
    form.fire(TextId::EmergencyLongPress, FormEvent::FocusOut);
    form.fire(TextId::Compandor, FormEvent::Clicked);
    storeRecord(form, unknown, kControls);
    EXPECT_EQ(unknown, (std::array<uint8_t, 3>{0x03, 24, 0x08}));

    // The text face: what is shown, and typed texts read back (no entry: every bit).
    EXPECT_EQ(displayText(unknown, kControls[0]), "Low");
    EXPECT_TRUE(storeText(unknown, kControls[0], "High"));
    EXPECT_EQ(unknown[0], 0x23);
    EXPECT_TRUE(storeText(unknown, kControls[0], "Loud"));
    EXPECT_EQ(unknown[0], 0xF3);
}

// A list element of its own kind, and a host that records what the frame is told.
struct Item : ListRecord {
    Item() : ListRecord(1) {}
};
struct Host : FrameHost {
    void pageMoved(FormPage&, NavCommand command, int number) override {
        moves.push_back({command, number});
    }
    void openEditor(int, int) override {}
    std::vector<std::pair<NavCommand, int>> moves;
};

TEST(ListEditor, MovesWithinTheListAndTellsFrameAndViews) {
    RecordList<Item> list([] { return std::make_unique<Item>(); });
    FormPage page("CViewItem");
    Host host;
    page.setHost(&host);
    std::vector<std::string> steps;
    ListEditor<Item> editor(
        page, list, 3,
        {.add = [&]() -> Item& { return list.create(); },
         .remove =
             [&](size_t at) {
                 if (list.size() < 2)
                     return false;
                 list.remove(at);
                 return true;
             },
         .commit = [&] { steps.push_back("commit"); },
         .show =
             [&](Item& i) { steps.push_back("show " + std::to_string(list.indexOf(&i) + 1)); }});
    std::vector<ChangeKind> told;
    int subscription =
        ImageChangeHub::instance().subscribe([&](const ImageChange& c) { told.push_back(c.kind); });

    editor.open();  // an empty list gets its first element
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(told, (std::vector<ChangeKind>{ChangeKind::Added}));

    struct Step {
        NavCommand command;
        int number;
        size_t size;
        int current;  // 0: none
    } steps_[] = {
        {NavCommand::Add, 0, 2, 2},    {NavCommand::Add, 0, 3, 3},
        {NavCommand::Add, 0, 3, 3},   // at the maximum: stays
        {NavCommand::Next, 0, 3, 3},  // at the end: stays
        {NavCommand::First, 0, 3, 1},  {NavCommand::Previous, 0, 3, 1},
        {NavCommand::GoTo, 2, 3, 2},   {NavCommand::Delete, 0, 2, 2},  // the next took its place
        {NavCommand::Delete, 0, 1, 1},                                 // the removed one was last
        {NavCommand::Delete, 0, 1, 1},  // refused: the last element stays
        {NavCommand::GoTo, 5, 1, 1},    // no such element: the shown one stays
    };
    for (const auto& s : steps_) {
        editor.navigate(s.command, s.number);
        EXPECT_EQ(list.size(), s.size) << static_cast<int>(s.command);
        EXPECT_EQ(editor.number(), s.current) << static_cast<int>(s.command);
    }
    // Every move committed first and told the frame the number.
    EXPECT_EQ(host.moves.size(), 11u);
    EXPECT_EQ(host.moves.back(), (std::pair{NavCommand::GoTo, 1}));
    EXPECT_EQ(told.size(), 12u);
    EXPECT_EQ(told[3], kindOf(NavCommand::Add));
    EXPECT_EQ(steps.front(), "show 1");
    EXPECT_EQ(steps[1], "commit");
    EXPECT_EQ(steps.back(), "show 1");  // the go to nowhere showed the element again
    ImageChangeHub::instance().unsubscribe(subscription);
}

}  // namespace
}  // namespace mq::ui
