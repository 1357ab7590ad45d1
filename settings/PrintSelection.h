#pragma once
// Which areas a printed report includes: eleven items in a fixed order, each with its
// language id (also the id of its title), the menu command that opens its editor and a
// selected flag. Kept beside the image but never packed into it.

#include <array>
#include <cstddef>

namespace mq {

struct PrintSelection {
    static constexpr size_t kEntryCount = 11;
    struct Entry {
        int itemId = 0;
        int command = 0;
        bool selected = false;
        bool operator==(const Entry&) const = default;
    };
    // Items in report order: radio information, keys, miscellaneous, volume, VOX, mode,
    // channels, personalities, DTMF systems, scan lists, test frequencies.
    static constexpr std::array<Entry, kEntryCount> kItems{{{1109, 32800, false},
                                                            {6601, 32802, false},
                                                            {1400, 32803, false},
                                                            {4900, 32805, false},
                                                            {4420, 32809, false},
                                                            {4650, 32815, false},
                                                            {3655, 32821, false},
                                                            {2310, 32823, false},
                                                            {5300, 32854, false},
                                                            {3801, 32884, false},
                                                            {4000, 32887, false}}};

    std::array<Entry, kEntryCount> entries = kItems;
    size_t count = kEntryCount;

    // Every item back to its id and command, none selected.
    void reset() { entries = kItems; }
    // Marks the item opened by a command; false when no item has that command.
    bool select(int command) {
        for (auto& e : entries)
            if (e.command == command)
                return e.selected = true;
        return false;
    }
    bool anySelected() const {
        for (const auto& e : entries)
            if (e.selected)
                return true;
        return false;
    }
};

}  // namespace mq
