#include "core/AtomicFile.h"

#include "core/Format.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace mq {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The folder is flushed too, so the rename survives a crash.
void syncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(current, ec);
        if (ec)
            return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return {};
}

WriteOutcome writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty())
        return WriteOutcome::Failed;
    // stat() follows links and opens nothing: a FIFO, a device or a pipe behind /dev/fd is
    // recognised without ever waiting on it.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return WriteOutcome::NotARegularFile;
    const std::filesystem::path target = followLinks(path);
    if (target.empty())
        return WriteOutcome::Failed;

    const auto dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / concat({".", target.filename().string(), ".XXXXXX"})).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteOutcome::Failed;
    bool ok = writeAll(fd, bytes);
    // A replaced file keeps the permissions its owner gave it.
    if (ok)
        ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644);
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(tmpl.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return WriteOutcome::Failed;
    }
    syncFolder(dir);
    return WriteOutcome::Written;
}

void ignoreFileSizeLimitSignal() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGXFSZ, &sa, nullptr);
}

}  // namespace mq
