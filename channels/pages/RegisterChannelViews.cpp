#include "channels/pages/RegisterChannelViews.h"

#include "channels/pages/ChannelListView.h"
#include "channels/pages/ChannelViews.h"
#include "channels/pages/PersonalityViews.h"

namespace mq::pages {

void registerChannelViews(ui::ViewRegistry& registry, ChannelBook& book, UserPrompt* prompt) {
    registry.add(ChanId::kChannelCommand, "CViewChannel",
                 [&book, prompt] { return std::make_unique<CViewChannel>(book, prompt); });
    registry.add(ChanId::kChannelListCommand, "CViewChannelList",
                 [&book] { return std::make_unique<CViewChannelList>(book); });
    registry.add(32824, "CViewPersonality",
                 [&book] { return std::make_unique<CViewPersonality>(book); });
}

}  // namespace mq::pages
