// Which fields of a form an edit changed, with their labels and both texts.

#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/TextIds.h"
#include "tests/support/TempHome.h"
#include "ui/form/FormChanges.h"

namespace mq::ui {
namespace {

enum : int {
    kRxLabel = 10,
    kRx,
    kPowerLabel,
    kPower,
    kScramble,
    kHidden,
    kGrid,
    kShownOnly,
    kNoLabel = 30,
    kSpacingLabel = 40,
    kSpacing
};

// A small editor: an edit with a unit in its label, a list laid out in a row, a check box,
// a hidden and a read-only edit, a grid with row headings, an edit whose label is the
// control one below it.
void build(Form& f) {
    f.add(kRxLabel, ControlKind::Label, "&RX Frequency[MHz]:");
    f.add(kRx, ControlKind::Edit);
    f.add(kPowerLabel, ControlKind::Label, "Power Level");
    f.add(kPower, ControlKind::ComboBox);
    f.setItems(kPower, {{0, "Low"}, {2, "High"}});
    f.add(kScramble, ControlKind::CheckBox, "Scramble");
    f.add(kHidden, ControlKind::Edit);
    f.setVisible(kHidden, false);
    f.add(kShownOnly, ControlKind::Edit);
    f.setReadOnly(kShownOnly, true);
    f.add(kGrid, ControlKind::Grid);
    f.setColumns(kGrid, {"No.", "RX[MHz]", "TX[MHz]"});
    f.setCells(kGrid, {{"1", "400.00000", "400.00000"}, {"2", "", ""}});
    f.setCellKinds(kGrid, {{CellKind::Fixed, CellKind::Text, CellKind::Text},
                           {CellKind::Fixed, CellKind::Text, CellKind::Text}});
    f.add(kNoLabel, ControlKind::Edit);
    f.add(kSpacingLabel, ControlKind::Label, "接收频率（MHz）");
    f.add(kSpacing, ControlKind::Edit);
    f.setLayout(layout::column({layout::row(kRxLabel, kRx), layout::row(kPowerLabel, kPower)}));
}

TEST(FormChanges, NamesEachChangedFieldWithItsLabelAndBothTexts) {
    test::TempHome home;  // the check boxes' On and Off come from the language file
    struct Case {
        const char* what;
        std::function<void(Form&)> edit;
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected;
    };
    const Case cases[] = {
        {"edit",
         [](Form& f) { f.setText(kRx, "401.00000"); },
         {{"RX Frequency", "", "", "401.00000"}}},
        {"list", [](Form& f) { f.setSelection(kPower, 1); }, {{"Power Level", "", "", "High"}}},
        {"check box",
         [](Form& f) { f.setChecked(kScramble, true); },
         {{"Scramble", "", language().text(TextId::UncheckedText),
           language().text(TextId::CheckedText)}}},
        {"grid cell",
         [](Form& f) {
             f.setCells(kGrid, {{"1", "400.00000", "401.00000"}, {"2", "", ""}});
         },
         {{"TX", "1", "400.00000", "401.00000"}}},
        {"label one below, full-width unit, no label",
         [](Form& f) {
             f.setText(kSpacing, "1");
             f.setText(kNoLabel, "2");
         },
         {{"", "", "", "2"}, {"接收频率", "", "", "1"}}},
        {"hidden and read-only fields are not told",
         [](Form& f) {
             f.setText(kHidden, "1");
             f.setText(kShownOnly, "1");
         },
         {}},
    };
    for (const auto& c : cases) {
        Form form;
        build(form);
        auto before = shownValues(form);
        c.edit(form);
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> got;
        for (const auto& change : changedFields(form, before, shownValues(form)))
            got.emplace_back(change.label, change.rowHeading, change.before, change.after);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(FormChanges, TheControlThatFiredComesFirst) {
    Form form;
    build(form);
    auto before = shownValues(form);
    form.setText(kRx, "401.00000");
    form.setSelection(kPower, 0);
    auto changes = changedFields(form, before, shownValues(form), kPower);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].at.id, kPower);
    EXPECT_EQ(changes[1].at.id, kRx);
}

}  // namespace
}  // namespace mq::ui
