#pragma once
// Small helpers the channel and personality views share: list selection by text, the label
// of a selection, the change notification, and the process-wide current channel that the
// channel editor and the channel grid follow together.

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

// Selects the first entry whose label begins with `text`; a text that matches no entry (or
// an empty text) leaves the list as it was. True when an entry was selected.
bool selectByText(ui::Form& form, int id, const std::string& text);
// The label of the selected entry, or empty.
std::string selectedLabel(const ui::Form& form, int id);

// Sends the image change notification; navigation, list changes and changes of a channel's
// validity also run the validate-each pass.
void announce(const ImageChange& change);
ImageChange changeOf(int kind, const void* sender, int64_t key = 0);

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
