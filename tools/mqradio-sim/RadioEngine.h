#pragma once
// The radio's side of the programming protocol, without any I/O: complete request frames go
// in, reply frames come out. Holds the 2048-byte memory, the identity the radio reports,
// the tuning values, and the faults a test asks for.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/RadioIdentity.h"
#include "core/RadioMemory.h"
#include "link/RadioProtocol.h"

namespace mq::sim {

using Bytes = std::vector<std::uint8_t>;
inline constexpr std::size_t kMemorySize = kImageSize;

struct RadioConfig {
    std::array<std::uint8_t, kMemorySize> memory;  // erased (0xFF) unless loaded
    std::string radioType = "MQ-370";
    std::string modelName = "MQ-370U";
    int rangeLower = 400;  // MHz, reported as BCD edges exactly as given
    int rangeUpper = 470;
    int attribute = 1;
    int signalCode = 0;
    std::string firmware = kIdentityVersion;

    // Faults.
    double dropProbability = 0;                      // a request goes unanswered
    double corruptProbability = 0;                   // one checked byte of a reply is altered
    std::optional<std::uint32_t> failAddress;        // memory blocks covering it go unanswered
    std::optional<std::uint32_t> failWriteAddress;   // writes covering it go unanswered
    std::optional<std::uint32_t> storeWrongAddress;  // a write covering it stores it altered
    bool refuseMode = false;                         // mode commands get the refusing answer
    long silentAfter = -1;     // after this many frames the radio never answers again
    long lineErrorAfter = -1;  // the reply to the next frame is broken off by a line error
    std::uint32_t seed = 1;

    RadioConfig() { memory.fill(0xFF); }
};

// What a reply looks like on the line.
struct Reply {
    Bytes bytes;
    bool lineError = false;  // cut short by a line error (sent as a partial reply + break)
};

// Expected length of the request that starts with these bytes (STX and at least the two
// letters; an Ea/Fa frame needs its length field too). 0: not known yet; -1: not a frame
// this radio knows.
int requestLength(const Bytes& head);

class RadioEngine {
public:
    explicit RadioEngine(RadioConfig config);

    // One complete request frame (starting with STX, ending with ETX). Returns the reply,
    // or nothing when the radio stays silent.
    std::optional<Reply> handle(const Bytes& frame);

    const std::array<std::uint8_t, kMemorySize>& memory() const { return config_.memory; }
    std::uint16_t mode() const { return mode_; }
    long frames() const { return frames_; }
    // Every accepted memory write, in order: address and length.
    const std::vector<std::pair<std::uint32_t, std::uint16_t>>& writes() const { return writes_; }
    const std::map<std::uint16_t, Bytes>& tuningValues() const { return tuning_; }
    bool transmitting() const { return transmitting_; }

private:
    std::optional<Bytes> answer(const Bytes& frame);
    bool coversFailAddress(std::uint32_t address, std::size_t length) const;
    static bool covers(const std::optional<std::uint32_t>& at, std::uint32_t address,
                       std::size_t length);
    Bytes infoItem(std::uint8_t item) const;
    void corrupt(Bytes& reply);

    RadioConfig config_;
    std::mt19937 random_;
    std::uint16_t mode_ = 0;
    long frames_ = 0;
    bool lineErrorDone_ = false;
    bool transmitting_ = false;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> writes_;
    std::map<std::uint16_t, Bytes> tuning_;   // kept values
    std::map<std::uint16_t, Bytes> pending_;  // changed since the last keep or discard
};

}  // namespace mq::sim
