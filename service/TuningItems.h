#pragma once
// The alignment items: which items a user may align, and which tuning points each has.
//
// An item is a base tuning index and a mask from the language file's item table
// ("base,mask;base,mask;..."). The mask's bits 0-4, 5-9 and 10-14 are the points of the
// wide, middle and narrow channel spacing (the point's index is base + bit number); bit 15
// says the item also has a volume setting. The names shown come from a list text of the
// language file ("base.name;..."); the narrow-grid radio types have their own table and list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Settings.h"

namespace mq {

namespace TuningText {
inline constexpr int kItemList = 7053;        // names of the items
inline constexpr int kItemTable = 7054;       // bases and masks
inline constexpr int kNarrowItemList = 7055;  // the narrow-grid radio types'
inline constexpr int kNarrowItemTable = 7056;
inline constexpr int kTabTexts = 7067;  // the five points' tab captions
}  // namespace TuningText

// Channel-spacing groups by their code.
enum class SpacingGroup : int { Narrow = 0, Middle = 1, Wide = 2 };
inline constexpr std::uint16_t kVolumeFlag = 0x8000;
inline constexpr std::uint16_t kVolumeIndex = 0x850B;
inline constexpr int kPointsPerGroup = 5;

struct TuningItemEntry {
    int base = 0;
    std::uint16_t mask = 0;
};

// The item table: "%d,%d" entries separated by ';', spaces ignored; malformed entries are
// skipped.
std::vector<TuningItemEntry> parseTuningItemTable(std::string_view text);

// The points of an item, per group, in offset order.
struct TuningPoints {
    std::array<std::vector<std::uint16_t>, 3> byGroup;  // indexed by the group code
    SpacingGroup first = SpacingGroup::Wide;            // the group of the first point
    bool volume = false;

    const std::vector<std::uint16_t>& of(SpacingGroup g) const {
        return byGroup[static_cast<std::size_t>(g)];
    }
    bool has(SpacingGroup g) const { return !of(g).empty(); }
    bool empty() const {
        return !has(SpacingGroup::Wide) && !has(SpacingGroup::Middle) && !has(SpacingGroup::Narrow);
    }
};
TuningPoints tuningPoints(int base, std::uint16_t mask);

// Whether a service level may align the item with this base index.
bool tuningItemAllowed(int base, ServiceLevel level);

// The items a user may align, for a radio type at a service level: code = base index, label
// = the name.
std::vector<ListItem> tuningItemList(const Language& lang, bool narrowGrid, ServiceLevel level);
// The item table for a radio type.
std::vector<TuningItemEntry> tuningItemTable(const Language& lang, bool narrowGrid);

}  // namespace mq
