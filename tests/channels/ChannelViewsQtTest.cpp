// The channel views shown by the Qt binding: the grid's cells, in-place editors and row
// selection, and the editor's frequency controls, follow the form model. With MQ_SHOT_DIR set
// the test also leaves pictures of the pages there for a look by eye.

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "channels/pages/ChannelListView.h"
#include "channels/pages/ChannelViews.h"
#include "channels/pages/PersonalityViews.h"
#include "tests/channels/PageTestSupport.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"

namespace mq::pages {
namespace {

using test::PageTest;

// Saves a picture only when MQ_SHOT_DIR is set, so ordinary runs skip it; the fixed 420 height and
// the event pass let the layout settle before grab() paints the widget.
void shoot(ui::FormWidget& w, const char* name, int width = 760) {
    const char* dir = std::getenv("MQ_SHOT_DIR");
    if (!dir)
        return;
    w.resize(width, 420);
    QApplication::processEvents();
    w.grab().save(QString("%1/%2.png").arg(dir, name));
}

class ChannelViewsQtTest : public PageTest {
protected:
    // The Qt application is made before the base set-up. MQ_SHOT_LANGUAGE, when set, reopens the
    // settings with that language index so the pictures show its texts.
    void SetUp() override {
        test::qtApp();
        PageTest::SetUp();
        if (const char* lang = std::getenv("MQ_SHOT_LANGUAGE"))
            home.openSettings(std::atoi(lang));
    }
};

// Channels 1 and 2 keep the default CTCSS receive while channel 3 uses DCS, so the grid's rows
// differ in which tone cell can be edited.
TEST_F(ChannelViewsQtTest, GridCellsAndEditorsFollowTheModel) {
    makeChannels(3);
    book.channels()[2].bytes()[13] = 0x80;  // channel 3 receives with a DCS code
    CViewChannelList view(book);
    view.initialUpdate();
    ui::FormWidget w(view.form());
    w.show();
    auto* table = qobject_cast<QTableWidget*>(w.widgetFor(ChanId::kGrid));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), GridColumn::kCount);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(ui::us(table->horizontalHeaderItem(GridColumn::kRxFrequency)->text()),
              language().text(3665));
    EXPECT_GE(table->columnWidth(GridColumn::kRxCtcss), 50);

