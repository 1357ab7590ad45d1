#pragma once
// What the channel and personality views share: the context a page works in, the label of
// a selection, the change notification, and the process-wide current channel that the
// channel editor and the channel grid follow together.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "channels/ChannelBook.h"
#include "core/ImageChange.h"
#include "core/Prompt.h"
#include "ui/form/Form.h"

namespace mq::pages {

// What a page needs from its view.
struct PageContext {
    ui::Form& form;
    ChannelBook& book;
    const void* sender;            // the view, as the sender of its notifications
    UserPrompt* prompt = nullptr;  // message boxes; none: messages are dropped
};

// The label of the selected entry, or empty.
std::string selectedLabel(const ui::Form& form, int id);

// Sends the image change notification (ImageChangeHub::announce: moves, list changes and
// changes of a channel's validity also run the validate-each pass).
void announce(const ImageChange& change);
ImageChange changeOf(ChangeKind kind, const void* sender, int64_t key = 0);

// A record's bytes, to tell whether a commit changed anything.
std::vector<uint8_t> snapshot(const ListRecord& record);

// A new channel at the end of the list, linked to its personality.
Channel& addChannel(ChannelBook& book);
// The personality list of a channel: one entry per valid personality, its number shown,
// its id as the code.
std::vector<ListItem> personalityItems(const ChannelBook& book);

// The channel both channel views show (by id, 0 = none). Selecting tells every follower
// except the one that selected.
class ChannelCursor {
public:
    static ChannelCursor& instance();
    int current() const { return current_; }
    void select(int channelId, const void* from);
    int follow(const void* who, std::function<void(int channelId)> onSelect);
    void unfollow(int handle);

private:
    struct Follower {
        int handle;
        const void* who;
        std::function<void(int)> onSelect;
    };
    int current_ = 0;
    std::vector<Follower> followers_;
    int next_ = 1;
};

}  // namespace mq::pages
