// The status bar's clock: it aims its timer just past the next whole second, shows the
// current time, and keeps one width whatever the time, so a new second never lays out the
// status bar again.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

#include "app/frame/StatusClock.h"
#include "tests/ui/QtTestApp.h"

namespace mq::app {
namespace {

TEST(StatusClock, AimsJustPastTheNextSecond) {
    struct Case {
        int into, wait;
    } cases[] = {{0, 1005}, {1, 1004}, {500, 505}, {994, 11}, {999, 6}, {1000, 1005}};
    for (const auto& c : cases)
        EXPECT_EQ(StatusClock::msecToNextSecond(c.into), c.wait) << c.into;
}

TEST(StatusClock, ShowsTheTimeAndTurnsWithTheSecond) {
    test::qtApp();
    StatusClock clock;
    const QSize size = clock.sizeHint();
    const QString first = clock.text();
    const auto shown = QDateTime::fromString(first, "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(shown.isValid()) << first.toStdString();
    EXPECT_LE(std::abs(shown.secsTo(QDateTime::currentDateTime())), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.text() != first; }, 2500));
    EXPECT_EQ(clock.sizeHint(), size);
}

}  // namespace
}  // namespace mq::app
