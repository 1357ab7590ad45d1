#pragma once
// Which areas a printed report includes: eleven items in a fixed order, each with its
// language id (also the id of its title), the menu command that opens its editor and a
// selected flag. Kept beside the image but never packed into it.

#include <array>
#include <cstddef>

#include "core/CommandIds.h"
#include "core/TextIds.h"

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
    static constexpr std::array<Entry, kEntryCount> kItems{{
        {TextId::RadioInfoTitle, CommandId::RadioInformation, false},
        {TextId::KeysTitle, CommandId::Keys, false},
        {TextId::MiscTitle, CommandId::Miscellaneous, false},
        {TextId::VolumeTitle, CommandId::Volume, false},
        {TextId::VoxTitle, CommandId::Vox, false},
        {TextId::ModeTitle, CommandId::Mode, false},
        {TextId::ChannelCaption, CommandId::ChannelGroup, false},
        {TextId::PersonalityTitle, CommandId::PersonalityGroup, false},
        {TextId::DtmfTitle, CommandId::DtmfSystem, false},
        {TextId::ScanCaption, CommandId::ScanList, false},
        {4000, CommandId::TestFrequencies, false},  // the test frequencies' title
    }};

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
