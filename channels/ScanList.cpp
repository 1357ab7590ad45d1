#include "channels/ScanList.h"

#include "channels/ChannelBook.h"

namespace mq {

ScanList::ScanList(ChannelBook& book) : ListRecord(kSize), book_(book) {}

}  // namespace mq
