#include "app/frame/FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace mq::app {

namespace {

constexpr const char* kVariable = "MQCPS_FIRST_PAINT";

// VmHWM of /proc/self/status in KiB; 0 where there is none.
long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* window, bool quit) : QObject(window), window_(window), quit_(quit) {
        // The window itself may get no paint event at all (its children cover it): any
        // widget of it painting counts.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            qApp->removeEventFilter(this);
            // Reported once the whole window is painted and on the screen: after this event
            // and the rest of the same repaint.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(stderr, "first-paint %lld.%06ld %ld\n", static_cast<long long>(now.tv_sec),
                     now.tv_nsec / 1000, peakResidentKib());
        std::fflush(stderr);
        if (quit_)
            QApplication::quit();
    }

    QWidget* window_;
    bool quit_;
};

}  // namespace

void watchFirstPaint(QWidget* window) {
    const char* value = std::getenv(kVariable);
    if (!value)
        return;
    new FirstPaintProbe(window, std::strcmp(value, "quit") == 0);
}

}  // namespace mq::app
