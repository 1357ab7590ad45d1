// The Qt binding keeps widgets and the form model in step both ways and turns the user's
// keys into form events.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/Settings.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::ui {
namespace {

// Builds a form with a group of labelled rows, a numeric edit, a combo box, a check box and an
// edit left out of the layout. Checks that model changes reach the widgets, and that user input
// reaches the model and its events.
TEST(FormWidget, BindsModelAndWidgetsBothWays) {
    test::qtApp();
    Form form;
    form.add(10, ControlKind::GroupBox, "Group");
    form.add(11, ControlKind::Label, "Value");
    form.add(12, ControlKind::Edit);
    form.add(13, ControlKind::Label, "Choice");
    form.add(14, ControlKind::ComboBox);
    form.add(15, ControlKind::CheckBox, "Check");
    form.add(16, ControlKind::Edit);  // not in the layout: still shown
    form.setLayout(layout::column(
        {layout::group(10, {layout::row(11, 12), layout::row(13, 14)}), layout::control(15)}));
    form.setNumeric(12, parseNumericParams("0:5:100:10:0:1:1"));
    form.setItems(14, {{3, "three"}, {8, "eight"}});

    std::vector<std::string> events;
    form.onAny([&](int id, FormEvent e) {
        if (e == FormEvent::FocusIn)
            return;
        // Events are stored as id:number, so the checks at the end compare against the integer
        // values of FormEvent.
        events.push_back(std::to_string(id) + ":" + std::to_string(static_cast<int>(e)));
    });

    FormWidget w(form);
    w.show();
    // The focus changes and key clicks below need an active window.
    QApplication::setActiveWindow(&w);
    auto* edit = qobject_cast<QLineEdit*>(w.widgetFor(12));
    auto* combo = qobject_cast<QComboBox*>(w.widgetFor(14));
    auto* check = qobject_cast<QCheckBox*>(w.widgetFor(15));
    ASSERT_TRUE(edit && combo && check && w.widgetFor(16));
    EXPECT_EQ(qobject_cast<QGroupBox*>(w.widgetFor(10))->title(), "Group");
    EXPECT_EQ(w.idOf(edit), 12);

    // Model to widget.
    form.setNumericCode(12, 7);
    EXPECT_EQ(edit->text(), "3.5");
    form.selectCode(14, 8);
    EXPECT_EQ(combo->currentText(), "eight");
    form.setEnabled(15, false);
    EXPECT_FALSE(check->isEnabled());
    form.setEnabled(15, true);

    // Widget to model: typing, Enter (finishes the edit and moves on), F1.
    edit->setFocus();
    edit->clear();
    // The model's text is cleared as well as the widget's, so the typed keys start from empty on
    // both sides.
    form.userSetText(12, "");
    // The widget passes the keys through the same filter as the model's userSetText, so the x is
    // dropped and the model holds "4.27".
    QTest::keyClicks(edit, "4x.27");
    EXPECT_EQ(form[12].text, "4.27");
    // Enter finishes the edit: 42 tenths gives code 8 and the text "4.2", and focus moves to the
    // next widget.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "4.2");
    EXPECT_EQ(form[12].numericCode, 8);
    EXPECT_FALSE(edit->hasFocus());

    // F1 on a bound widget emits helpRequested with that control's id, here 15 for the check box.
    QSignalSpy help(&w, &FormWidget::helpRequested);
    QTest::keyClick(check, Qt::Key_F1);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 15);

    check->click();
    EXPECT_TRUE(form[15].checked);
    EXPECT_TRUE(check->isChecked());
    // Emitting activated directly stands in for a user's choice, which setCurrentIndex would not
    // be; index 0 maps to code 3.
    emit combo->activated(0);
    EXPECT_EQ(form[14].selectedCode(), 3);

    auto contains = [&](const std::string& s) {
        return std::find(events.begin(), events.end(), s) != events.end();
    };
    EXPECT_TRUE(contains("12:5"));  // EditFinished
    EXPECT_TRUE(contains("15:3"));  // Clicked
    EXPECT_TRUE(contains("14:2"));  // SelectionChanged
}

}  // namespace
}  // namespace mq::ui

namespace mq::ui {
namespace {

// A picture label gains a pixmap once the model sets a picture path. A grid with fitContents sizes
// itself so that all 16 rows and both columns show together.
TEST(FormWidget, PicturesAndGridsThatFitTheirContents) {
    test::qtApp();
    // The copied home supplies radio6661.png under the settings' program folder.
    test::TempHome home;
    Form form;
    form.add(1, ControlKind::Picture);
    form.add(2, ControlKind::Grid);
    auto& grid = form.configure(2);
    grid.fitContents = true;
    grid.columnWidths = {40, 120};
    grid.cellKinds.assign(16, {CellKind::Fixed, CellKind::Text});
    form.setColumns(2, {"No.", "Value"});
    form.setCells(2, std::vector<std::vector<std::string>>(16, {"1", "x"}));
    form.setLayout(layout::columns({layout::control(1), layout::control(2)}));
    FormWidget w(form);
    w.show();

    auto* picture = qobject_cast<QLabel*>(w.widgetFor(1));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());
    form.setPicture(1, (settings().programDir() / "radio6661.png").string());
    EXPECT_FALSE(picture->pixmap().isNull());

