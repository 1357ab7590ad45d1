/*
 * Runs the pseudo-terminal side of the simulated radio. open creates the master and slave ends and
 * an optional symbolic link. run reads the master, cuts the byte stream into request frames with
 * requestLength and passes each to serveFrame, which asks the engine under mutex_ and writes the
 * reply back, paced when a line rate is set. Other threads read engine state only through locking
 * accessors that return copies. Stop and save requests arrive as atomic flags the loop checks on
 * each pass, and the memory is saved once more when the loop ends.
 */
#include "tools/mqradio-sim/RadioSimulator.h"

#include "tools/mqradio-sim/FrameLog.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "codeplug/CodeplugFile.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"

namespace mq::sim {

namespace {

using Clock = LineClock;

// A partial request older than this is abandoned: the computer has given up on it and will
// purge and send the request again.
constexpr auto kStaleRequest = std::chrono::milliseconds(100);

// Sleeps until an absolute time on the monotonic clock and restarts after signals, so an
// interruption never pushes the deadline back.
void sleepUntil(Clock::time_point t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch());
    timespec ts{static_cast<time_t>(ns.count() / 1000000000),
                static_cast<long>(ns.count() % 1000000000)};
    // steady_clock is CLOCK_MONOTONIC on Linux.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// Each byte takes eleven bit times: at 9600 baud one byte takes 11/9600 s, about 1.146 ms, and a
// 10-byte request about 11.46 ms.
std::chrono::nanoseconds wireTime(std::size_t bytes, std::uint32_t baud) {
    return std::chrono::nanoseconds(static_cast<long long>(bytes) * 11 * 1000000000LL / baud);
}

}  // namespace

// The pseudo-terminal hands over the whole request at once, so its wire time is counted from the
// moment it was taken. At 9600 baud with turnaround 2, reply byte 0 of a 10-byte request is due 11
// byte times (about 12.6 ms) plus 2 ms after arrival; byte 1 is due about 1.15 ms later.
LineClock::time_point replyByteDue(LineClock::time_point arrived, std::size_t requestBytes,
                                   std::size_t index, std::uint32_t baud, int turnaroundMs) {
    return arrived + wireTime(requestBytes + index + 1, baud) +
           std::chrono::milliseconds(turnaroundMs);
}

RadioSimulator::RadioSimulator(RadioConfig radio, LineConfig line)
    : engine_(std::move(radio)), line_(line) {}

RadioSimulator::~RadioSimulator() {
    // stop comes first, so the serving thread no longer uses the descriptors by the time they are
    // closed.
    stop();
    if (!link_.empty()) {
        std::error_code ec;
        std::filesystem::remove(link_, ec);
    }
    if (slave_ >= 0) {
        ::close(slave_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

// Each failure returns false and leaves whatever was already opened for the destructor to close.
bool RadioSimulator::open(const std::filesystem::path& link) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        return false;
    }
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        return false;
    }
    slavePath_ = name;
    // The slave end is opened here and kept open, so the master sees no hangup while no computer
    // has the device open.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        return false;
    }
    // Raw until a computer sets its own line: nothing echoed, nothing translated.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Only an existing symbolic link is replaced. Any other file at that path makes create_symlink
    // fail, and open returns false.
    if (!link.empty()) {
        std::error_code ec;
        if (std::filesystem::is_symlink(link, ec)) {
            std::filesystem::remove(link, ec);
        }
        std::filesystem::create_symlink(slavePath_, link, ec);
        if (ec) {
            return false;
        }
        link_ = link;
    }
    return true;
}

std::string RadioSimulator::devicePath() const {
    return link_.empty() ? slavePath_ : link_.string();
}

