#pragma once
// Readable descriptions of request frames for the simulator's --log: the command, its
// address or index, and the part of the radio's memory a block belongs to, so a workshop
// session (identification, tuning, factory blocks, embedded messages) can be followed on
// the line.

#include <cstdint>
#include <string>
#include <vector>

namespace mq::sim {

// "write memory 0x0068 4 (marker)", "tuning write 0x8020 = 0x0080", "keep tuning", ...;
// "" for a frame the radio does not know.
std::string describeRequest(const std::vector<std::uint8_t>& frame);

// The named part of the radio's memory that holds this address ("" when it has none).
std::string memoryRegion(std::uint32_t address);

}  // namespace mq::sim
