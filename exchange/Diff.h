#pragma once
// What differs between two codeplugs, by record and field with both values as the editors
// show them, and by image byte in the memory watch's line form.
//
// The two codeplugs need not be open at once: take a snapshot of each (the program's image
// holds one codeplug at a time), then compare the snapshots.
//
//   auto a = exchange::snapshot(image);   // codeplug A open
//   ...open B...
//   for (const auto& d : exchange::diff(a, exchange::snapshot(image)))
//       std::cout << d.line() << "\n";     // "channels.3.rxTone: CTCSS 67.0 -> CTCSS 71.9"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/RadioMemory.h"

namespace mq {
class RadioImage;
}

namespace mq::exchange {

// One value of a codeplug.
struct SnapshotValue {
    std::string kind;  // record kind ("channels")
    int number = 0;    // 1-based record number; 0 for a section
    std::string key;   // "rxTone"
    std::string text;
};
using Snapshot = std::vector<SnapshotValue>;

// Every value of the image (Values.h), the record numbers themselves left out.
Snapshot snapshot(RadioImage& image);

struct Difference {
    // A record only one side has: key is empty and the missing side's text is kNoRecord.
    static constexpr const char* kNoRecord = "(no record)";

    std::string kind;  // where an editor opens it: record kind and number (0: a section)
    int number = 0;
    std::string key;
    std::string before, after;

    // "channels.3.rxTone" ("channels.7" for a whole record).
    std::string path() const;
    // "channels.3.rxTone: CTCSS 67.0 -> CTCSS 71.9"
    std::string line() const;
    bool operator==(const Difference&) const = default;
};

// The differences from a to b in dump order: changed values, then records only one side has
// at the place of their kind.
std::vector<Difference> diff(const Snapshot& a, const Snapshot& b);

// The image bytes that differ, in address order, as the memory watch logs them
// ("$E.0x340:1F->20").
std::vector<std::string> byteDifferences(std::span<const uint8_t, kImageSize> a,
                                         std::span<const uint8_t, kImageSize> b);

}  // namespace mq::exchange
