/*
 * ChannelBook owns the channel, personality and scan lists and keeps their cross-references in
 * step. Each list's factory hands every new element the book itself. The remove methods renumber
 * the dependent records once the element is gone.
 */
#include "channels/ChannelBook.h"

namespace mq {

ChannelBook::ChannelBook()
    : channels_([this] { return std::make_unique<Channel>(*this); }),
      personalities_([this] { return std::make_unique<Personality>(*this); }),
      scanLists_([this] { return std::make_unique<ScanList>(*this); }) {}

// Numbers are 1-based. Zero, numbers past the list and empty (invalid) channels all give 0.
int ChannelBook::channelIdOfNumber(unsigned number) const {
    if (number < 1 || number > channels_.size())
        return 0;
    const Channel& c = channels_[number - 1];
    return c.isValid() ? c.id() : 0;
}

uint8_t ChannelBook::numberOfChannelId(int id) const {
    // Id 0 and ids of missing or invalid channels give kNoChannel (255). Otherwise the result is
    // the 1-based position.
    const Channel* c = id ? channels_.findById(id) : nullptr;
    if (!c || !c->isValid())
        return kNoChannel;
    return static_cast<uint8_t>(channels_.indexOf(c) + 1);
}

const Personality* ChannelBook::validPersonality(int id) const {
    const Personality* p = id ? personalities_.findById(id) : nullptr;
    return p && p->isValid() ? p : nullptr;
}

bool ChannelBook::removeChannel(size_t index) {
    if (channels_.size() < 2 || index >= channels_.size())
        return false;
    // The log entry is withdrawn while the channel is still in the list. Afterwards every scan
    // list rewrites its stored channel numbers for the shifted positions.
    channels_[index].withdraw();
    channels_.remove(index);
    scanLists_.forEach([](ScanList& s) { s.storeLinks(); });
    return true;
}

bool ChannelBook::removePersonality(size_t index) {
    if (personalities_.size() < 2 || index >= personalities_.size())
        return false;
    personalities_[index].withdraw();
    personalities_.remove(index);
    // Each channel rewrites its record's personality index from its linked id.
    channels_.forEach([](Channel& c) { c.followPersonality(); });
    return true;
}

}  // namespace mq
