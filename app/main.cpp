// mqcps: the desktop programmer for MQ-370, MQ-470 and MQ-490 radios.
//   mqcps [--home DIR] [--no-splash] [--open FILE | FILE]
//   mqcps --grab DIR [--open FILE]    screenshots of the main window and every editor
//   mqcps --print-pdf OUT [--items ID,...] FILE    the printed report of FILE as a PDF

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/frame/Application.h"
#include "core/AtomicFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"

#if defined(__SANITIZE_ADDRESS__)
// Font configuration keeps process-long caches that the leak checker would report at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif

namespace {

// Running out of memory in an event handler ends that handler with message 1147, not the
// program: the document and its file stay as they were.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            reportNoMemory();
        }
        return false;
    }
    static void reportNoMemory() {
        const std::string text = mq::language().message(mq::MessageId::NoMemory);
        std::fprintf(stderr, "mqcps: %s\n", text.empty() ? "not enough memory" : text.c_str());
        try {
            if (QGuiApplication::platformName() != "offscreen")
                QMessageBox::critical(nullptr, "mqcps", QString::fromStdString(text));
        } catch (const std::bad_alloc&) {
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    mq::ignoreFileSizeLimitSignal();
    // A PDF needs no screen: without a display the pages are made offscreen.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--print-pdf" && !std::getenv("QT_QPA_PLATFORM") &&
            !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The arguments are read before the toolkit starts: help, the version and usage errors
    // need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    auto options = mq::app::parseArguments(arguments);
    if (options.version) {
        std::printf("mqcps %s\n", MQ_VERSION);
        return 0;
    }
    if (options.help || !options.error.empty()) {
        if (!options.error.empty())
            std::fprintf(stderr, "mqcps: %s\n", options.error.c_str());
        std::fprintf(options.help ? stdout : stderr,
                     "usage: mqcps [--home DIR] [--no-splash] [--open FILE | FILE]\n"
                     "       mqcps --grab DIR [--open FILE]\n"
                     "       mqcps --print-pdf OUT [--items ID,...] FILE\n"
                     "       mqcps --help | --version\n");
        return options.help ? 0 : 2;
    }
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("mqcps");
    QGuiApplication::setDesktopFileName("mqcps");  // the installed desktop entry and icon
    try {
        return mq::app::runApplication(app, options);
    } catch (const std::bad_alloc&) {
        GuardedApplication::reportNoMemory();
    }
    return 3;
}
