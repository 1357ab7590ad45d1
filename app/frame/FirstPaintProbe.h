#pragma once
// Start-up measurement: with MQCPS_FIRST_PAINT set in the environment, the program writes
// one line to standard error once its main window has been painted for the first time:
//   first-paint SECONDS PEAK_KIB
// the wall clock (seconds since the epoch, to the microsecond, for a caller that noted the
// time it started the program) and the process's peak resident memory so far. With the
// value "quit" the program then quits, as a benchmark wants.

class QWidget;

namespace mq::app {

void watchFirstPaint(QWidget* window);

}  // namespace mq::app
