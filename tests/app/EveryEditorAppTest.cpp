// Every editor of the navigation tree in the running program, as a user meets them: each
// node opens its editor, one field of each is changed through its widget, the codeplug is
// saved, replaced by a new one and opened again, and every editor shows the value it was
// given; the command-line dump of the file shows the values of the record editors too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <set>

#include "app/frame/Application.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "core/CommandIds.h"
#include "core/ControlFields.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "image/RadioImage.h"
#include "tests/support/RunTool.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tests/ui/QtTestApp.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {
namespace {

class SaveTo : public FileChooser {
public:
    explicit SaveTo(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<SaveChoice> chooseSave(const std::filesystem::path&,
                                         const CodeplugHeader&) override {
        return SaveChoice{path_, "every editor"};
    }

private:
    std::filesystem::path path_;
};

// What was changed in an editor, and what it must show again.
struct Edit {
    int commandId;
    int controlId;
    std::string shown;  // a list's entry, a check box's "1" or "0", a grid cell's text
};

constexpr int kGridRow = 1, kGridColumn = 1;
constexpr const char* kGridTyped = "150.0125";
constexpr const char* kGridShown = "150.01250";

// The control edited where it is not the first list: the channel spacing is never kept in
// the image, so the channel editor changes its power level.
int preferredControl(int commandId) {
    return commandId == CommandId::Channel ? TextId::PowerLevels : 0;
}

// Changes the first field the user can change: a list to another entry, else a check box,
// else a grid cell. Nothing for an editor that only shows.
std::optional<Edit> editOne(CChildFrame& window) {
    auto& form = window.page().form();
    auto usable = [&](int id) {
        const auto& c = form[id];
        QWidget* w = window.formWidget().widgetFor(id);
        return c.visible && c.enabled && w && w->isEnabled();
    };
    const int preferred = preferredControl(window.commandId());
    for (int id : form.order()) {
        const auto& c = form[id];
        if (c.kind != ui::ControlKind::ComboBox || !usable(id) || c.items.size() < 2 ||
            (preferred && id != preferred))
            continue;
        auto* combo = qobject_cast<QComboBox*>(window.formWidget().widgetFor(id));
        const int next = (combo->currentIndex() + 1) % combo->count();
        combo->setCurrentIndex(next);
        emit combo->activated(next);
        return Edit{window.commandId(), id, combo->itemText(next).toStdString()};
    }
    for (int id : form.order()) {
        if (form[id].kind != ui::ControlKind::CheckBox || !usable(id))
            continue;
        auto* box = qobject_cast<QCheckBox*>(window.formWidget().widgetFor(id));
        box->click();
        return Edit{window.commandId(), id, box->isChecked() ? "1" : "0"};
    }
    for (int id : form.order()) {
        if (form[id].kind != ui::ControlKind::Grid || !usable(id))
            continue;
        auto* table = qobject_cast<QTableWidget*>(window.formWidget().widgetFor(id));
        table->setCurrentCell(kGridRow, kGridColumn);
        table->item(kGridRow, kGridColumn)->setText(kGridTyped);
        return Edit{window.commandId(), id, kGridShown};
    }
    return std::nullopt;
}

std::string shownBy(CChildFrame& window, int id) {
    QWidget* w = window.formWidget().widgetFor(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* table = qobject_cast<QTableWidget*>(w))
        return table->item(kGridRow, kGridColumn)->text().toStdString();
    return {};
}

// Opens the editor of every tree node, as a double click does; the command ids opened.
std::set<int> openEveryNode(CMainFrame& frame) {
    std::set<int> opened;
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(frame.tree()); *it; ++it)
        nodes.push_back(*it);
    for (auto* node : nodes)  // the embedded messages work against a radio: tested apart
        if (node->data(0, Qt::UserRole).toInt() != CommandId::Embedded)
            emit frame.tree()->itemDoubleClicked(node, 0);
    for (CChildFrame* window : frame.openEditors())
        opened.insert(window->commandId());
    for (int id : opened)  // numbered editors back at their first element
        frame.openEditor(id, 1);
    return opened;
}

TEST(EveryEditorApp, EachEditorKeepsAnEditThroughAFileAndTheDumpShowsIt) {
    test::qtApp();
    test::TempHome home;
    test::ScriptedPrompt prompt;
    SaveTo chooser(home.file("edited.dat"));
    registerEditors();
    FrameOptions options;
    options.prompt = &prompt;
    options.recentStore = home.file("recent.ini");
    options.saveChooser = &chooser;
    CMainFrame frame(std::move(options));
    frame.start();
    frame.show();

    const std::set<int> opened = openEveryNode(frame);
    for (int id : {32800, 32802, 32803, 32805, 32807, 32809, 32815, 32822, 32824, 32854, 32884,
                   32885, 32887})
        EXPECT_TRUE(opened.count(id)) << "no editor opened for " << id;

    std::vector<Edit> edits;
    for (CChildFrame* window : frame.openEditors())
        if (auto edit = editOne(*window))
            edits.push_back(*edit);
    EXPECT_GE(edits.size(), opened.size() - 1);  // radio information only shows
    for (const auto& e : edits)
        EXPECT_TRUE(prompt.shown.empty()) << e.commandId << " " << e.controlId;

    ASSERT_TRUE(frame.command(57603));  // Save
    for (const auto& e : InvalidEntryLog::instance().entries())
        ADD_FAILURE() << e.column1 << " | " << e.column2;
    frame.closeAllEditors();
    prompt.answers = {Answer::Yes};
    frame.command(57600);  // New
    ASSERT_TRUE(frame.document().open(home.file("edited.dat")));

    for (const auto& e : edits) {
        CChildFrame* window = frame.openEditor(e.commandId, 1);
        ASSERT_NE(window, nullptr) << e.commandId;
        EXPECT_EQ(shownBy(*window, e.controlId), e.shown) << e.commandId << " " << e.controlId;
    }

    // The dump of the file shows every radio-wide value as the editors stored it.
    auto& image = RadioImage::instance();
    struct Section {
        std::span<const uint8_t> bytes;
        std::span<const ControlField> controls;
    };
    const Section sections[] = {
        {image.buttonKeys().bytes(), ButtonKeyData::kControls},
        {image.vox().bytes(), VoxData::kControls},
        {image.volume().bytes(), VolumeData::kControls},
        {image.microphone().bytes(), MicrophoneData::kControls},
        {image.misc().bytes(), MiscData::kControls},
        {image.modes().bytes(), ModeData::kControls},
        {image.scanLists()[0].bytes(), ScanListRecord::kChoices},
        {image.dtmfSystems()[0].bytes(), DTMFSystemData::kBasicControls},
        {image.emergency().bytes(), EmergencyData::kControls},
    };
    std::vector<std::string> expected{kGridShown};
    for (const auto& e : edits)
        for (const auto& s : sections)
            if (const ControlField* c = findControl(s.controls, e.controlId))
                expected.push_back(
                    concat({"\"", c->field.name, "\": \"", displayText(s.bytes, *c), "\""}));
    frame.closeAllEditors();
    // (The tool runner opens settings of its own: the texts above are taken first.)
    auto dump =
        test::runTool("mqcps-cli", "--home " + test::quote(home.path().string()) + " dump --json " +
                                       test::quote(home.file("edited.dat").string()));
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_GT(expected.size(), 6u);
    for (const auto& text : expected)
        EXPECT_NE(dump.out.find(text), std::string::npos) << text;
}

ImageBytes packed() {
    auto& image = RadioImage::instance();
    ImageBytes bytes{};
    image.codec().pack(image, bytes);
    return bytes;
}

TEST(EveryEditorApp, EachEditorsEditIsAStepThatUndoAndRedoTakeExactly) {
    test::qtApp();
    test::TempHome home;
    test::ScriptedPrompt prompt;
    registerEditors();
    FrameOptions options;
    options.prompt = &prompt;
    options.recentStore = home.file("recent.ini");
    CMainFrame frame(std::move(options));
    frame.start();
    frame.show();
    const std::set<int> opened = openEveryNode(frame);

    size_t undone = 0;
    for (int id : opened) {
        CChildFrame* window = frame.openEditor(id, 1);
        ASSERT_NE(window, nullptr) << id;
        const ImageBytes before = packed();
        const std::string caption = ui::us(window->parentWidget()->windowTitle());
        auto edit = editOne(*window);
        QApplication::processEvents();
        if (!edit)
            continue;
        const ImageBytes after = packed();
        if (after == before)
            continue;  // a field the image does not keep
        const auto& history = frame.document().history();
        EXPECT_EQ(history.undoName().rfind(caption, 0), 0u)
            << id << ": " << history.undoName() << " is not named after " << caption;
        EXPECT_GT(history.undoName().size(), caption.size()) << id << " names no field";
        frame.command(Cmd::Undo);
        ++undone;
        EXPECT_EQ(packed(), before) << id;
        EXPECT_FALSE(frame.document().isModified()) << id;
        ASSERT_NE(frame.editorWindow(id), nullptr) << id << " did not open again";
        EXPECT_NE(shownBy(*frame.editorWindow(id), edit->controlId), edit->shown) << id;
        frame.command(Cmd::Redo);
        EXPECT_EQ(packed(), after) << id;
        EXPECT_EQ(shownBy(*frame.editorWindow(id), edit->controlId), edit->shown) << id;
        frame.command(Cmd::Undo);  // the next editor starts from the unchanged codeplug
    }
    EXPECT_GE(undone, opened.size() - 1);  // radio information only shows
    EXPECT_FALSE(frame.document().isModified());
}

}  // namespace
}  // namespace mq::app
