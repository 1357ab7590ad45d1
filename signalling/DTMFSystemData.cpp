#include "signalling/DTMFSystemData.h"

namespace mq {

DTMFSystemData::DTMFSystemData() : ListRecord(kSize) {}

}  // namespace mq
