/*
 * Turns the language file's item table into base/mask entries, expands a mask into the tuning
 * indexes of each spacing group, and filters the item list by service level. tuningItemTable and
 * tuningItemList pick the normal or narrow-grid texts and hand them to the parser or to the level
 * filter.
 */
#include "service/TuningItems.h"

#include <algorithm>
#include <cstdio>

namespace mq {

namespace {

// Items only the full level aligns, and the one the factory level may align too.
constexpr std::array<int, 9> kFullOnly{0x80D0, 0x80E0, 0x80F0, 0x8100, 0x8110,
                                       0x8300, 0x8380, 0x8390, 0x8410};
constexpr int kFactoryItem = 0x84A0;

}  // namespace

std::vector<TuningItemEntry> parseTuningItemTable(std::string_view text) {
    std::vector<TuningItemEntry> out;
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    std::size_t start = 0;
    // The test is <= rather than < so that the text after the last ';' is read too; an empty entry
    // makes sscanf fail and is skipped.
    while (start <= compact.size()) {
        const std::size_t end = std::min(compact.find(';', start), compact.size());
        const std::string entry = compact.substr(start, end - start);
        int base = 0, mask = 0;
        char tail = 0;
        // The trailing %c matches only when something follows the second number, so the count is 2
        // only for an exact pair. "32800,31x" gives 3 and is dropped, and so is any mask outside
        // 0-0xFFFF.
        if (std::sscanf(entry.c_str(), "%d,%d%c", &base, &mask, &tail) == 2 && mask >= 0 &&
            mask <= 0xFFFF)
            out.push_back({base, static_cast<std::uint16_t>(mask)});
        start = end + 1;
    }
    return out;
}

TuningPoints tuningPoints(int base, std::uint16_t mask) {
    TuningPoints p;
    constexpr SpacingGroup kOrder[] = {SpacingGroup::Wide, SpacingGroup::Middle,
                                       SpacingGroup::Narrow};
    bool found = false;
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < kPointsPerGroup; ++k) {
            // Mask bits go wide, middle, narrow, and kOrder maps each block to its group, whose
            // code indexes byGroup. For base 0x8020 and mask 0x03E0, bits 5-9 put 0x8025-0x8029
            // into the middle group, which becomes first.
            const int bit = g * kPointsPerGroup + k;
            if (!(mask & (1u << bit)))
                continue;
            p.byGroup[static_cast<std::size_t>(kOrder[g])].push_back(
                static_cast<std::uint16_t>(base + bit));
            if (!found) {
                p.first = kOrder[g];
                found = true;
            }
        }
    }
    // A mask with only bit 15 set gives no points: first stays wide and volume is set.
    p.volume = (mask & kVolumeFlag) != 0;
    return p;
}

bool tuningItemAllowed(int base, ServiceLevel level) {
    // Full-only bases are checked before the factory item; every other base is open to all levels.
    if (std::find(kFullOnly.begin(), kFullOnly.end(), base) != kFullOnly.end())
        return level == ServiceLevel::Full;
    if (base == kFactoryItem)
        return level != ServiceLevel::Normal;
    return true;
}

std::vector<ListItem> tuningItemList(const Language& lang, bool narrowGrid, ServiceLevel level) {
    auto items = lang.listItems(narrowGrid ? TuningText::kNarrowItemList : TuningText::kItemList);
    std::erase_if(items, [level](const ListItem& i) { return !tuningItemAllowed(i.code, level); });
    return items;
}

std::vector<TuningItemEntry> tuningItemTable(const Language& lang, bool narrowGrid) {
    return parseTuningItemTable(
        lang.text(narrowGrid ? TuningText::kNarrowItemTable : TuningText::kItemTable));
}

}  // namespace mq
