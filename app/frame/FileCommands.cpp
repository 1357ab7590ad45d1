/*
 * Routes the File and Model menu commands to the frame's document, passing the frame's save
 * chooser wherever a modified document may need saving first. Open and the recent files call
 * confirmReplace first and stop on Cancel. Model Information compares the dialog's choice with the
 * current identity. A change of name alone is applied in place and the views are rebuilt; any
 * other change asks before replacing the document with a default one.
 */
#include "app/frame/FileCommands.h"

#include "app/frame/Dialogs.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainFrame.h"
#include "app/pages/DialogPages.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"

namespace mq::app {

FileCommands::FileCommands(CMainFrame& frame, ChooseOpen chooseOpen)
    : frame_(frame), chooseOpen_(std::move(chooseOpen)) {}

void FileCommands::newDocument() {
    frame_.document().newDocument();
}

void FileCommands::open() {
    if (!confirmReplace())
        return;
    // An injected chooser takes precedence over the file dialog; an empty result opens nothing.
    auto path = chooseOpen_ ? chooseOpen_() : CDlgFile::chooseOpen(&frame_);
    if (path)
        frame_.document().open(*path);
}

void FileCommands::openRecent(size_t k) {
    if (!confirmReplace())
        return;
    frame_.document().openRecent(k);
    // The recent-files menu is refilled after each opening, because opening can change that list.
    frame_.menus().fillRecentFiles();
}

void FileCommands::save() {
    frame_.document().save(frame_.saveChooser());
}

void FileCommands::saveAs() {
    frame_.document().saveAs(frame_.saveChooser());
}

bool FileCommands::confirmReplace() {
    return frame_.document().confirmReplace(frame_.saveChooser());
}

bool FileCommands::confirmExit() {
    return frame_.document().confirmExit(frame_.saveChooser());
}

void FileCommands::showModelInformation() {
    ModelInfoPage page;
    if (!runFormDialog(page, &frame_))
        return;
    auto chosen = page.chosen();
    switch (page.compare(identity())) {
        case ModelInfoPage::Change::None:
            return;
        case ModelInfoPage::Change::ModelNameOnly:
            identity().modelName = chosen.modelName;
            // The information block names the model the image is for.
            RadioImage::instance().radioInfo().setModelName(chosen.modelName);
            // Editors are closed before the tree is rebuilt, then the counters and the status bar
            // are refreshed.
            frame_.closeAllEditors();
            frame_.rebuildTree();
            frame_.refreshCounters();
            frame_.refreshStatusBar();
            return;
        case ModelInfoPage::Change::Other:
            break;
    }
    auto& prompt = frame_.prompt();
    // Any answer but Yes leaves the identity and the document untouched.
    if (prompt.ask(MessageId::NewDocumentQuestion,
                   language().message(MessageId::NewDocumentQuestion), PromptIcon::Question,
                   false) != Answer::Yes)
        return;
    auto& id = identity();
    id.radioType = chosen.radioType;
    id.modelName = chosen.modelName;
    id.rangeText = chosen.rangeText;
    id.signalCode = chosen.signalCode;
    // The identity fields are set before the default document is created, so that document is
    // built for the chosen model.
    frame_.document().createDefaultDocument();
    frame_.refreshMainFrame();
}

}  // namespace mq::app
