#pragma once
// A radio on a pseudo-terminal: the computer opens the terminal's device like a serial port
// and talks to the RadioEngine behind it. Optionally paced like a real line: a request is
// answered only after its bytes would have crossed the wire, plus the radio's turnaround,
// and the reply leaves at the line's pace (11 bits a byte at 8N2). Every byte has an absolute
// deadline counted from the request's arrival, so the simulator's own wake-up delays never
// add up from byte to byte or frame to frame.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tools/mqradio-sim/RadioEngine.h"

namespace mq::sim {

struct LineConfig {
    std::uint32_t lineRate = 0;  // baud; 0 answers at once, with no pacing
    int turnaroundMs = 2;        // only with a line rate
    bool log = false;            // every frame in hex on standard error
    // With log: before each request that follows a reply, a line "+ MS" with the time from
    // the reply's last byte to the request's first (the computer's own time per frame, plus
    // the simulator's wake-up).
    bool clientTime = false;
    // A radio (or adapter) that hangs for a moment: when the frame after stallAfter frames
    // arrives, nothing is answered for stallMs; then every frame that arrived meanwhile is
    // answered, in order. -1: never.
    long stallAfter = -1;
    int stallMs = 0;
};

using LineClock = std::chrono::steady_clock;

// When byte `index` (from 0) of a reply is due to have crossed a line of `baud`: the
// request's own time on the wire from its arrival, the turnaround, then a byte time for each
// reply byte up to this one.
LineClock::time_point replyByteDue(LineClock::time_point arrived, std::size_t requestBytes,
                                   std::size_t index, std::uint32_t baud, int turnaroundMs);

class RadioSimulator {
public:
    RadioSimulator(RadioConfig radio, LineConfig line);
    ~RadioSimulator();
    RadioSimulator(const RadioSimulator&) = delete;
    RadioSimulator& operator=(const RadioSimulator&) = delete;

    // Creates the pseudo-terminal (and the symbolic link to it when a path is given).
    bool open(const std::filesystem::path& link = {});
    // The device path the computer opens: the link when there is one.
    std::string devicePath() const;

    // Serves requests until stop() (or a signal that interrupts and sets the flag).
    void run();
    // run() on a thread of its own, for tests.
    void start();
    void stop();

    // A consistent copy of the radio's memory and engine state, from any thread.
    std::array<std::uint8_t, kMemorySize> memory() const;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> writes() const;
    long frames() const;
    std::uint16_t mode() const;
    // The tuning values the radio kept (told to keep them), and whether it transmits a test.
    std::map<std::uint16_t, Bytes> tuningValues() const;
    bool transmitting() const;
    bool saveMemory(const std::filesystem::path& path) const;

    // Asks the serving loop to save the memory to this path at the next chance (used for
    // SIGUSR1; safe to call from a signal handler through the flag).
    std::atomic<bool>& saveRequested() { return saveRequested_; }
    std::atomic<bool>& stopRequested() { return stopRequested_; }
    void setSavePath(std::filesystem::path path) { savePath_ = std::move(path); }

private:
    void serveFrame(const Bytes& frame);
    void sendPaced(const Bytes& bytes, bool breakAfter, LineClock::time_point arrived,
                   std::size_t requestBytes);
    void logFrame(char direction, const Bytes& bytes) const;

    mutable std::mutex mutex_;  // guards engine_
    RadioEngine engine_;
    LineConfig line_;
    int master_ = -1;
    int slave_ = -1;  // held open so the terminal survives clients coming and going
    std::string slavePath_;
    std::filesystem::path link_;
    std::filesystem::path savePath_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> saveRequested_{false};
    std::thread thread_;
    // The moment the last reply's last byte left, until the next request came (client time).
    std::optional<LineClock::time_point> replyEnd_;
};

// Reads a radio memory for --image: a codeplug file's image block, or a raw 2048-byte dump
// (what --save writes).
bool loadMemoryFile(const std::filesystem::path& path,
                    std::array<std::uint8_t, kMemorySize>& memory);

}  // namespace mq::sim
