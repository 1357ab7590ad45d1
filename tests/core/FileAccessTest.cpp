// Writing output files as a whole, whatever the output path is, and reading input files
// with a bound, whatever the input path is.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

namespace fs = std::filesystem;

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits; a failing
// stat leaves the mode zero.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// Counts direct entries only: a subfolder counts once and its contents not at all.
size_t entriesIn(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

TEST(AtomicFile, ReplacesRegularFilesAndTheTargetsOfLinks) {
    test::TempHome home(false);
    const auto dir = home.path();
    home.write("kept.bin", "old");
    ::chmod((dir / "kept.bin").c_str(), 0600);
    home.write("target.bin", "old");
    ::chmod((dir / "target.bin").c_str(), 0640);
    fs::create_directory(dir / "sub");
    // The link text is resolved against sub, so it reaches dir/target.bin.
    fs::create_symlink("../target.bin", dir / "sub" / "link");  // relative to its folder
    fs::create_symlink(dir / "sub" / "link", dir / "link2");    // a chain of two
    // A dangling link is written through: its missing target absent.bin is created, with mode 0644
    // like new.bin.
    fs::create_symlink("absent.bin", dir / "dangling");

    struct Case {
        const char* path;
        const char* written;  // the file that must hold the bytes afterwards
        mode_t mode;
    } cases[] = {
        {"new.bin", "new.bin", 0644},     {"kept.bin", "kept.bin", 0600},
        {"sub/link", "target.bin", 0640}, {"link2", "target.bin", 0640},
        {"dangling", "absent.bin", 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case writes its own path as content, so landing in the wrong file shows up as
        // different bytes.
        ASSERT_EQ(writeFileAtomically(dir / c.path, c.path), WriteOutcome::Written);
        EXPECT_EQ(test::readFile(dir / c.written), c.path);
        EXPECT_EQ(modeOf(dir / c.written), c.mode);
    }
    // Writing through a link leaves the link itself in place rather than turning it into a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(dir / "sub" / "link"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    // kept.bin, target.bin, sub, link2, dangling, new.bin and absent.bin make seven; a leftover
    // temporary file would make eight.
    EXPECT_EQ(entriesIn(dir), 7u) << "no temporary file is left behind";
}

TEST(AtomicFile, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    test::TempHome home(false);
    const auto dir = home.path();
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // nobody reads it: opening blocks
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "fifo", dir / "to-fifo");
    // Binding the socket creates a socket file named sock, and the file stays after the socket is
    // closed.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const auto sockPath = (dir / "sock").string();
    // addr is zeroed, so a path shorter than sun_path keeps a terminating zero.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::copy(sockPath.begin(), sockPath.end(), addr.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A link pointing at itself cannot be resolved, which gives Failed rather than
    // NotARegularFile.
    fs::create_symlink("loop", dir / "loop");

    for (const fs::path& p :
         {dir / "fifo", dir / "folder", dir / "to-fifo", dir / "sock", fs::path("/dev/null")}) {
        // A fifo, a folder, a socket, a device and a link to the fifo are refused by type. Opening
        // the fifo for writing would hang the test.
        EXPECT_EQ(writeFileAtomically(p, "x"), WriteOutcome::NotARegularFile) << p;
    }
    ::close(sock);
    EXPECT_EQ(writeFileAtomically(dir / "loop", "x"), WriteOutcome::Failed);
    // Missing parent folders are not created; the write just fails.
    EXPECT_EQ(writeFileAtomically(dir / "no" / "such" / "folder", "x"), WriteOutcome::Failed);
    // fifo, folder, to-fifo, sock and loop: nothing else appeared, and no temporary file either.
    EXPECT_EQ(entriesIn(dir), 5u) << "nothing was created";
}

TEST(BoundedRead, NeverReadsMoreThanTheBoundNorFromDevicesAndNeverWaits) {
    test::TempHome home(false);
    const auto dir = home.path();
    home.write("small", "KVN12345");
    home.write("large", std::string(100000, 'k'));  // more than one read step
    {
        // A sparse gigabyte: costs no disk, and must cost no memory or time either.
        const int fd = ::open((dir / "huge").c_str(), O_CREAT | O_WRONLY, 0600);
        // ftruncate stretches the empty file to one GiB without writing any data.
        ASSERT_EQ(::ftruncate(fd, 1LL << 30), 0);
        ::close(fd);
    }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Closing the write end after its 14 bytes lets a reader see end of file instead of waiting.
    ASSERT_EQ(::write(pipeEnds[1], "KVN-piped-data", 14), 14);
    ::close(pipeEnds[1]);
    // /proc/self/fd gives the pipe's read end a path, so readBounded is handed a pipe rather than
    // a regular file.
    const auto piped = fs::path("/proc/self/fd") / std::to_string(pipeEnds[0]);

    // bound is the largest size accepted: small has 8 bytes, so bound 8 reads it and bound 7 gives
    // TooLarge. beginning must be a prefix of the bytes, and size is the byte count expected back,
    // zero on every failure.
    struct Case {
        fs::path path;
        std::size_t bound;
        const char* beginning;
        ReadOutcome outcome;
        std::size_t size;
    } cases[] = {
        {dir / "small", 8, "KVN", ReadOutcome::Read, 8},
        {dir / "small", 7, "", ReadOutcome::TooLarge, 0},
        {dir / "small", 100, "XYZ", ReadOutcome::WrongBeginning, 0},
        {dir / "large", 1 << 20, "kk", ReadOutcome::Read, 100000},
        {dir / "large", 99999, "", ReadOutcome::TooLarge, 0},
        {dir / "huge", 1 << 20, "", ReadOutcome::TooLarge, 0},
        {"/dev/zero", 1 << 20, "", ReadOutcome::NotAFile, 0},
        {dir, 1 << 20, "", ReadOutcome::NotAFile, 0},
        {dir / "fifo", 100, "", ReadOutcome::Read, 0},  // no writer: empty, at once
        {dir / "absent", 100, "", ReadOutcome::Unreadable, 0},
        {piped, 10, "KVN", ReadOutcome::TooLarge, 0},
    };
    // The pipe holds 14 bytes against a bound of 10, so it is TooLarge although it starts with
    // KVN.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string() + " bound " + std::to_string(c.bound));
        const BoundedFile f = readBounded(c.path, c.bound, c.beginning);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.bytes.size(), c.size);
    }
    ::close(pipeEnds[0]);
}

}  // namespace
}  // namespace mq