// Direction markers: '>' is a request (with describeRequest's text when it knows the frame), '<' a
// reply, '?' a byte discarded while resynchronising.
void RadioSimulator::logFrame(char direction, const Bytes& bytes) const {
    if (!line_.log) {
        return;
    }
    std::string text(1, direction);
    // Room for a space, two hex digits and the terminating NUL.
    char hex[4];
    for (auto b : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", b);
        text += hex;
    }
    if (direction == '>') {
        if (const std::string what = describeRequest(bytes); !what.empty()) {
            text += "  " + what;
        }
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

void RadioSimulator::sendPaced(const Bytes& bytes, bool breakAfter, Clock::time_point arrived,
                               std::size_t requestBytes) {
    Bytes out = bytes;
    if (breakAfter) {
        // A pseudo-terminal cannot carry a break condition; what a receiver gets from a break
        // is a NUL byte, so that stands in for it.
        out.push_back(0x00);
    }
    // Retries short writes and EINTR, and on EAGAIN waits up to 50 ms for room. Any other error
    // abandons the rest of this chunk.
    auto writeAll = [this](const std::uint8_t* p, std::size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(master_, p, n);
            if (w > 0) {
                p += w;
                n -= static_cast<std::size_t>(w);
            } else if (w < 0 && errno != EINTR && errno != EAGAIN) {
                return;
            } else if (w < 0 && errno == EAGAIN) {
                pollfd pf{master_, POLLOUT, 0};
                ::poll(&pf, 1, 50);
            }
        }
    };
    // With no line rate, the whole reply goes out in one write.
    if (line_.lineRate == 0) {
        writeAll(out.data(), out.size());
    } else {
        // Each byte at its own deadline: a late wake-up delays one byte, never the rest.
        for (std::size_t i = 0; i < out.size(); ++i) {
            sleepUntil(replyByteDue(arrived, requestBytes, i, line_.lineRate, line_.turnaroundMs));
            writeAll(&out[i], 1);
        }
    }
    // Marks the end of the reply for the client-time measure in run.
    replyEnd_ = Clock::now();
}

void RadioSimulator::serveFrame(const Bytes& frame) {
    // arrived is taken when serving starts, so a frame held through a stall has its line time
    // counted from its release. The engine is asked under the lock, but the sleeps and writes
    // happen outside it, so pacing never holds up accessors on other threads.
    const auto arrived = Clock::now();
    logFrame('>', frame);
    std::optional<Reply> reply;
    {
        std::lock_guard lock(mutex_);
        reply = engine_.handle(frame);
    }
    if (!reply) {
        return;
    }
    if (line_.lineRate != 0) {
        // Nothing of the reply leaves before the request crossed and the radio turned round.
        sleepUntil(replyByteDue(arrived, frame.size(), 0, line_.lineRate, line_.turnaroundMs) -
                   wireTime(1, line_.lineRate));
    }
    logFrame('<', reply->bytes);
    sendPaced(reply->bytes, reply->lineError, arrived, frame.size());
}

// Frames are handled one at a time in this thread. A paced reply blocks reading until its last
// byte is written, so requests sent meanwhile wait in the terminal's buffer.
void RadioSimulator::run() {
    // Wake at the deadlines themselves: the kernel's default slack of 50 us a sleep would
    // come on top of every paced byte.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    Bytes pending;
    auto lastByte = Clock::now();
    std::uint8_t buf[512];
    long received = 0;
    std::vector<Bytes> held;  // frames that arrived while the radio hangs
    bool stalled = false;
    Clock::time_point stallEnd{};
    while (!stopRequested_) {
        // exchange clears the flag as it reads it, so one SIGUSR1 gives one save.
        if (saveRequested_.exchange(false) && !savePath_.empty()) {
            saveMemory(savePath_);
        }
        // Frames held during a stall are served in arrival order, each paced in turn.
        if (stalled && Clock::now() >= stallEnd) {
            stalled = false;
            for (const Bytes& frame : held) {
                serveFrame(frame);
            }
            held.clear();
        }
        // The bounded wait lets the loop notice the stop and save flags within about 50 ms and
        // wake near the end of a stall. left is rounded up and kept at least 1 ms, so the wait
        // never spins at 0.
        int waitMs = 50;
        if (stalled) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(stallEnd - Clock::now()).count();
            waitMs = static_cast<int>(std::clamp<long long>(left, 1, 50));
        }
        pollfd p{master_, POLLIN, 0};
        const int r = ::poll(&p, 1, waitMs);
        if (r < 0 && errno != EINTR) {
            break;
        }
        // Timeouts and wake-ups without data also abandon a partial request that has been idle
        // longer than kStaleRequest.
        if (r <= 0 || (p.revents & POLLIN) == 0) {
            if (!pending.empty() && Clock::now() - lastByte > kStaleRequest) {
                pending.clear();
            }
            continue;
        }
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) {
            continue;
        }
        // Only the first byte after a reply, with no partial request before it, ends the measured
        // gap.
        if (replyEnd_ && pending.empty()) {
            // The computer's first byte after a reply: how long it took to answer.
            if (line_.log && line_.clientTime) {
                const std::chrono::duration<double, std::milli> gap = Clock::now() - *replyEnd_;
                std::fprintf(stderr, "+ %.3f\n", gap.count());
            }
            replyEnd_.reset();
        }
        // The stale check runs again before appending, for a partial request whose next bytes
        // arrived only after a long gap.
        if (!pending.empty() && Clock::now() - lastByte > kStaleRequest) {
            pending.clear();
        }
        lastByte = Clock::now();
        pending.insert(pending.end(), buf, buf + n);
        // Take every complete frame; resynchronise on the next STX after anything unknown.
        for (;;) {
            // Bytes before the first STX are discarded without logging.
            auto stx = std::find(pending.begin(), pending.end(), kStx);
            pending.erase(pending.begin(), stx);
            if (pending.empty()) {
                break;
            }
            const int length = requestLength(pending);
            // When the length is 0, or is known but not yet reached, the bytes are kept and the
            // loop waits for the next read.
            if (length == 0 || (length > 0 && pending.size() < static_cast<std::size_t>(length))) {
                break;  // wait for more
            }
            // For an unknown command, or a frame whose expected last byte is not ETX, only the STX
            // is dropped. A real STX inside the bad bytes can then start the next frame.
            if (length < 0 || pending[static_cast<std::size_t>(length) - 1] != kEtx) {
                logFrame('?', Bytes(pending.begin(), pending.begin() + 1));
                pending.erase(pending.begin());
                continue;
            }
            Bytes frame(pending.begin(), pending.begin() + length);
            pending.erase(pending.begin(), pending.begin() + length);
            // received counts frames taken, whether served or held. With stallAfter 2, the third
            // frame starts the stall, and it and every later frame are held until stallEnd. -1
            // never matches because the count starts at 0.
            if (received++ == line_.stallAfter) {
                stallEnd = Clock::now() + std::chrono::milliseconds(line_.stallMs);
                stalled = true;
            }
            if (stalled) {
                held.push_back(std::move(frame));
            } else {
                serveFrame(frame);
            }
        }
    }
    // Saves on every way out of the loop, including a poll error.
    if (!savePath_.empty()) {
        saveMemory(savePath_);
    }
}

