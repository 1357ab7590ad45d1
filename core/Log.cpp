/*
 * Sends log lines to an installed sink, else to standard error. Setting the sink and each line's
 * write share one mutex, so lines do not interleave and the sink never changes mid-call.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>

namespace mq {

namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

}  // namespace

void setLogSink(LogSink s) {
    std::lock_guard lock(logMutex());
    sink() = std::move(s);
}

void logNote(const std::string& line) {
    std::lock_guard lock(logMutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "mq: %s\n", line.c_str());
}

}  // namespace mq
