/*
 * Registers the channel book's four views: the channel, personality and scan list editors as
 * numbered views, and the channel grid as a plain view with its own caption. Each numbered view
 * gives its maximum count, a live count read from the book, and a group command. Every factory
 * captures the book by reference, so the book must outlive these entries.
 */
#include "channels/pages/RegisterChannelViews.h"

#include "channels/pages/ChannelListView.h"
#include "channels/pages/ChannelViews.h"
#include "channels/pages/PersonalityViews.h"
#include "channels/pages/ScanViews.h"
#include "core/CommandIds.h"

namespace mq::pages {

using Entry = ui::ViewRegistry::Entry;

void registerChannelViews(ui::ViewRegistry& registry, ChannelBook& book, UserPrompt* prompt) {
    registry.add(Entry::numberedView(
        CommandId::Channel,
        [&book, prompt] { return std::make_unique<CViewChannel>(book, prompt); },
        {Channel::kMaxCount, [&book] { return book.channels().size(); }, CommandId::ChannelGroup}));

    auto grid = Entry::view(CommandId::ChannelList,
                            [&book] { return std::make_unique<CViewChannelList>(book); });
    grid.captionId = ChanId::kChannelListTitle;
    registry.add(std::move(grid));

    registry.add(Entry::numberedView(
        CommandId::Personality, [&book] { return std::make_unique<CViewPersonality>(book); },
        {Personality::kMaxCount, [&book] { return book.personalities().size(); },
         CommandId::PersonalityGroup}));

    // Two scan lists at most, without element nodes in the tree.
    registry.add(Entry::numberedView(
        CommandId::ScanList, [&book] { return std::make_unique<CViewScan>(book); },
        {ScanList::kMaxCount, [&book] { return book.scanLists().size(); }, 0}));
}

}  // namespace mq::pages
