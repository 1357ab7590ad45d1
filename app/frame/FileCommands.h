#pragma once
// The File and Model menus' commands: New, Open, the recent files, Save, Save As, the
// question before Exit, and Model Information (another model name, range or signalling
// type; anything but the name asks for a new default document).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace mq::app {

class CMainFrame;

class FileCommands {
public:
    using ChooseOpen = std::function<std::optional<std::filesystem::path>()>;
    // chooseOpen: the open dialog; null: the codeplug file dialog.
    FileCommands(CMainFrame& frame, ChooseOpen chooseOpen);

    void newDocument();
    void open();
    void openRecent(size_t k);
    void save();
    void saveAs();
    // Before the document is replaced: a modified one may be saved first (false: Cancel).
    bool confirmReplace();
    // Closing the program: true when it may close (saved, or the user said No).
    bool confirmExit();
    void showModelInformation();

private:
    CMainFrame& frame_;
    ChooseOpen chooseOpen_;
};

}  // namespace mq::app
