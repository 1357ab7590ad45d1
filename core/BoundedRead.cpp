#include "core/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace mq {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until `count` bytes arrived or the end; the number read, or -1 on an error.
ssize_t readUpTo(int fd, std::uint8_t* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

BoundedFile readBounded(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string_view beginning) {
    BoundedFile result;
    if (path.empty())
        return result;
    // Non-blocking only for the open: a FIFO nobody writes to opens at once and reads empty.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return result;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return result;
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
        result.outcome = ReadOutcome::NotAFile;
        return result;
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        result.outcome = ReadOutcome::TooLarge;
        return result;
    }
    std::vector<std::uint8_t> bytes(std::min(beginning.size(), maxBytes));
    if (readUpTo(fd.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        !std::equal(bytes.begin(), bytes.end(), beginning.begin())) {
        result.outcome = ReadOutcome::WrongBeginning;  // short, or other bytes
        return result;
    }
    // The rest in steps, one byte past the bound to tell a file that is too long.
    constexpr std::size_t kStep = 64 * 1024;
    // A regular file in one go at first: its size and one byte more, to see the end (the
    // steps only for what a growing file or a FIFO brings).
    std::size_t next = kStep;
    if (S_ISREG(st.st_mode)) {
        const auto size = static_cast<std::size_t>(st.st_size);
        next = size - std::min(size, bytes.size()) + 1;
    }
    for (;;) {
        const std::size_t want = std::min(next, maxBytes + 1 - bytes.size());
        next = kStep;
        const std::size_t at = bytes.size();
        bytes.resize(at + want);
        const ssize_t n = readUpTo(fd.get(), bytes.data() + at, want);
        if (n < 0)
            return result;
        bytes.resize(at + static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) {
            result.outcome = ReadOutcome::TooLarge;
            return result;
        }
        if (static_cast<std::size_t>(n) < want)
            break;
    }
    result.outcome = ReadOutcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace mq