    // Every row and column shows at once, without scrolling.
    auto* table = qobject_cast<QTableWidget*>(w.widgetFor(2));
    ASSERT_NE(table, nullptr);
    // Pending layout events are processed so the table has its final size before the last cell is
    // measured.
    QApplication::processEvents();
    // item(15, 1) is the last row and last column; its rectangle must lie wholly inside the
    // viewport.
    const QRect last = table->visualItemRect(table->item(15, 1));
    EXPECT_TRUE(table->viewport()->rect().contains(last)) << last.bottom();
}

// showTopic returns true and loads the topic's page for a known topic number. Otherwise it loads
// the index page and returns false. The test then checks that each page in the mqcps_E folder also
// exists in mqcps_S.
TEST(HelpWindow, ShowsTheTopicOrFallsBackToTheDefaultTopic) {
    test::qtApp();
    test::TempHome home;
    // The help file name picks the page folder: mqcps_E.chm leads to help/mqcps_E/.
    settings().helpFile = "mqcps_E.chm";
    auto& help = HelpWindow::instance();
    EXPECT_TRUE(help.showTopic(32773));
    EXPECT_TRUE(help.currentPage().endsWith("help/mqcps_E/32773.html"));
    EXPECT_FALSE(help.showTopic(4711));
    EXPECT_TRUE(help.currentPage().endsWith("help/mqcps_E/index.html"));
    // HelpWindow::instance() outlives this test, so its window is hidden again here.
    help.hide();

    // Every page exists in both languages.
    std::filesystem::path source = MQ_SOURCE_DATA_DIR;
    // Only file names are compared; the contents are not read.
    for (const auto& page : std::filesystem::directory_iterator(source / "help" / "mqcps_E"))
        EXPECT_TRUE(std::filesystem::exists(source / "help" / "mqcps_S" / page.path().filename()))
            << page.path().filename();
}

// A fitWidth grid widens to show all of its columns even with a list box beside it in the same
// row. A tab sheet whose pages are all empty shrinks to its row of tabs.
TEST(FormWidget, GridsAsWideAsTheirColumnsAndSheetsWithoutPages) {
    test::qtApp();
    Form form;
    auto& grid = form.add(1, ControlKind::Grid);
    grid.fitWidth = true;
    // 17 columns of width 30 add up to 510, within the 700-wide window set below.
    grid.columnWidths.assign(17, 30);
    grid.cellKinds.assign(60, std::vector<CellKind>(17, CellKind::Text));
    form.setColumns(1, std::vector<std::string>(17, "_0"));
    form.setCells(1, std::vector<std::vector<std::string>>(60, std::vector<std::string>(17, "FF")));
    form.add(2, ControlKind::ListBox);
    form.add(3, ControlKind::Tabs);
    form.setItems(3,
                  {{0, "Point 1"}, {1, "Point 2"}, {2, "Point 3"}, {3, "Point 4"}, {4, "Point 5"}});
    int tabChoices = 0;
    // Counting SelectionChanged on the tabs shows that building the sheet fires none and one index
    // change fires exactly one.
    form.on(3, FormEvent::SelectionChanged, [&] { ++tabChoices; });
    form.add(4, ControlKind::Label, "below");
    form.setLayout(layout::column({layout::columns({layout::control(1), layout::control(2)}),
                                   layout::tabs(3, std::vector<LayoutItem>(5, layout::column({}))),
                                   layout::control(4)}));
    FormWidget w(form);
    // The size is set before show, so the first layout is done at 700 by 400.
    w.resize(700, 400);
    w.show();
    QApplication::processEvents();

    // Every column of a row on view, even with a neighbour that would share the width.
    auto* table = qobject_cast<QTableWidget*>(w.widgetFor(1));
    ASSERT_NE(table, nullptr);
    const QRect last = table->visualItemRect(table->item(0, 16));
    // item(0, 16) is the last column; its right edge must fall within the viewport, with no
    // horizontal scroll bar.
    EXPECT_LE(last.right(), table->viewport()->width()) << table->viewport()->width();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());

    // Empty pages: only the row of tabs, each tab on view.
    auto* sheet = qobject_cast<QTabWidget*>(w.widgetFor(3));
    ASSERT_NE(sheet, nullptr);
    // The sheet may be at most two units taller than its tab bar, so the empty pages take no room
    // of their own.
    EXPECT_LE(sheet->height(), sheet->tabBar()->height() + 2);
    EXPECT_LE(sheet->tabBar()->tabRect(4).right(), sheet->tabBar()->width());
    EXPECT_EQ(tabChoices, 0);  // building the sheet chose no tab
    // Changing the index in the widget, as a user would, reaches the model as one SelectionChanged
    // and selection 2.
    sheet->setCurrentIndex(2);
    EXPECT_EQ(tabChoices, 1);
    EXPECT_EQ(form[3].selection, 2);
}

}  // namespace
}  // namespace mq::ui
