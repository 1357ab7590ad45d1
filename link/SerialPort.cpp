#include "link/SerialPort.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace mq {

namespace {

using Clock = std::chrono::steady_clock;

// While waiting, poll() wakes at least this often so that a line error that delivers no
// byte (an overrun) still ends the read promptly.
constexpr int kErrorCheckSliceMs = 20;

}  // namespace

speed_t baudToSpeed(std::uint32_t baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B0;
    }
}

SerialPort::~SerialPort() {
    close();
}

int SerialPort::open(const std::string& devicePath) {
    if (fd_ >= 0 || devicePath.empty()) {
        return 0;
    }
    int fd = -1;
    do {
        fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return 0;
    }
    termios current{};
    if (::tcgetattr(fd, &current) != 0) {  // not a terminal
        ::close(fd);
        return 0;
    }
    // Exclusive use: TIOCEXCL refuses further opens by other programs, the lock refuses
    // cooperating programs that run with the rights to bypass TIOCEXCL.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return 0;
    }
    fd_ = fd;
    devicePath_ = devicePath;
    saved_ = current;
    haveSaved_ = true;
    int dtr = TIOCM_DTR;
    ::ioctl(fd_, TIOCMBIS, &dtr);  // pseudo-terminals have no modem lines; ignore
    ErrorCounts counts = readErrorCounts();
    countersAvailable_ = counts.available;
    errorBaseline_ = counts.total;
    return 1;
}

int SerialPort::close() {
    if (fd_ < 0) {
        return 1;
    }
    if (haveSaved_) {
        ::tcsetattr(fd_, TCSANOW, &saved_);
    }
    ::ioctl(fd_, TIOCNXCL);
    // On Linux the descriptor is released even when close() reports an error, so the port
    // counts as closed either way.
    ::close(fd_);
    fd_ = -1;
    devicePath_.clear();
    haveSaved_ = false;
    return 1;
}

int SerialPort::setLine(std::uint32_t baud, std::uint8_t dataBits, std::uint8_t parity,
                        std::uint8_t stopBits) {
    if (fd_ < 0) {
        return 0;
    }
    termios current{};
    if (::tcgetattr(fd_, &current) != 0) {
        return 0;
    }
    const speed_t speed = baudToSpeed(baud);
    if (speed == B0) {
        return 0;
    }
    termios t{};  // start from nothing: raw, no echo, no translation, no flow control
    switch (dataBits) {
        case 5:
            t.c_cflag |= CS5;
            break;
        case 6:
            t.c_cflag |= CS6;
            break;
        case 7:
            t.c_cflag |= CS7;
            break;
        case 8:
            t.c_cflag |= CS8;
            break;
        default:
            return 0;
    }
    switch (parity) {
        case kParityNone:
            break;
        case kParityOdd:
            t.c_cflag |= PARENB | PARODD;
            break;
        case kParityEven:
            t.c_cflag |= PARENB;
            break;
        default:
            return 0;
    }
    switch (stopBits) {
        case kOneStopBit:
            break;
        case kTwoStopBits:
            t.c_cflag |= CSTOPB;
            break;
        default:
            return 0;
    }
    // Receiver on, modem status lines ignored, no hang-up on close (the previous settings
    // are restored instead). No CRTSCTS, no IXON/IXOFF. A break arrives as a NUL byte and is
    // counted by the driver as a line error.
    t.c_cflag |= CREAD | CLOCAL;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0) {
        return 0;
    }
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
        return 0;
    }
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd_, TIOCMBIS, &lines);  // held on; absent on pseudo-terminals
    return 1;
}

int SerialPort::setReadTimeout(std::uint32_t ms) {
    readTimeoutMs_ = ms;
    return fd_ >= 0 ? 1 : 0;
}

SerialPort::ErrorCounts SerialPort::readErrorCounts() const {
    ErrorCounts counts;
    serial_icounter_struct ic{};
    if (fd_ >= 0 && ::ioctl(fd_, TIOCGICOUNT, &ic) == 0) {
        counts.available = true;
        counts.total =
            static_cast<long long>(ic.frame) + ic.overrun + ic.parity + ic.brk + ic.buf_overrun;
    }
    return counts;
}

