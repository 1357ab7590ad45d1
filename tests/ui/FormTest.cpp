// The toolkit-neutral form model: numeric edit, relabeling from a language file, the model's
// own reactions to user events, and the navigation-bar state codes.

#include <gtest/gtest.h>

#include "tests/support/TempHome.h"
#include "ui/form/Form.h"
#include "ui/form/Navigation.h"
#include "ui/form/NumericEdit.h"
#include "ui/form/Relabel.h"

namespace mq::ui {
namespace {

// Each case runs a parameter string and a typed text through parseNumericParams and
// applyNumericEdit, then checks both the text shown back and the stored code. The cases cover
// clamping at either end, empty input, rounding at the fourth decimal, a second parameter set with
// two codes per step, and a number too long for any integer, which clamps instead of failing.
TEST(NumericEdit, ScalesClampsAndCodesTypedValues) {
    struct Case {
        const char* params;
        const char* typed;
        const char* shown;
        int code;
    } cases[] = {
        {"0:5:100:10:0:1:1", "3.27", "3.2", 6},  // 32 tenths, code 32/5
        {"0:5:100:10:0:1:1", "20", "10.0", 20},  // above max: clamped to 100
        {"0:5:100:10:0:1:1", "", "0.0", 0},
        {"400:25:450:1:0:1:0", "430", "430", 1},
        {"400:25:450:1:0:1:0", "12", "400", 0},  // below min
        {"0:1:10:1:0:1:0", "0.9995", "1", 1},    // rounds up from 0.9995
        {"0:1:10:1:0:1:0", "0.9994", "0", 0},
        {"10:10:90:10:3:2:2", "5", "5.00", 11},  // base 3, two codes per step
        {"0:1:100:1:0:1:0", "99999999999999999999", "100", 100},
    };
    for (const auto& c : cases) {
        auto p = parseNumericParams(c.params);
        ASSERT_TRUE(p) << c.params;
        auto v = applyNumericEdit(*p, c.typed);
        EXPECT_EQ(v.text, c.shown) << c.params << " typed " << c.typed;
        EXPECT_EQ(v.code, c.code) << c.params << " typed " << c.typed;
    }
    // A stored code shows the value of its step.
    EXPECT_EQ(numericTextForCode(*parseNumericParams("0:5:100:10:0:1:1"), 6), "3.0");
    // Converting a code back shows the value of its step, so code 6 shows "3.0" although "3.27"
    // was typed to reach it: whatever lies between steps is lost in the round trip.
    EXPECT_EQ(numericTextForCode(*parseNumericParams("10:10:90:10:3:2:2"), 11), "5.00");
    // Refused strings include a list text, a string with six fields, an empty string, and zero or
    // negative values in fields that are positive in every accepted case.
    for (const char* bad : {"1.Low;2.High", "0:0:10:1:0:1:0", "0:1:10:0:0:1:0", "0:1:10:1:0:1",
                            "0:1:10:1:0:0:0", "", "0:1:10:-1:0:1:0"})
        EXPECT_FALSE(parseNumericParams(bad)) << bad;
}

// Writes a small language file into an empty scratch folder and builds a form with one control of
// each kind the file labels, plus a button the file has no text for.
class RelabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The key ending in 1000 gives the title of dialog 1000, and keys ending in a control's id
        // give that control's text, as the expectations below check.
        home.write("T.lng",
                   "[MQ-470]\nS0000104=1\nS0001700=3\n"
                   "[Setting]\nLanguage=Test\n"
                   "S0201000=Dialog Title\n"
                   "S0200101=Power\n"                        // label
                   "S0200102=0.Low;1.Middle;2.High\n"        // drop-down list
                   "S0200103=1.One;0:1:3:1:0:1:0;7.Seven\n"  // list box: choices only
                   "S0200104=Narrow\n"                       // check box, switched off for MQ-470
                   "S0200105=0:5:100:10:0:1:1\n"             // numeric edit
                   "S0200107=Apply\n");
        // ASSERT stops the test here if the file fails to load, so nothing is relabelled from an
        // empty language.
        ASSERT_TRUE(lang.load(home.file("T.lng")));
        form.add(101, ControlKind::Label, "static");
        form.add(102, ControlKind::ComboBox);
        form.add(103, ControlKind::ListBox);
        form.add(104, ControlKind::CheckBox, "built-in");
        form.add(105, ControlKind::Edit);
        form.add(106, ControlKind::PushButton, "keeps me");  // no text 106
        form.add(107, ControlKind::PushButton, "old");
    }
    // false: the folder starts empty, so T.lng is the only language file in it.
    test::TempHome home{false};
    Language lang;
    Form form;
};

