/*
 * Shows the local date and time to the second in a fixed-width status bar pane. tick repaints only
 * when the formatted text changed and re-arms a single-shot precise timer aimed just past the next
 * whole second; the constructor calls tick once to show the time at once and start that chain.
 */
#include "app/frame/StatusClock.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace mq::app {

namespace {
constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int kMarginMs = 5;
}  // namespace

StatusClock::StatusClock(QWidget* parent) : QWidget(parent) {
    setObjectName("pane4");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StatusClock::tick);
    tick();
}

int StatusClock::msecToNextSecond(int msecIntoSecond) {
    // The double modulo keeps any input in 0..999. Example: 250 gives 1000 - 250 + 5 = 755; -1
    // becomes 999 and gives 6.
    return 1000 - (msecIntoSecond % 1000 + 1000) % 1000 + kMarginMs;
}

void StatusClock::tick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString shown = now.toString(kFormat);
    if (shown != text_) {
        text_ = shown;
        update();
    }
    timer_.start(msecToNextSecond(now.time().msec()));
}

QSize StatusClock::sizeHint() const {
    // Digits differ in width in many fonts: room for the widest of them in every place.
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d)
        widest = std::max(widest, fontMetrics().horizontalAdvance(QChar(d)));
    const QString shape = QString(kFormat);
    int width = 0;
    // Each letter in the format becomes a digit once formatted, so it is given the widest digit's
    // width; separators are measured as they are.
    for (QChar c : shape)
        width += c.isLetter() ? widest : fontMetrics().horizontalAdvance(c);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    return {width + 2 * std::max(margin, 2), fontMetrics().height()};
}

void StatusClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

void StatusClock::changeEvent(QEvent* event) {
    // A font or style change alters the measured widths, so the layout is told to ask for the size
    // hint again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace mq::app
