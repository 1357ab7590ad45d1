#pragma once
// The 4-byte record of the maintain-board view. It has no image range and no defaults.

#include <array>
#include <cstdint>

namespace mq {

struct MaintainBoardData {
    std::array<uint8_t, 4> record{0xFF, 0xFF, 0xFF, 0xFF};
};

}  // namespace mq