TEST_F(RelabelTest, LocalisesEveryKindAndDisablesSwitchedOffControls) {
    // The radio type is set before relabel because relabel uses it to decide which controls to
    // switch off.
    lang.setRadioType("MQ-470");
    relabel(form, 1000, lang);
    EXPECT_EQ(form.title(), "Dialog Title");
    EXPECT_EQ(form[101].caption, "Power");
    ASSERT_EQ(form[102].items.size(), 3u);
    EXPECT_EQ(form[102].items[2], (ListItem{2, "High"}));
    // The list box keeps only the code.text entries; the numeric parameter group in the middle is
    // dropped.
    EXPECT_EQ(form[103].items, (std::vector<ListItem>{{1, "One"}, {7, "Seven"}}));
    EXPECT_EQ(form[104].caption, "Narrow");
    EXPECT_FALSE(form[104].enabled);  // S0000104=1 for MQ-470
    ASSERT_TRUE(form[105].numeric);
    EXPECT_EQ(form[105].numeric->max, 100);
    // relabel leaves a caption alone when the file has no key for that id, while 107, which has a
    // key, is replaced.
    EXPECT_EQ(form[106].caption, "keeps me");
    EXPECT_EQ(form[107].caption, "Apply");
    for (int id : {101, 102, 103, 105, 106, 107})
        EXPECT_TRUE(form[id].enabled) << id;

    // Another radio type switches nothing off.
    Form other;
    // A fresh form is used so the check does not depend on whether relabel turns back on a control
    // that was switched off earlier.
    other.add(104, ControlKind::CheckBox);
    lang.setRadioType("MQ-370");
    relabel(other, 1000, lang);
    EXPECT_TRUE(other[104].enabled);
}

// The form applies the user's side of each event (filtering typed text, toggling check boxes,
// clearing the other radio buttons of a group, selecting) before it calls the handlers. The
// handlers then run in the order the events happened.
TEST(Form, AppliesTheUsersSideOfEventsBeforeHandlers) {
    Form form;
    form.add(1, ControlKind::Edit);
    form.add(2, ControlKind::CheckBox);
    form.add(3, ControlKind::RadioButton);
    form.add(4, ControlKind::RadioButton);
    form.add(5, ControlKind::RadioButton);
    form.add(6, ControlKind::ComboBox);
    form.setRadioGroup(3, 1);
    form.setRadioGroup(4, 1);
    form.setRadioGroup(5, 2);
    form.setNumeric(1, parseNumericParams("0:5:100:10:0:1:1"));
    form.setItems(6, {{5, "five"}, {9, "nine"}});

    std::vector<int> echoed;
    // The observer hears changes the model reports to widgets; the user's own typing through
    // userSetText is not reported back.
    form.setObserver([&](int id) { echoed.push_back(id); });
    std::vector<std::string> seen;
    form.on(1, FormEvent::FocusOut, [&] { seen.push_back("out " + form[1].text); });
    form.on(6, FormEvent::SelectionChanged,
            [&] { seen.push_back("code " + std::to_string(form[6].selectedCode())); });
    form.onAny([&](int id, FormEvent e) {
        if (e == FormEvent::Clicked)
            seen.push_back("click " + std::to_string(id));
    });

    // Letters are dropped while typing, but the value is not stepped or coded until focus leaves.
    form.userSetText(1, "7a.35x");  // letters are not accepted
    EXPECT_EQ(form[1].text, "7.35");
    EXPECT_TRUE(echoed.empty());  // the user's own typing is not echoed back
    form.fire(1, FormEvent::FocusOut);
    // On FocusOut, 73 tenths at five tenths per code gives code 14, the same division as the first
    // NumericEdit case, and the text is cut back to the step value "7.3".
    EXPECT_EQ(form[1].text, "7.3");
    EXPECT_EQ(form[1].numericCode, 14);

    form.fire(2, FormEvent::Clicked);
    EXPECT_TRUE(form[2].checked);
    form.fire(5, FormEvent::Clicked);
    form.fire(3, FormEvent::Clicked);
    // Radio buttons 3 and 4 share group 1 and 5 is alone in group 2, so clicking 4 unchecks 3 but
    // leaves 5 checked.
    form.fire(4, FormEvent::Clicked);
    EXPECT_FALSE(form[3].checked);
    EXPECT_TRUE(form[4].checked);
    EXPECT_TRUE(form[5].checked);  // another group

    // Index 1 is the second item, code 9, which is what the SelectionChanged handler sees.
    form.userSelect(6, 1);
    // The onAny handler records only clicks; the "out" and "code" entries come from the
    // per-control handlers.
    EXPECT_EQ(
        (std::vector<std::string>{"out 7.3", "click 2", "click 5", "click 3", "click 4", "code 9"}),
        seen);

    form.setEnabled(2, false);
    form.fire(2, FormEvent::Clicked);  // a disabled control does not react
    EXPECT_TRUE(form[2].checked);
    // A code absent from the items is refused with false and leaves the selection at -1, meaning
    // nothing is selected.
    EXPECT_FALSE(form.selectCode(6, 7));
    EXPECT_EQ(form[6].selection, -1);
}

