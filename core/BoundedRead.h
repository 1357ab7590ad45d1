#pragma once
// Reading a whole input file of a known kind with a size bound: a codeplug is a few
// kilobytes and a settings or language file a few dozen, so a huge file, /dev/zero or an
// endless pipe costs a few reads, never the memory. Opening never blocks (a FIFO without a
// writer reads as empty); devices, sockets and folders are refused.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace mq {

enum class ReadOutcome {
    Read,
    Unreadable,      // missing, no rights, or an I/O error
    NotAFile,        // a device, socket or folder
    TooLarge,        // more than the bound
    WrongBeginning,  // does not start with the expected bytes
};

struct BoundedFile {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    std::vector<std::uint8_t> bytes;
    bool ok() const { return outcome == ReadOutcome::Read; }
};

// Reads at most maxBytes from a regular file or a pipe. When `beginning` is given, the
// first bytes must equal it; they are checked before anything else is read.
BoundedFile readBounded(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string_view beginning = {});

}  // namespace mq
