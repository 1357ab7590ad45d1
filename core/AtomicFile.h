#pragma once
// Replacing a file as a whole: the bytes go to a temporary file beside the target, are
// flushed to disk and renamed over it, so a crash, a full disk or a file-size limit never
// leaves half a file and the old one stays as it was on failure.
//
// The target must be a regular file or not exist yet. A symbolic link is followed and its
// target replaced (the link stays a link); a FIFO, device, socket or folder is refused before
// anything is opened, so nothing ever blocks on the output path or reads from it. A replaced
// file keeps its permissions.

#include <filesystem>
#include <string_view>

namespace mq {

enum class WriteOutcome {
    Written,
    NotARegularFile,  // a FIFO, device, socket or folder (itself or behind a link)
    Failed,           // cannot be created or written (rights, space, size limit)
};

WriteOutcome writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Where a path leads: the end of its chain of symbolic links (relative links are taken
// from the folder of the link). The path itself when it is no link; empty for a loop.
std::filesystem::path followLinks(const std::filesystem::path& path);

// A write beyond the process's file-size limit (ulimit -f) would end the program by
// SIGXFSZ and leave the temporary file behind; ignored, the write fails with EFBIG and is
// cleaned up instead. Called once at the start of each program.
void ignoreFileSizeLimitSignal();

}  // namespace mq
