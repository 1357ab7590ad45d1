#include "channels/ChannelBook.h"

namespace mq {

ChannelBook::ChannelBook()
    : channels_([this] { return std::make_unique<Channel>(*this); }),
      personalities_([this] { return std::make_unique<Personality>(*this); }),
      scanLists_([this] { return std::make_unique<ScanList>(*this); }) {}

}  // namespace mq
