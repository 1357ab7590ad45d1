#include "channels/pages/PageSupport.h"

#include <algorithm>

namespace mq::pages {

bool selectByText(ui::Form& form, int id, const std::string& text) {
    if (text.empty())
        return false;
    const auto& items = form[id].items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].label.compare(0, text.size(), text) == 0) {
            form.setSelection(id, static_cast<int>(i));
            return true;
        }
    return false;
}

std::string selectedLabel(const ui::Form& form, int id) {
    const auto& c = form[id];
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size()))
        return {};
    return c.items[static_cast<size_t>(c.selection)].label;
}

ImageChange changeOf(int kind, const void* sender, int64_t key) {
    ImageChange c = ImageChange::ofKind(kind, key);
    c.sender = sender;
    return c;
}

void announce(const ImageChange& change) {
    // Moves, additions and deletions, and a channel that became set or empty, may break or
    // mend references: those records check themselves again (scan lists watch channels).
    bool recheck = (change.kind >= ChangeKind::First && change.kind <= ChangeKind::GoTo &&
                    change.controlId == 0) ||
                   change.kind == ChangeKind::ChannelValidity;
    ImageChangeHub::instance().announce(change, recheck);
}

ChannelCursor& ChannelCursor::instance() {
    static ChannelCursor cursor;
    return cursor;
}

void ChannelCursor::select(int channelId, const void* from) {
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
    return next_++;
}

void ChannelCursor::unfollow(int handle) {
    std::erase_if(followers_, [&](const Follower& f) { return f.handle == handle; });
}

}  // namespace mq::pages