void RadioSimulator::start() {
    // stopRequested_ is cleared first, so a simulator that was stopped and joined can be started
    // again.
    stopRequested_ = false;
    thread_ = std::thread([this] { run(); });
}

void RadioSimulator::stop() {
    // The loop sees the flag on its next pass; the join waits for that, including any reply still
    // being paced.
    stopRequested_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::array<std::uint8_t, kMemorySize> RadioSimulator::memory() const {
    // Each accessor copies under mutex_, so the result is one consistent state even while run is
    // serving frames.
    std::lock_guard lock(mutex_);
    return engine_.memory();
}

std::vector<std::pair<std::uint32_t, std::uint16_t>> RadioSimulator::writes() const {
    std::lock_guard lock(mutex_);
    return engine_.writes();
}

long RadioSimulator::frames() const {
    std::lock_guard lock(mutex_);
    return engine_.frames();
}

std::uint16_t RadioSimulator::mode() const {
    std::lock_guard lock(mutex_);
    return engine_.mode();
}

std::map<std::uint16_t, Bytes> RadioSimulator::tuningValues() const {
    std::lock_guard lock(mutex_);
    return engine_.tuningValues();
}

bool RadioSimulator::transmitting() const {
    std::lock_guard lock(mutex_);
    return engine_.transmitting();
}

bool RadioSimulator::saveMemory(const std::filesystem::path& path) const {
    // The memory is copied under the lock first and written without holding it; the result is true
    // only when the file was actually written.
    const auto m = memory();
    return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(m.data()),
                                                      m.size())) == WriteOutcome::Written;
}

// Size decides the format: exactly kMemorySize bytes is taken as a raw dump, and anything else
// must decode as a codeplug with a valid image. memory is changed only on success.
bool loadMemoryFile(const std::filesystem::path& path,
                    std::array<std::uint8_t, kMemorySize>& memory) {
    const BoundedFile file = readBounded(path, kMaxCodeplugFileSize);
    if (!file.ok()) {
        return false;
    }
    if (file.bytes.size() == kMemorySize) {  // a dump as --save writes it
        std::copy(file.bytes.begin(), file.bytes.end(), memory.begin());
        return true;
    }
    const auto decoded = decodeCodeplug(file.bytes);
    if (!decoded || !decoded->imageOk) {
        return false;
    }
    memory = decoded->image;
    return true;
}

}  // namespace mq::sim
