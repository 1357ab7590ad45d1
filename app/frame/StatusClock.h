#pragma once
// The status bar's clock pane. It repaints only itself, and only when the shown second
// changes: a single-shot timer aims at the start of the next second, and the pane keeps a
// fixed width (that of the widest time) so a new time never makes the status bar lay out
// and repaint its other panes.

#include <QString>
#include <QTimer>
#include <QWidget>

namespace mq::app {

class StatusClock : public QWidget {
    Q_OBJECT
public:
    explicit StatusClock(QWidget* parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Milliseconds from a moment `msecIntoSecond` ms past a whole second until just after the
    // next whole second (a small margin so the timer never fires a moment early and shows
    // the old second again).
    static int msecToNextSecond(int msecIntoSecond);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tick();

    QTimer timer_;
    QString text_;
};

}  // namespace mq::app
