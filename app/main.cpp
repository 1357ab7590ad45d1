// mqcps: the desktop programmer for MQ-370, MQ-470 and MQ-490 radios.
//   mqcps [--home DIR] [--no-splash] [--open FILE | FILE]
//   mqcps --grab DIR [--open FILE]    screenshots of the main window and every editor

#include <QApplication>
#include <cstdio>

#include "app/frame/Application.h"
#include "core/AtomicFile.h"

#if defined(__SANITIZE_ADDRESS__)
// Font configuration keeps process-long caches that the leak checker would report at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif

int main(int argc, char** argv) {
    mq::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("mqcps");
    auto options = mq::app::parseArguments(QApplication::arguments());
    if (options.help || !options.error.empty()) {
        if (!options.error.empty())
            std::fprintf(stderr, "mqcps: %s\n", options.error.c_str());
        std::fprintf(stderr,
                     "usage: mqcps [--home DIR] [--no-splash] [--open FILE | FILE]\n"
                     "       mqcps --grab DIR [--open FILE]\n");
        return options.help ? 0 : 2;
    }
    return mq::app::runApplication(app, options);
}