bool SerialPort::takeLineError() {
    if (!countersAvailable_) {
        return false;
    }
    ErrorCounts counts = readErrorCounts();
    if (!counts.available) {
        return false;
    }
    const bool changed = counts.total != errorBaseline_;
    errorBaseline_ = counts.total;
    return changed;
}

int SerialPort::purgeInput() {
    if (fd_ < 0) {
        return 0;
    }
    takeLineError();  // clear the error state; the result does not matter here
    ::tcflush(fd_, TCIFLUSH);
    return 0;
}

std::size_t SerialPort::write(const std::uint8_t* data, std::size_t count) {
    if (fd_ < 0) {
        return 0;
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, data + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno == EAGAIN) {  // output buffer full: wait until it drains
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 1000) < 0 && errno != EINTR) {
                return 0;
            }
            continue;
        }
        return 0;
    }
    return done;
}

std::size_t SerialPort::read(std::uint8_t* data, std::size_t count) {
    if (fd_ < 0) {
        return 0;
    }
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(readTimeoutMs_);
    std::size_t got = 0;
    for (;;) {
        if (takeLineError()) {
            return 0;
        }
        // Take whatever has arrived.
        while (got < count) {
            const ssize_t n = ::read(fd_, data + got, count - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                break;  // nothing more buffered (EAGAIN), or the device went away
            }
        }
        if (got >= count) {
            // A line error flagged while these bytes arrived spoils them.
            return takeLineError() ? 0 : got;
        }
        int waitMs = kErrorCheckSliceMs;
        if (readTimeoutMs_ != 0) {
            const auto now = Clock::now();
            if (now > deadline) {
                return got;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
            waitMs = static_cast<int>(std::min<long long>(left, kErrorCheckSliceMs));
            if (waitMs <= 0) {
                waitMs = 1;
            }
        }
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, waitMs);
        if (r < 0 && errno != EINTR) {
            return got;
        }
        if (r > 0 && (p.revents & (POLLERR | POLLNVAL)) != 0) {
            return got;  // the device is gone
        }
        if (r > 0 && (p.revents & POLLHUP) != 0 && (p.revents & POLLIN) == 0) {
            // No writer on the other side (a pseudo-terminal whose radio went away): the
            // line is silent, so wait out the time-out without spinning.
            if (readTimeoutMs_ == 0) {
                ::poll(nullptr, 0, kErrorCheckSliceMs);
                continue;
            }
            const auto now = Clock::now();
            if (now <= deadline) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count() + 1;
                ::poll(nullptr, 0, static_cast<int>(left));
            }
        }
    }
}

bool SerialPort::discardUntilSilent(std::uint32_t silenceMs, std::uint32_t limitMs) {
    if (fd_ < 0) {
        return false;
    }
    const auto start = Clock::now();
    const auto silence = std::chrono::milliseconds(silenceMs);
    auto lastHeard = start;
    std::uint8_t sink[256];
    for (;;) {
        takeLineError();  // a damaged byte of something thrown away does not matter
        for (;;) {
            const ssize_t n = ::read(fd_, sink, sizeof sink);
            if (n > 0) {
                lastHeard = Clock::now();
            } else if (!(n < 0 && errno == EINTR)) {
                break;
            }
        }
        const auto now = Clock::now();
        if (now - lastHeard >= silence) {
            return true;
        }
        if (now - start >= std::chrono::milliseconds(limitMs)) {
            return false;  // the line keeps talking
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastHeard + silence - now).count();
        const int waitMs = static_cast<int>(std::max<long long>(left, 1));
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, waitMs);
        if (r < 0 && errno != EINTR) {
            return false;
        }
        if (r > 0 && (p.revents & (POLLERR | POLLNVAL)) != 0) {
            return false;  // the device is gone
        }
        if (r > 0 && (p.revents & POLLHUP) != 0 && (p.revents & POLLIN) == 0) {
            ::poll(nullptr, 0, waitMs);  // nobody on the other side: silence, without spinning
        }
    }
}

}  // namespace mq
