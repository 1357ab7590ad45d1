/*
 * Drives the radio's framed exchanges over a ByteTransport: each command builds a request frame,
 * lets transact fetch a reply of fixed length, then checks it against an expected acknowledgement,
 * a header or a checksum. transact leaves two flags behind: outOfStep_ makes the next try wait for
 * silence first, and lastNeededRetry_ tells the Checked memory operations to confirm a retried
 * block. findRadio leaves the port it found open for the commands that follow.
 */
#include "link/RadioProtocol.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "core/Bcd.h"
#include "core/TextIds.h"
#include "link/SerialPort.h"

namespace mq {

namespace {

constexpr int kPauseAfterOpenMs = 50;
constexpr int kPauseBetweenProbesMs = 20;
constexpr int kPauseBeforeWriteMs = 10;
constexpr int kProbeAttempts = 4;
constexpr std::size_t kAckLength = 6;

// The text of an identification item: exactly its bytes, up to the first NUL.
std::string itemText(const std::uint8_t* data, std::size_t length) {
    const auto* end = std::find(data, data + length, std::uint8_t{0});
    return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data));
}

}  // namespace

std::uint8_t frameChecksum(const std::uint8_t* bytes, std::size_t count) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += bytes[i];
    }
    // Example: bytes 0x10 and 0x20 sum to 0x30, giving 0xD0, so all three sum to 0x100; a low byte
    // of 0 gives 0 through the final mask.
    return static_cast<std::uint8_t>((0x100 - (sum & 0xFF)) & 0xFF);
}

std::array<std::uint8_t, 6> acknowledgement(char command, char fourth, char second) {
    return {kStx,
            'A',
            static_cast<std::uint8_t>(second),
            static_cast<std::uint8_t>(command),
            static_cast<std::uint8_t>(fourth),
            kEtx};
}

int versionVerdict(std::string_view radioVersion, std::string_view expected) {
    auto byteAt = [](std::string_view s, std::size_t i) -> unsigned {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u;
    };
    // Unsigned comparison of the first four bytes.
    auto compare4 = [&](std::string_view a, std::string_view b) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (byteAt(a, i) != byteAt(b, i)) {
                return byteAt(a, i) < byteAt(b, i) ? -1 : 1;
            }
        }
        return 0;
    };
    // A larger first byte refuses whatever follows: "6.00" against an expected "5.xx" gives 1.
    if (byteAt(radioVersion, 0) > byteAt(expected, 0)) {
        return 1;
    }
    if (compare4(radioVersion, "2.02") > 0 && compare4(radioVersion, "5.01") < 0) {
        return 1;
    }
    // Example: "5.03" against "5.05" first differs at the fourth byte, so c = -1 and the verdict
    // is 4.
    const int c = compare4(radioVersion, expected);
    return c > 0 ? 3 : c == 0 ? 0 : 4;
}

RangeRecord encodeRangeRecord(int lowerMHz, int upperMHz, std::uint8_t attribute) {
    RangeRecord rec{};
    rec[0] = attribute;
    auto edge = [](int mhz) {
        // Each edge is clamped to 0-999 MHz before scaling; the attribute leads, the lower edge
        // fills bytes 1-4, the upper bytes 5-8.
        return numberToBcd(static_cast<std::uint32_t>(std::clamp(mhz, 0, 999)) * kUnitsPerMHz);
    };
    writeLe32(&rec[1], edge(lowerMHz));
    writeLe32(&rec[5], edge(upperMHz));
    return rec;
}

RadioProtocol::RadioProtocol() : transport_(std::make_unique<SerialPort>()) {}

RadioProtocol::RadioProtocol(std::unique_ptr<ByteTransport> transport)
    : transport_(std::move(transport)) {}

RadioProtocol::~RadioProtocol() = default;

void RadioProtocol::pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int RadioProtocol::openPort(int port) {
    const std::string path = ports_.devicePath(port);
    // A newly opened line owes no replies; a port without a device gives 0 without touching the
    // transport.
    outOfStep_ = false;
    return path.empty() ? 0 : transport_->open(path);
}

int RadioProtocol::close() {
    outOfStep_ = false;
    return transport_->close();
}

