#pragma once
// The memory watch's bookkeeping: a snapshot of the 2048-byte image and a log of every byte
// that differed from it at a compare. The snapshot follows each logged change, so a byte that
// changes again is logged again from its last logged value, and a byte changed and changed
// back between two compares is not logged at all.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/RadioMemory.h"

namespace mq {

struct WatchEntry {
    std::uint32_t address = 0;
    std::uint8_t before = 0, after = 0;
    int row = 0, column = 0;  // of the watch grid: row address / 16 + 1, column address % 16 + 1

    // "$E.0x340:1F->20"
    std::string line() const;
    // "$E.0x340:31->32"
    std::string decimalText() const;
    // "$E.0x340:00011111" and "->00100000" on the next line
    std::string binaryText() const;
    // What the detail box shows: the decimal text, then the binary text.
    std::string detail() const;
};

class MemoryWatch {
public:
    using Image = std::span<const std::uint8_t, kImageSize>;
    static constexpr int kBytesPerRow = 16;
    static constexpr int kRows = static_cast<int>(kImageSize) / kBytesPerRow;

    // A new snapshot of the image and an empty log.
    void reset(Image image);
    // Logs every byte of the image that differs from the snapshot, in address order, and
    // takes it into the snapshot. Returns how many entries were added.
    std::size_t compare(Image image);
    // Empties the log; the snapshot stays.
    void clear() { entries_.clear(); }

    const std::vector<WatchEntry>& entries() const { return entries_; }
    const std::array<std::uint8_t, kImageSize>& snapshot() const { return snapshot_; }
    // The first entry logged for a grid cell, or -1.
    int entryAt(int row, int column) const;

private:
    std::array<std::uint8_t, kImageSize> snapshot_{};
    std::vector<WatchEntry> entries_;
};

}  // namespace mq