TEST(Navigation, StateCodesSetTheSixButtons) {
    using B = NavButtons;
    auto code = [](int n) { return static_cast<ButtonState>(n); };  // the codes are numbers
    // Each state code is cast from its number and applied to a starting set of flags; codes 8 and
    // 9 are checked from all-false flags instead of the default ones.
    EXPECT_EQ(applyButtonState({}, code(0)), (B{false, true, true, true}));
    EXPECT_EQ(applyButtonState({}, code(1)), (B{false, false, true, false}));
    EXPECT_EQ(applyButtonState({}, code(4)), (B{true, false, false, true}));
    EXPECT_EQ(applyButtonState({}, code(7)), (B{false, false, false, false}));
    B none{false, false, false, false};
    EXPECT_EQ(applyButtonState(none, code(8)), (B{false, false, true, false}));
    EXPECT_EQ(applyButtonState(none, code(9)), none);
}

// numberedEditorState takes the list size, the maximum and the current number, and decides whether
// the bar shows and which code its buttons take. Maximum 0 hides the bar whatever the count. A
// full list uses 2, 4 and 6 for first, last and middle; a list with room left uses 0, 3 and 5. A
// single element gives 1, or 7 when the maximum is also 1.
TEST(Navigation, NumberedEditorStateFollowsPositionCountAndMaximum) {
    struct Case {
        int count, maximum, number;
        bool shown;
        int code;
    } cases[] = {
        {3, 0, 1, false, 0},                         // no list: buttons hidden
        {1, 1, 1, true, 7},                          // the one DTMF system
        {16, 16, 1, true, 2},                        // full list, first
        {16, 16, 16, true, 4},                       // full list, last
        {16, 16, 7, true, 6},  {1, 16, 1, true, 1},  // one channel
        {3, 16, 1, true, 0},   {3, 16, 3, true, 3}, {3, 16, 2, true, 5},
    };
    for (const auto& c : cases) {
        auto state = numberedEditorState(c.count, c.maximum, c.number);
        EXPECT_EQ(state.shown, c.shown) << c.count << "/" << c.maximum << " #" << c.number;
        if (c.shown)
            EXPECT_EQ(static_cast<int>(state.buttons), c.code)
                << c.count << "/" << c.maximum << " #" << c.number;
        else
            EXPECT_EQ(state.hidden, HiddenBar::Navigation);
    }
    // A trailing number in the caption is replaced by one derived from the position. "Channel 1"
    // counts from 1, while "Personality 0" counts from 0, so position 3 shows 2. A caption with no
    // number gets one appended without a space.
    EXPECT_EQ(numberedCaption("Channel 1", 12), "Channel 12");
    EXPECT_EQ(numberedCaption("Channel 1", 1), "Channel 1");
    EXPECT_EQ(numberedCaption("Personality 0", 3), "Personality 2");
    EXPECT_EQ(numberedCaption("Scan List", 2), "Scan List2");
}

}  // namespace
}  // namespace mq::ui