int RadioProtocol::transact(const std::uint8_t* request, std::size_t requestLength,
                            std::uint8_t* reply, std::size_t replyLength, int tries) {
    lastNeededRetry_ = false;
    for (int i = 0; i < tries; ++i) {
        // Set per try, so after a success it tells whether that try was a retry.
        lastNeededRetry_ = i > 0;
        if (outOfStep_) {
            // A line still talking after kResyncLimitMs ends the call with outOfStep_ still set,
            // so the next transact waits again.
            if (!transport_->discardUntilSilent(kReplyTimeoutMs, kResyncLimitMs)) {
                return 0;
            }
            outOfStep_ = false;
        }
        // Stray buffered bytes must not be read as this request's reply.
        transport_->purgeInput();
        transport_->write(request, requestLength);
        // Only the length decides; wrong content still returns 1 for the caller to judge.
        if (transport_->read(reply, replyLength) == replyLength) {
            // The reply may be the one owed to an earlier try; the replies to the later
            // tries are then still to come.
            outOfStep_ = lastNeededRetry_;
            return 1;
        }
        // A late reply may still come, so the next try, or the next call, first waits for silence.
        outOfStep_ = true;
    }
    return 0;
}

int RadioProtocol::transactAck(const std::uint8_t* request, std::size_t length,
                               const std::array<std::uint8_t, 6>& expected) {
    std::uint8_t reply[kAckLength];
    // A full reply differing in any byte gives 0 and is not retried.
    if (transact(request, length, reply, kAckLength) != 1) {
        return 0;
    }
    return std::memcmp(reply, expected.data(), kAckLength) == 0 ? 1 : 0;
}

int RadioProtocol::probe() {
    const std::uint8_t request[] = {kStx, 'P', 'a', kEtx};
    if (transactAck(request, sizeof request, acknowledgement('P', 'a')) != 1) {
        return 0;
    }
    transport_->purgeInput();
    return 1;
}

int RadioProtocol::probeRepeated() {
    const std::uint8_t request[] = {kStx, 'P', 'a', kEtx};
    const auto expected = acknowledgement('P', 'a');
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        std::uint8_t reply[kAckLength];
        // Each attempt is a transact of up to kTransactTries tries: a silent port costs up to 4 ×
        // 3 requests.
        if (transact(request, sizeof request, reply, kAckLength) == 1) {
            // Wrong content ends probing at once; only missing replies lead to another attempt.
            if (std::memcmp(reply, expected.data(), kAckLength) != 0) {
                return 0;
            }
            transport_->purgeInput();
            return 1;
        }
        pause(kPauseBetweenProbesMs);
    }
    return 0;
}

int RadioProtocol::openAndProbe(int port, bool repeated, std::uint32_t baud, std::uint8_t dataBits,
                                std::uint8_t parity, std::uint8_t stopBits) {
    if (openPort(port) != 1) {
        return 0;
    }
    transport_->setLine(baud, dataBits, parity, stopBits);
    transport_->setReadTimeout(kReplyTimeoutMs);
    pause(kPauseAfterOpenMs);
    if ((repeated ? probeRepeated() : probe()) == 1) {
        return 1;
    }
    // Closed again so the search can open the next port.
    close();
    return 0;
}

int RadioProtocol::findRadio(int rememberedPort, std::uint32_t baud, std::uint8_t dataBits,
                             std::uint8_t parity, std::uint8_t stopBits,
                             const MessageReporter& report) {
    close();
    if (openAndProbe(rememberedPort, true, baud, dataBits, parity, stopBits) == 1) {
        return rememberedPort;
    }
    // The remembered port, when in 1-16, gets one more single probe here.
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        if (openAndProbe(port, false, baud, dataBits, parity, stopBits) == 1) {
            return port;
        }
    }
    if (report) {
        report(MessageId::NoRadioFound);
    }
    return 0;
}

