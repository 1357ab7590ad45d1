/*
 * Turns each complete request frame into the radio's reply frame, or into silence. handle counts
 * the frame, draws the drop and corruption chances, then lets answer act on the letter at byte 1
 * and the sub-letter at byte 2: memory reads and writes against the configured memory, information
 * items built by infoItem, and mode, transmit and tuning commands. Tuning values changed by Va sit
 * in pending_ until Vj keeps them in tuning_ or another sub-command discards them. Callers cut
 * frames from the byte stream with requestLength, so answer relies on each frame already having
 * the length it gives.
 */
#include "tools/mqradio-sim/RadioEngine.h"

#include <algorithm>
#include <cstring>

#include "core/Bcd.h"

namespace mq::sim {

namespace {

// An acknowledgement has six bytes and no checksum: STX, 'A', a status letter ('a' accepts, 'c'
// refuses a mode), the command, its sub-letter or value, ETX.
Bytes ackFrame(std::uint8_t command, std::uint8_t fourth, std::uint8_t second = 'a') {
    return {kStx, 'A', second, command, fourth, kEtx};
}

// A fixed-width text field, truncated to length or padded with zero bytes; for example "MQ-370U"
// in 12 bytes leaves five zeros.
Bytes textItem(const std::string& text, std::size_t length) {
    Bytes b(length, 0);
    std::copy_n(text.begin(), std::min(text.size(), length), b.begin());
    return b;
}

}  // namespace

// Most sizes follow from the letters alone. Ea and Fa are the exception: their total is the 16-bit
// length field at bytes 3-4 plus 6, so a field of 21 means a 27-byte frame carrying 16 data bytes.
int requestLength(const Bytes& head) {
    if (head.size() < 3) {
        return 0;
    }
    const char letter = static_cast<char>(head[1]);
    const char sub = static_cast<char>(head[2]);
    switch (letter) {
        case 'P':
            return sub == 'a' ? 4 : -1;
        case 'M':
            return sub == 'a' ? 6 : -1;
        case 'B':
            return sub == 'b' ? 6 : -1;
        case 'O':
            return sub == 'a' || sub == 'b' ? 6 : -1;
        case 'V':
            if (sub == 'b' || sub == 'j' || sub == 'k') {
                return 6;
            }
            return sub == 'a' ? 8 : -1;  // tuning values are two bytes
        case 'E':
        case 'F':
            if (letter == 'E' && sub == 'b') {
                return 10;
            }
            if (sub != 'a') {
                return -1;
            }
            // Ea and Fa need bytes 3 and 4 before their size is known; 0 tells the caller to wait
            // for more bytes.
            if (head.size() < 5) {
                return 0;
            }
            return readLe16(&head[3]) + 6;
        default:
            return -1;
    }
}

RadioEngine::RadioEngine(RadioConfig config) : config_(std::move(config)), random_(config_.seed) {}

bool RadioEngine::covers(const std::optional<std::uint32_t>& at, std::uint32_t address,
                         std::size_t length) {
    return at && *at >= address && *at < address + length;
}

bool RadioEngine::coversFailAddress(std::uint32_t address, std::size_t length) const {
    return covers(config_.failAddress, address, length);
}

// Items outside the five known ones give an empty result, which answer turns into silence.
Bytes RadioEngine::infoItem(std::uint8_t item) const {
    switch (item) {
        case kItemModelName:
            return textItem(config_.modelName, 12);
        case kItemRange: {
            // The edges exactly as configured, so a radio can report any range at all.
            RangeRecord r{};
            // The record is the attribute byte, then the lower and upper edges at bytes 1-4 and
            // 5-8. Each edge is little-endian BCD of the MHz value times kUnitsPerMHz.
            r[0] = static_cast<std::uint8_t>(config_.attribute);
            writeLe32(&r[1],
                      numberToBcd(static_cast<std::uint32_t>(config_.rangeLower) * kUnitsPerMHz));
            writeLe32(&r[5],
                      numberToBcd(static_cast<std::uint32_t>(config_.rangeUpper) * kUnitsPerMHz));
            return Bytes(r.begin(), r.end());
        }
        case kItemSignalCode:
            return {static_cast<std::uint8_t>(config_.signalCode)};
        case kItemFirmware:
            return textItem(config_.firmware, 16);
        case kItemRadioType:
            return textItem(config_.radioType, 16);
        default:
            return {};
    }
}

// Expects a frame of the length requestLength gives for its first bytes; nothing here checks the
// size again.
std::optional<Bytes> RadioEngine::answer(const Bytes& f) {
    const char letter = static_cast<char>(f[1]);
    const char sub = static_cast<char>(f[2]);
    switch (letter) {
        case 'P':
            return ackFrame('P', 'a');
        case 'M':
            if (config_.refuseMode) {
                return ackFrame('M', 'a', 'c');
            }
            // The mode is the little-endian word at bytes 3-4.
            mode_ = readLe16(&f[3]);
            return ackFrame('M', 'a');
        case 'B': {
            Bytes data = infoItem(f[3]);
            if (data.empty()) {
                return std::nullopt;
            }
            // The header is STX, 'B', 'c', the item, then the data length at byte 5. The checksum
            // covers everything from byte 1 through the data.
            Bytes r = {kStx, 'B', 'c', f[3], 0, static_cast<std::uint8_t>(data.size()), 0};
            r.insert(r.end(), data.begin(), data.end());
            r.push_back(frameChecksum(&r[1], r.size() - 1));
            r.push_back(kEtx);
            return r;
        }
        case 'E':
        case 'F':
            if (letter == 'E' && sub == 'b') {
                // Eb carries the address in bytes 3-6 and the count in 7-8. The block must lie
                // inside memory: address 0x07F0 with a count of 32 is refused, since only 16 bytes
                // remain.
                const std::uint32_t address = readLe32(&f[3]);
                const std::uint16_t n = readLe16(&f[7]);
                if (address > kMemorySize || n > kMemorySize - address ||
                    coversFailAddress(address, n)) {
                    return std::nullopt;
                }
                Bytes r = {kStx, 'E', 'c', 0, 0, 0, 0, 0, 0};
                // The length field counts the data plus five, the same layout an Ea/Fa request
                // uses, where the whole frame is that field plus six.
                writeLe16(&r[3], static_cast<std::uint16_t>(n + 5));
                writeLe32(&r[5], address);
                r.insert(r.end(), config_.memory.begin() + address,
                         config_.memory.begin() + address + n);
                r.push_back(frameChecksum(&r[1], r.size() - 1));
                r.push_back(kEtx);
                return r;
            } else {
                // Data runs from byte 9 to just before the checksum and ETX, so there are 11 bytes
                // of framing; a 27-byte frame carries 16 data bytes.
                const std::size_t n = f.size() - 11;
                const std::uint32_t address = readLe32(&f[5]);
                // The checksum at byte n+9 covers bytes 1 through n+8: the letters, the length
                // field, the address and the data.
                if (f[n + 9] != frameChecksum(&f[1], n + 8) || address > kMemorySize ||
                    n > kMemorySize - address || coversFailAddress(address, n) ||
                    covers(config_.failWriteAddress, address, n)) {
                    return std::nullopt;  // a damaged or impossible write is ignored
                }
                // Memory changes only after every check above has passed.
                std::memcpy(&config_.memory[address], &f[9], n);
                // A weak cell: the write is acknowledged but one byte keeps a wrong value.
                if (covers(config_.storeWrongAddress, address, n))
                    config_.memory[*config_.storeWrongAddress] ^= 0x01;
                // writes_ records accepted writes only; a refused write leaves no entry.
                writes_.emplace_back(address, static_cast<std::uint16_t>(n));
                return ackFrame(static_cast<std::uint8_t>(letter), 'a');
            }
        case 'V': {
            const std::uint16_t index = readLe16(&f[3]);
            if (sub == 'b') {
                Bytes value = {0x80, 0x00};  // an item never aligned sits mid-scale
                // A value changed but not yet kept or discarded takes precedence over the kept
                // one.
                if (auto p = pending_.find(index); p != pending_.end()) {
                    value = p->second;
                } else if (auto k = tuning_.find(index); k != tuning_.end()) {
                    value = k->second;
                }
                // The index bytes are echoed as received, followed by the two value bytes; this
                // reply has no checksum.
                Bytes r = {kStx, 'V', 'c', f[3], f[4]};
                r.insert(r.end(), value.begin(), value.end());
                r.push_back(kEtx);
                return r;
            }
            if (sub == 'a') {
                // Va's value is the bytes between the index and ETX, which is two bytes in the
                // 8-byte frame that requestLength allows.
                pending_[index] = Bytes(f.begin() + 5, f.end() - 1);
            } else if (sub == 'j') {
                // Vj copies pending values over kept ones, index by index, and leaves other kept
                // indexes alone.
                for (auto& [i, v] : pending_) {
                    tuning_[i] = v;
                }
                pending_.clear();
            } else {
                // Any other sub-command drops the unkept changes; among those requestLength
                // accepts, that is Vk.
                pending_.clear();
            }
            return ackFrame('V', static_cast<std::uint8_t>(sub));
        }
        case 'O':
            // Transmit state follows byte 3 for both Oa and Ob: nonzero turns it on, zero turns it
            // off.
            transmitting_ = f[3] != 0;
            return ackFrame('O', static_cast<std::uint8_t>(sub));
        default:
            return std::nullopt;
    }
}

// Flips one byte chosen uniformly in [first, first+count) with 0x5A. The 9-byte memory header and
// the 7-byte information header are skipped, and the final ETX is never touched. For example, a
// 27-byte memory reply gives first 9 and count 17, so one of bytes 9-25. Any other reply gets one
// of bytes 1-4.
void RadioEngine::corrupt(Bytes& reply) {
    // Alter a byte the computer checks: data or checksum of a memory or information reply,
    // a letter of an acknowledgement or of a tuning reply's header.
    std::size_t first = 1;
    std::size_t count = 4;
    if (reply.size() > 6 && reply[1] == 'E') {
        first = 9;
        count = reply.size() - 10;
    } else if (reply.size() > 6 && reply[1] == 'B') {
        first = 7;
        count = reply.size() - 8;
    }
    reply[first + random_() % count] ^= 0x5A;
}

std::optional<Reply> RadioEngine::handle(const Bytes& frame) {
    // frames_ is counted before anything else, so silent, dropped and unknown frames all count
    // towards silentAfter and lineErrorAfter. With silentAfter 3, frames 0-2 are answered and none
    // after.
    const long index = frames_++;
    if (config_.silentAfter >= 0 && index >= config_.silentAfter) {
        return std::nullopt;  // the cable has been pulled
    }
    // The draws happen for every frame so that a seed gives the same faults whatever the
    // frames ask for.
    auto chance = [this](double p) {
        // The top 24 bits of the draw are scaled into [0,1), so probability 0 never fires and 1
        // always does.
        const double draw = static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);
        return draw < p;
    };
    const bool drop = chance(config_.dropProbability);
    const bool garble = chance(config_.corruptProbability);
    // answer runs even when the reply will be dropped, so a dropped write is still stored and a
    // dropped Vj still keeps its values.
    std::optional<Bytes> bytes = answer(frame);
    if (!bytes || drop) {
        return std::nullopt;
    }
    Reply reply{std::move(*bytes), false};
    if (garble) {
        corrupt(reply.bytes);
    }
    // Fires once, on the first reply that survives at or after frame lineErrorAfter; a silent or
    // dropped frame there passes the error on to the next one. The reply keeps its first half, for
    // example 3 bytes of a 6-byte acknowledgement.
    if (config_.lineErrorAfter >= 0 && index >= config_.lineErrorAfter && !lineErrorDone_) {
        lineErrorDone_ = true;
        reply.bytes.resize(reply.bytes.size() / 2);
        reply.lineError = true;
    }
    return reply;
}

}  // namespace mq::sim
