/*
 * Keeps a copy of the image and logs each byte found changed at a compare, recording its old and
 * new values and its 1-based cell in a grid 16 bytes wide. The snapshot starts as all zeros, so
 * reset must be called first for compares to measure against a real image. The WatchEntry methods
 * format one logged change as text.
 */
#include "service/MemoryWatch.h"

#include <algorithm>
#include <cstdio>

namespace mq {

namespace {

std::string bits(std::uint8_t value) {
    std::string s(8, '0');
    // The most significant bit comes first, so 0x1F gives "00011111".
    for (int b = 0; b < 8; ++b)
        if (value & (0x80 >> b))
            s[static_cast<std::size_t>(b)] = '1';
    return s;
}

std::string print(const char* format, unsigned a, unsigned b, unsigned c) {
    char text[48];
    // snprintf truncates any output longer than 47 characters.
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

std::string WatchEntry::line() const {
    return print("$E.0x%X:%.2X->%.2X", address, before, after);
}

std::string WatchEntry::decimalText() const {
    // %.2u pads to at least two decimal digits, so 0x1F prints as "31"; values above 99 print as
    // three digits.
    return print("$E.0x%X:%.2u->%.2u", address, before, after);
}

std::string WatchEntry::binaryText() const {
    return print("$E.0x%X:", address, 0, 0) + bits(before) + "\n->" + bits(after);
}

std::string WatchEntry::detail() const {
    return decimalText() + "\n" + binaryText();
}

void MemoryWatch::reset(Image image) {
    std::copy(image.begin(), image.end(), snapshot_.begin());
    entries_.clear();
}

std::size_t MemoryWatch::compare(Image image) {
    std::size_t added = 0;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        if (image[i] == snapshot_[i])
            continue;
        const auto address = static_cast<std::uint32_t>(i);
        entries_.push_back({address, snapshot_[i], image[i],
                            static_cast<int>(address / kBytesPerRow) + 1,
                            static_cast<int>(address % kBytesPerRow) + 1});
        snapshot_[i] = image[i];
        ++added;
    }
    return added;
}

int MemoryWatch::entryAt(int row, int column) const {
    // A linear search from the start, so the earliest entry logged for the cell wins.
    for (std::size_t n = 0; n < entries_.size(); ++n)
        if (entries_[n].row == row && entries_[n].column == column)
            return static_cast<int>(n);
    return -1;
}

}  // namespace mq