int RadioProtocol::readInformation(std::uint8_t item, std::uint8_t* data, std::size_t length) {
    const std::uint8_t request[] = {kStx, 'B', 'b', item, 0x00, kEtx};
    // For the 12-byte model name: 21 bytes, checksum at 19 over bytes 1-18, ETX at 20.
    std::vector<std::uint8_t> reply(length + 9);
    if (transact(request, sizeof request, reply.data(), reply.size()) != 1) {
        return 0;
    }
    // STX, six header bytes, the data, a checksum over bytes 1..n+6, ETX.
    if (reply[0] != kStx || reply[length + 8] != kEtx ||
        reply[length + 7] != frameChecksum(&reply[1], length + 6)) {
        return 0;
    }
    std::memcpy(data, &reply[7], length);
    return 1;
}

int RadioProtocol::identify(std::string_view expectedVersion, RadioIdentification& out) {
    std::uint8_t model[12];
    std::uint8_t signal[1];
    std::uint8_t firmware[16];
    std::uint8_t type[16];
    // The first failure returns 0 and leaves out partly filled.
    if (readInformation(kItemModelName, model, sizeof model) != 1) {
        return 0;
    }
    out.modelName = itemText(model, sizeof model);
    if (readInformation(kItemRange, out.rangeRecord.data(), out.rangeRecord.size()) != 1) {
        return 0;
    }
    if (readInformation(kItemSignalCode, signal, sizeof signal) != 1) {
        return 0;
    }
    out.signalCode = signal[0];
    if (readInformation(kItemFirmware, firmware, sizeof firmware) != 1) {
        return 0;
    }
    out.firmware = itemText(firmware, sizeof firmware);
    // Only the first four bytes count and a NUL equals a missing byte, so the raw 16 bytes give
    // the trimmed text's verdict.
    out.verdict =
        versionVerdict(std::string_view(reinterpret_cast<const char*>(firmware), sizeof firmware),
                       expectedVersion);
    if (readInformation(kItemRadioType, type, sizeof type) != 1) {
        return 0;
    }
    out.radioType = itemText(type, sizeof type);
    return 1;
}

int RadioProtocol::setMode(std::uint16_t mode) {
    std::uint8_t request[] = {kStx, 'M', 'a', 0, 0, kEtx};
    writeLe16(&request[3], mode);
    std::uint8_t reply[kAckLength];
    if (transact(request, sizeof request, reply, kAckLength) != 1) {
        return 0;
    }
    // Refusal shows in the second letter: 02 'A' 'c' 'M' 'a' 03 gives -1; any other full reply
    // gives 0.
    if (std::memcmp(reply, acknowledgement('M', 'a').data(), kAckLength) == 0) {
        return 1;
    }
    if (std::memcmp(reply, acknowledgement('M', 'a', 'c').data(), kAckLength) == 0) {
        return -1;
    }
    return 0;
}

int RadioProtocol::readMemory(std::uint32_t address, std::uint16_t length, std::uint8_t* data) {
    // Request: address at bytes 3-6, length at 7-8.
    std::uint8_t request[10] = {kStx, 'E', 'b'};
    writeLe32(&request[3], address);
    writeLe16(&request[7], length);
    request[9] = kEtx;
    // For 16 data bytes: 27 bytes, data at 9-24, checksum at 25 over bytes 1-24.
    std::vector<std::uint8_t> reply(static_cast<std::size_t>(length) + 11);
    if (transact(request, sizeof request, reply.data(), reply.size()) != 1) {
        return 0;
    }
    // Nine header bytes (STX and eight unchecked), the data, a checksum over bytes 1..n+8,
    // one unchecked closing byte.
    if (reply[length + 9] != frameChecksum(&reply[1], static_cast<std::size_t>(length) + 8)) {
        return 0;
    }
    std::memcpy(data, &reply[9], length);
    return 1;
}

int RadioProtocol::writeMemory(std::uint32_t address, std::uint16_t length,
                               const std::uint8_t* data, char letter, char subLetter) {
    // For 32 bytes: 43 bytes, count field 37 at 3-4, address at 5-8, data at 9-40, checksum at 41
    // over 1-40, ETX at 42.
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(length) + 11);
    frame[0] = kStx;
    frame[1] = static_cast<std::uint8_t>(letter);
    frame[2] = static_cast<std::uint8_t>(subLetter);
    writeLe16(&frame[3], static_cast<std::uint16_t>(length + 5));
    writeLe32(&frame[5], address);
    std::memcpy(&frame[9], data, length);
    frame[length + 9] = frameChecksum(&frame[1], static_cast<std::size_t>(length) + 8);
    frame[length + 10] = kEtx;
    pause(kPauseBeforeWriteMs);
    // Only 'F','a' expects an 'F' acknowledgement; any other pair, 'F','b' included, expects 'E'.
    const char ackLetter = letter == 'F' && subLetter == 'a' ? 'F' : 'E';
    return transactAck(frame.data(), frame.size(), acknowledgement(ackLetter, 'a'));
}