    // A cell counts as editable by its item flag. Only the tone column matching the row's receive
    // type is editable, so row 1 takes CTCSS and row 3 DCS, and the number column is never
    // editable.
    auto editable = [&](int r, int c) {
        return bool(table->item(r, c)->flags() & Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(0, GridColumn::kRxCtcss));
    EXPECT_FALSE(editable(0, GridColumn::kRxDcs));
    EXPECT_FALSE(editable(2, GridColumn::kRxCtcss));
    EXPECT_TRUE(editable(2, GridColumn::kRxDcs));
    EXPECT_FALSE(editable(0, GridColumn::kNumber));
    // A cell that cannot be edited is painted with the palette's button brush.
    EXPECT_EQ(table->item(0, GridColumn::kRxDcs)->background(),
              table->palette().brush(QPalette::Button));

    // The in-place editors: a list that also takes typing, a short digits-only edit.
    auto* delegate = table->itemDelegate();
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> list(delegate->createEditor(
        table->viewport(), option, table->model()->index(0, GridColumn::kRxCtcss)));
    auto* combo = qobject_cast<QComboBox*>(list.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 51);
    std::unique_ptr<QWidget> freq(delegate->createEditor(
        table->viewport(), option, table->model()->index(0, GridColumn::kRxFrequency)));
    auto* edit = qobject_cast<QLineEdit*>(freq.get());
    ASSERT_NE(edit, nullptr);
    // The frequency edit holds at most 9 characters and drops what is not a digit or the point, so
    // the typed x is lost.
    EXPECT_EQ(edit->maxLength(), 9);
    QTest::keyClicks(edit, "44x6.0012");
    EXPECT_EQ(edit->text(), "446.0012");
    // Row 1 receives with CTCSS, so its DCS cell gets no editor at all.
    EXPECT_EQ(delegate->createEditor(table->viewport(), option,
                                     table->model()->index(0, GridColumn::kRxDcs)),
              nullptr);

    // A finished edit commits the row and the widget shows the result.
    table->item(1, GridColumn::kRxFrequency)->setText("446.0012");
    // Setting the item's text commits it to channel 2: 446.0012 is stored as 0x44600000, whose hex
    // digits spell the frequency, and the cell is rewritten as 446.00000 with five decimals.
    EXPECT_EQ(book.channels()[1].rxFrequency(), 0x44600000u);
    EXPECT_EQ(table->item(1, GridColumn::kRxFrequency)->text(), "446.00000");
    // Switching row 2's receive type to CDCSS swaps which of its tone cells is editable.
    table->item(1, GridColumn::kRxType)->setText("CDCSS");
    EXPECT_TRUE(editable(1, GridColumn::kRxDcs));
    EXPECT_FALSE(editable(1, GridColumn::kRxCtcss));

    // Through the in-place editors as the user works them: Enter takes a list entry, Escape
    // drops a typed frequency.
    list.reset();
    freq.reset();
    // The hand-made editors were viewport children too; with them gone, findChild finds only the
    // editor the view opens.
    w.show();
    QApplication::setActiveWindow(&w);
    auto* power = table->item(0, GridColumn::kPower);
    table->setCurrentItem(power);
    table->editItem(power);
    auto* powerList = table->viewport()->findChild<QComboBox*>();
    ASSERT_NE(powerList, nullptr);
    powerList->setCurrentIndex(0);  // Low
    QTest::keyClick(powerList, Qt::Key_Return);
    QApplication::processEvents();  // the view commits and closes the editor queued
    // Power is read from the high four bits of byte 17, where Low stores 0.
    EXPECT_EQ(book.channels()[0].bytes()[17] >> 4, 0);
    auto* rxCell = table->item(0, GridColumn::kRxFrequency);
    table->setCurrentItem(rxCell);
    table->editItem(rxCell);
    auto* rxEdit = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(rxEdit, nullptr);
    rxEdit->setText("455");
    // Escape drops the typed 455, so the cell and the record keep the earlier 400.32500.
    QTest::keyClick(rxEdit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(rxCell->text(), "400.32500");
    EXPECT_EQ(book.channels()[0].rxFrequency(), 0x40032500u);

    // Selecting a cell in row 3 makes channel 3 the view's current one and publishes its id
    // through the shared cursor, which TearDown clears.
    table->setCurrentCell(2, 1);
    EXPECT_EQ(view.current(), &book.channels()[2]);
    EXPECT_EQ(ChannelCursor::instance().current(), book.channels()[2].id());
    shoot(w, "channel-list", 1280);
}

TEST_F(ChannelViewsQtTest, EditorShowsEditsOrPlanListsAndClampsTypedFrequencies) {
    makeChannels(2, 2);
    {
        // Two personalities and the 400-470 range give a free frequency edit. The block ends the
        // view and the widget before the model changes.
        CViewChannel view(book, &prompt);
        view.initialUpdate();
        ui::FormWidget w(view.form());
        w.show();
        QApplication::setActiveWindow(&w);
        auto* rx = qobject_cast<QLineEdit*>(w.widgetFor(ChanId::kRxFreq));
        ASSERT_NE(rx, nullptr);
        EXPECT_TRUE(rx->isVisibleTo(&w));
        EXPECT_FALSE(w.widgetFor(ChanId::kRxFreqList)->isVisibleTo(&w));
        rx->setFocus();
        rx->selectAll();
        // 470.5 lies above the range, so the edit is clamped to 470.00000 and one prompt is
        // raised.
        QTest::keyClicks(rx, "470.5");
        QTest::keyClick(rx, Qt::Key_Return);  // finishes the edit and moves on
        EXPECT_EQ(rx->text(), "470.00000");
        EXPECT_EQ(prompt.ids(), std::vector<int>{1164});
        shoot(w, "channel-basic");
        view.form().setSelection(ChanId::kSheet, 1);
        shoot(w, "channel-misc");
        view.form().setSelection(ChanId::kSheet, 0);
    }

    // With the 446-447 range the editor offers plan frequencies in a list instead of the edit. The
    // channels are made again under the new range, with no extra personality.
    test::useModel("MQ-370", "446-447");
    book.channels().clear();
    makeChannels(2, 0);
    CViewChannel view(book, &prompt);
    view.initialUpdate();
    ui::FormWidget w(view.form());
    w.show();
    EXPECT_FALSE(w.widgetFor(ChanId::kRxFreq)->isVisibleTo(&w));
    auto* list = qobject_cast<QComboBox*>(w.widgetFor(ChanId::kRxFreqList));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&w));
    EXPECT_EQ(list->currentText(), "446.04375");
    // Choosing plan entry 0 disables the receive type and moves the transmit list to its first
    // entry.
    emit list->activated(0);
    EXPECT_FALSE(w.widgetFor(ChanId::kRxType)->isEnabled());
    EXPECT_EQ(qobject_cast<QComboBox*>(w.widgetFor(ChanId::kTxFreqList))->currentIndex(), 0);
    emit list->activated(1);
    shoot(w, "channel-basic-446");
}

TEST_F(ChannelViewsQtTest, PersonalityPages) {
    // No personality exists yet; opening the view gives one with the 60 timeout.
    CViewPersonality view(book);
    view.initialUpdate();
    ui::FormWidget w(view.form());
    w.show();
    auto* timeout = qobject_cast<QComboBox*>(w.widgetFor(PersId::kTxTimeout));
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(timeout->currentText(), "60");
    // With the timeout off, the pre-alert list keeps a single entry and Reset is disabled; entry 4
    // turns the timer back on for the pictures.
    emit timeout->activated(0);  // "Off"
    EXPECT_EQ(qobject_cast<QComboBox*>(w.widgetFor(PersId::kPreAlert))->count(), 1);
    EXPECT_FALSE(w.widgetFor(PersId::kReset)->isEnabled());
    emit timeout->activated(4);
    shoot(w, "personality-rxtx");
    view.form().setSelection(PersId::kSheet, 1);
    shoot(w, "personality-signaling");
    view.form().setSelection(PersId::kSheet, 0);
}

}  // namespace
}  // namespace mq::pages
