#pragma once
// The size of the radio's memory: every image, codeplug file image block, read and write
// covers these bytes.

#include <cstddef>

namespace mq {

inline constexpr size_t kImageSize = 2048;

}  // namespace mq