int RadioProtocol::readMemoryChecked(std::uint32_t address, std::uint16_t length,
                                     std::uint8_t* data) {
    if (readMemory(address, length, data) != 1) {
        return 0;
    }
    // A read without retry is taken at once.
    bool settled = !lastNeededRetry_;
    std::vector<std::uint8_t> again(length);
    // Settles only on a read without retry equal to the copy before it, which each round puts into
    // data; round kConfirmingReads gives up. A retried read then a clean equal one: two reads, 1.
    for (int round = 0; !settled; ++round) {
        if (round == kConfirmingReads || readMemory(address, length, again.data()) != 1) {
            return 0;
        }
        settled = !lastNeededRetry_ && std::equal(again.begin(), again.end(), data);
        std::copy(again.begin(), again.end(), data);
    }
    return 1;
}

int RadioProtocol::writeMemoryChecked(std::uint32_t address, std::uint16_t length,
                                      const std::uint8_t* data) {
    if (writeMemory(address, length, data) != 1) {
        return 0;
    }
    if (!lastNeededRetry_) {
        return 1;
    }
    std::vector<std::uint8_t> stored(length);
    // A retried write's acknowledgement may answer an earlier try, so the block is read back,
    // confirmed, and compared.
    if (readMemoryChecked(address, length, stored.data()) != 1) {
        return 0;
    }
    return std::equal(stored.begin(), stored.end(), data) ? 1 : 0;
}

int RadioProtocol::readTuningValue(std::uint16_t index, std::uint8_t* data, std::size_t length) {
    // Only 0 stops here; a refusal (-1) still goes on to the read.
    if (setMode(kModeTuning) == 0) {
        return -1;
    }
    std::uint8_t request[] = {kStx, 'V', 'b', 0, 0, kEtx};
    writeLe16(&request[3], index);
    std::vector<std::uint8_t> reply(length + 6);
    if (transact(request, sizeof request, reply.data(), reply.size()) != 1) {
        return 0;
    }
    // The reply must echo 'V', 'c' and the index bytes; its last byte is never checked.
    const std::uint8_t header[] = {kStx, 'V', 'c', request[3], request[4]};
    if (std::memcmp(reply.data(), header, sizeof header) != 0) {
        return 0;
    }
    std::memcpy(data, &reply[5], length);
    return 1;
}

int RadioProtocol::writeTuningValue(std::uint16_t index, const std::uint8_t* data,
                                    std::size_t length) {
    // No checksum: STX, 'V', 'a', index at 3-4, data from 5, ETX at length + 5.
    std::vector<std::uint8_t> frame(length + 6);
    frame[0] = kStx;
    frame[1] = 'V';
    frame[2] = 'a';
    writeLe16(&frame[3], index);
    std::memcpy(&frame[5], data, length);
    frame[length + 5] = kEtx;
    return transactAck(frame.data(), frame.size(), acknowledgement('V', 'a'));
}

int RadioProtocol::endTuning(bool keep) {
    // The sub-letter chosen by keep must come back as the acknowledgement's fourth byte.
    const char sub = keep ? 'j' : 'k';
    const std::uint8_t request[] = {kStx, 'V', static_cast<std::uint8_t>(sub), 0, 0, kEtx};
    return transactAck(request, sizeof request, acknowledgement('V', sub));
}

int RadioProtocol::transmitTest(char band, bool on) {
    // The acknowledgement carries the band letter as its fourth byte.
    const std::uint8_t request[] = {
        kStx, 'O', static_cast<std::uint8_t>(band), static_cast<std::uint8_t>(on ? 1 : 0),
        0x00, kEtx};
    return transactAck(request, sizeof request, acknowledgement('O', band));
}

}  // namespace mq
