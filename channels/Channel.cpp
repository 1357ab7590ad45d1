#include "channels/Channel.h"

#include "channels/ChannelBook.h"

namespace mq {

Channel::Channel(ChannelBook& book) : ListRecord(kSize), book_(book) {}

}  // namespace mq
