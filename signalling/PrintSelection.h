#pragma once
// Which areas a printed report includes: 11 entries of 16 bytes, each an item key and a
// selected flag. Kept beside the image but never packed into it.

#include <array>
#include <cstdint>

namespace mq {

struct PrintSelection {
    static constexpr size_t kEntryCount = 11;
    static constexpr size_t kEntrySize = 16;
    struct Entry {
        std::array<uint8_t, kEntrySize> bytes{};
    };
    std::array<Entry, kEntryCount> entries{};
    uint32_t count = kEntryCount;
};

}  // namespace mq
