#include "channels/Personality.h"

#include "channels/ChannelBook.h"

namespace mq {

Personality::Personality(ChannelBook& book) : ListRecord(kSize), book_(book) {}

}  // namespace mq
