#pragma once
// Start-up of the desktop program: settings, language, context help, main frame, the first
// New, splash pictures; and the screenshot mode.

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

class QApplication;

namespace mq::app {

class CMainFrame;

struct StartOptions {
    bool splash = true;
    std::optional<std::string> home;                // --home DIR
    std::optional<std::filesystem::path> grabDir;   // --grab DIR
    std::optional<std::filesystem::path> openFile;  // --open FILE
    std::optional<std::filesystem::path> printPdf;  // --print-pdf OUT
    std::string printItems;                         // --items ID,...
    bool help = false;
    bool version = false;
    std::string error;  // unusable arguments
};

StartOptions parseArguments(const QStringList& arguments);

// Registers every editor page the program has with the view registry.
void registerEditors();

// Runs the program; returns the exit status.
int runApplication(QApplication& app, const StartOptions& options);

// Writes a PNG of the main window, then one per registered editor, into dir. Returns the
// number of pictures written.
int grabScreens(CMainFrame& frame, const std::filesystem::path& dir);

}  // namespace mq::app
