/*
 * Helpers that the channel and personality pages share, plus ChannelCursor. ChannelCursor is a
 * process-wide singleton that keeps the selected channel id and calls its registered followers
 * when that id changes. follow returns a handle that unfollow later removes.
 */
#include "channels/pages/PageSupport.h"

#include <algorithm>

namespace mq::pages {

std::string selectedLabel(const ui::Form& form, int id) {
    const auto& c = form[id];
    // A negative or too large selection, such as -1 for nothing selected, gives an empty label.
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size()))
        return {};
    return c.items[static_cast<size_t>(c.selection)].label;
}

ImageChange changeOf(ChangeKind kind, const void* sender, int64_t key) {
    ImageChange c = ImageChange::ofKind(kind, key);
    c.sender = sender;
    return c;
}

void announce(const ImageChange& change) {
    ImageChangeHub::instance().announce(change);
}

std::vector<uint8_t> snapshot(const ListRecord& record) {
    return {record.bytes().begin(), record.bytes().end()};
}

Channel& addChannel(ChannelBook& book) {
    Channel& added = book.channels().create();
    added.afterLoad();
    return added;
}

std::vector<ListItem> personalityItems(const ChannelBook& book) {
    std::vector<ListItem> items;
    const auto& list = book.personalities();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].isValid())
            items.push_back({list[i].id(), std::to_string(i + 1)});
    return items;
}

ChannelCursor& ChannelCursor::instance() {
    static ChannelCursor cursor;
    return cursor;
}

void ChannelCursor::select(int channelId, const void* from) {
    // Selecting the id that is already current tells nobody.
    if (current_ == channelId)
        return;
    current_ = channelId;
    auto followers = followers_;  // a follower may stop following while being told
    for (const auto& f : followers)
        if (f.who != from && f.onSelect)
            f.onSelect(channelId);
}

int ChannelCursor::follow(const void* who, std::function<void(int)> onSelect) {
    followers_.push_back({next_, who, std::move(onSelect)});
    // Handles start at 1 and only grow, so a stale handle cannot remove a newer follower.
    return next_++;
}

void ChannelCursor::unfollow(int handle) {
    std::erase_if(followers_, [&](const Follower& f) { return f.handle == handle; });
}

}  // namespace mq::pages
