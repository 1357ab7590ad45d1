#pragma once
// One QApplication for a GoogleTest program that drives Qt widgets, on the offscreen
// platform unless the environment chose another.

#include <QApplication>
#include <cstdlib>

namespace mq::test {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "mq-test";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace mq::test
