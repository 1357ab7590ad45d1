// Editing channels in the running program, as a user does: the channel editor and the grid
// open side by side and stay in step, channels and personalities are added and deleted with
// the tree following, and a saved file reopens with every value as entered.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/MainFrame.h"
#include "channels/pages/ChannelListView.h"
#include "channels/pages/ChannelViews.h"
#include "channels/pages/PersonalityViews.h"
#include "core/InvalidEntryLog.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"

namespace mq::pages {
namespace {

using app::CChildFrame;

class SaveTo : public FileChooser {
public:
    explicit SaveTo(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<SaveChoice> chooseSave(const std::filesystem::path&,
                                         const CodeplugHeader&) override {
        return SaveChoice{path_, "channels"};
    }

private:
    std::filesystem::path path_;
};

TEST(ChannelEditingApp, EditorAndGridStayInStepThroughEditsListChangesAndAFile) {
    test::qtApp();
    test::TempHome home;
    test::ScriptedPrompt prompt;
    SaveTo chooser(home.file("sixteen.dat"));
    app::registerEditors();
    app::FrameOptions options;
    options.prompt = &prompt;
    options.recentStore = home.file("recent.ini");
    options.saveChooser = &chooser;
    app::CMainFrame frame(std::move(options));
    frame.start();
    frame.show();
    auto& image = RadioImage::instance();
    ASSERT_EQ(image.channels().size(), 16u);

    // The channel editor, then the grid through the view switch.
    CChildFrame* editor = frame.openEditor(32822, 1);
    ASSERT_NE(editor, nullptr);
    auto& channelView = dynamic_cast<CViewChannel&>(editor->page());
    channelView.switchView();
    CChildFrame* gridWindow = frame.editorWindow(ChanId::kChannelListCommand);
    ASSERT_NE(gridWindow, nullptr);
    auto* table = qobject_cast<QTableWidget*>(gridWindow->formWidget().widgetFor(ChanId::kGrid));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 16);

    // Every channel edited in the grid: frequencies, a tone and the power.
    auto rxText = [](int r) {
        return "43" + std::to_string(r / 10) + "." + std::to_string(r % 10) + "1234";
    };
    for (int r = 0; r < 16; ++r) {
        table->setCurrentCell(r, 0);
        table->item(r, GridColumn::kRxFrequency)->setText(QString::fromStdString(rxText(r)));
        table->item(r, GridColumn::kTxFrequency)->setText("450.0125");
        table->item(r, GridColumn::kRxCtcss)->setText("88.5");
        table->item(r, GridColumn::kPower)->setText(r % 2 ? "Low" : "High");
        // The editor shows the row's channel as the grid left it.
        auto* rx = qobject_cast<QLineEdit*>(editor->formWidget().widgetFor(ChanId::kRxFreq));
        EXPECT_EQ(rx->text(), table->item(r, GridColumn::kRxFrequency)->text()) << r;
        if (r > 0) {  // the tree follows every move; opening the editor left it where it was
            EXPECT_EQ(frame.tree()->currentItem()->text(0).toStdString(),
                      "Channel " + std::to_string(r + 1));
        }
    }
    // 430.11234 lies off every grid: down to 2.5 kHz, which is on the 5 kHz grid.
    EXPECT_EQ(table->item(1, GridColumn::kRxFrequency)->text(), "430.11000");
    EXPECT_EQ(image.channels()[1].rxFrequency(), 0x43011000u);

    // One by one in the editor: first, then the next channel's receive frequency.
    editor->barButton(CChildFrame::kFirst)->click();
    editor->barButton(CChildFrame::kNext)->click();
    ASSERT_EQ(channelView.current(), &image.channels()[1]);
    auto* rx = qobject_cast<QLineEdit*>(editor->formWidget().widgetFor(ChanId::kRxFreq));
    rx->setText("441.5");
    channelView.form().userSetText(ChanId::kRxFreq, "441.5");
    channelView.form().fire(ChanId::kRxFreq, ui::FormEvent::FocusOut);
    EXPECT_EQ(table->item(1, GridColumn::kRxFrequency)->text(), "441.50000");

    // Delete channel 2 and add one: tree and grid follow.
    editor->barButton(CChildFrame::kDelete)->click();
    EXPECT_EQ(frame.nodesWithId(32822).size(), 15u);
    EXPECT_EQ(table->rowCount(), 15);
    EXPECT_EQ(table->item(1, GridColumn::kNumber)->text(), "2");
    EXPECT_EQ(table->item(1, GridColumn::kRxFrequency)->text(), "430.21000");
    EXPECT_TRUE(editor->barButton(CChildFrame::kAdd)->isEnabled());
    editor->barButton(CChildFrame::kAdd)->click();
    EXPECT_EQ(frame.nodesWithId(32822).size(), 16u);
    EXPECT_EQ(table->rowCount(), 16);
    EXPECT_FALSE(editor->barButton(CChildFrame::kAdd)->isEnabled());

    // A second personality, chosen for channel 16 on the Miscellaneous page.
    CChildFrame* persons = frame.openEditor(32824, 1);
    ASSERT_NE(persons, nullptr);
    persons->barButton(CChildFrame::kAdd)->click();
    EXPECT_EQ(frame.nodesWithId(32824).size(), 2u);
    ASSERT_EQ(channelView.form()[ChanId::kPersonalityList].items.size(), 2u);
    channelView.form().userSelect(ChanId::kPersonalityList, 1);
    EXPECT_EQ(image.channels()[15].personalityIndexInRecord(), 1);

    // The deleted channel was a scan list member: the user takes it out of the scan list
    // (the scan list editor's work) before saving.
    image.book().scanLists().forEach([&](ScanList& s) {
        ScanFields f = s.toFields();
        s.readMembers(f);
        std::array<int, ScanListRecord::kMemberCount> kept{};
        size_t n = 0;
        for (int id : f.memberIds)
            if (id && image.channels().findById(id))
                kept[n++] = id;
        f.memberIds = kept;
        f.entryCountText = std::to_string(n);
        s.writeMembers(f);
        s.withdraw();
    });

    std::vector<uint32_t> rxBefore, txBefore;
    image.channels().forEach([&](Channel& c) {
        rxBefore.push_back(c.rxFrequency());
        txBefore.push_back(c.txFrequency());
    });
    ASSERT_TRUE(frame.command(57603));  // Save
    for (const auto& e : InvalidEntryLog::instance().entries())
        ADD_FAILURE() << e.column1 << " | " << e.column2;
    ASSERT_TRUE(std::filesystem::exists(home.file("sixteen.dat")));
    prompt.answers = {Answer::Yes};
    frame.command(57600);  // New
    EXPECT_NE(image.channels()[1].rxFrequency(), rxBefore[1]);
    ASSERT_TRUE(frame.document().open(home.file("sixteen.dat")));
    ASSERT_EQ(image.channels().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(image.channels()[i].rxFrequency(), rxBefore[i]) << i;
        EXPECT_EQ(image.channels()[i].txFrequency(), txBefore[i]) << i;
    }
    EXPECT_EQ(image.channels()[0].txFrequency(), 0x45001250u);
    EXPECT_EQ(image.channels()[0].rxTone().index(), CtcssTable::indexOf(885));
    EXPECT_EQ(image.channels()[2].bytes()[17] >> 4, 0);  // Low
    EXPECT_EQ(image.personalities().size(), 2u);
    EXPECT_EQ(image.channels()[15].personalityId(), image.personalities()[1].id());
    frame.closeAllEditors();
}

}  // namespace
}  // namespace mq::pages
