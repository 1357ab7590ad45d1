#pragma once
// The radio's programming protocol: framed request/reply exchanges over a byte transport.
//
// Every exchange is one request frame (STX, two command letters, payload, ETX) and exactly
// one reply of a length known in advance; the radio never speaks unasked. All operations
// block and return a plain status (1 success, 0 failure, -1 where noted). Nothing here shows
// a message: the one message the port search produces goes to the caller's reporter.
//
// Staying in step. The radio answers every request exactly once, however late. A try that
// timed out may therefore still be answered while a later request is on its way, and that
// late reply would be taken for the later request's. So after any try that timed out (or
// broke off with a line error), nothing is sent until the line has been silent for a full
// reply time-out and everything that arrived meanwhile has been thrown away. A success
// after retries is not trusted on its own either: the memory operations with "Checked" in
// their name read such a block again after that wait and require the same bytes (a read),
// or read it back and compare it (a write). The reply header is never relied upon.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/RadioIdentity.h"
#include "link/ByteTransport.h"
#include "link/PortMap.h"

namespace mq {

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr std::uint32_t kReplyTimeoutMs = 300;
inline constexpr int kTransactTries = 3;
// A line that never falls silent for a reply time-out within this long is given up.
inline constexpr std::uint32_t kResyncLimitMs = 3000;
// Reads of a block after a retried one, to get two equal copies, before giving up.
inline constexpr int kConfirmingReads = 3;
inline constexpr const char* kExpectedFirmware = kIdentityVersion;

// Radio modes of the M command.
inline constexpr std::uint16_t kModeIdle = 1;
inline constexpr std::uint16_t kModeRead = 2;
inline constexpr std::uint16_t kModeWrite = 3;
inline constexpr std::uint16_t kModeTuning = 6;

// Information items of the Bb command, in the order identification reads them.
inline constexpr std::uint8_t kItemModelName = 0x03;   // 12 bytes
inline constexpr std::uint8_t kItemRange = 0x05;       // 9 bytes
inline constexpr std::uint8_t kItemSignalCode = 0x07;  // 1 byte
inline constexpr std::uint8_t kItemFirmware = 0x21;    // 16 bytes
inline constexpr std::uint8_t kItemRadioType = 0x22;   // 16 bytes

// Two's complement of the 8-bit sum: covered bytes plus checksum sum to 0 modulo 256.
std::uint8_t frameChecksum(const std::uint8_t* bytes, std::size_t count);

// The 6-byte acknowledgement 02 'A' second letter fourth 03.
std::array<std::uint8_t, 6> acknowledgement(char command, char fourth, char second = 'a');

// The version verdict of identification: 0 and 4 accept the radio, 1 (too new a major
// version, or between 2.02 and 5.01) and 3 (a newer 5.x) refuse it. Compares the first
// bytes as unsigned values; a missing byte counts as 0.
int versionVerdict(std::string_view radioVersion, std::string_view expected = kExpectedFirmware);

// The frequency-range record of item 0x05 (decoded by decodeRangeRecord of the catalogue).
using RangeRecord = std::array<std::uint8_t, 9>;
// Builds the record a radio reports for its band edges in whole MHz (packed BCD, 10 Hz
// units), for radios that report a range: the simulator.
RangeRecord encodeRangeRecord(int lowerMHz, int upperMHz, std::uint8_t attribute);

struct RadioIdentification {
    std::string radioType;  // item 0x22, up to its first NUL
    std::string modelName;  // item 0x03
    std::string firmware;   // item 0x21
    int signalCode = 0;     // item 0x07
    int verdict = 0;        // versionVerdict of the firmware
    RangeRecord rangeRecord{};
};

// Receives message numbers from operations that report on the caller's behalf.
using MessageReporter = std::function<void(int messageId)>;

class RadioProtocol {
public:
    // Talks over a serial port unless a transport is given.
    RadioProtocol();
    explicit RadioProtocol(std::unique_ptr<ByteTransport> transport);
    virtual ~RadioProtocol();
    RadioProtocol(const RadioProtocol&) = delete;
    RadioProtocol& operator=(const RadioProtocol&) = delete;

    ByteTransport& transport() { return *transport_; }
    void setPortMap(PortMap map) { ports_ = std::move(map); }
    const PortMap& portMap() const { return ports_; }

    // Opens the device of a port number; 1 or 0. Used by the port search.
    int openPort(int port);
    int close();
    bool isOpen() const { return transport_->isOpen(); }

    // Up to tries times: purge input, send the request, read the reply. 1 when some try got
    // exactly replyLength bytes. Content is the command's business and is never retried.
    // Before any request that follows a timed-out try, waits for the line to fall silent
    // (see above); 0 when it never does.
    int transact(const std::uint8_t* request, std::size_t requestLength, std::uint8_t* reply,
                 std::size_t replyLength, int tries = kTransactTries);
    // True when the last transact needed more than one try.
    bool lastNeededRetry() const { return lastNeededRetry_; }
    // True while replies to earlier tries may still be on their way.
    bool outOfStep() const { return outOfStep_; }

    int probe();
    // Up to 4 probes with a 20 ms pause after each that got no full reply.
    int probeRepeated();
    // The remembered port first (repeated probe), then ports 1-16 in order (one probe each).
    // Returns the port number with the port left open, or 0 after reporting message 1143.
    int findRadio(int rememberedPort, std::uint32_t baud, std::uint8_t dataBits,
                  std::uint8_t parity, std::uint8_t stopBits, const MessageReporter& report);
    // Reads the five identification items; 1 when all were read.
    int identify(std::string_view expectedVersion, RadioIdentification& out);
    // 1 accepted, -1 refused (the radio is there), 0 no valid answer.
    int setMode(std::uint16_t mode);
    int readInformation(std::uint8_t item, std::uint8_t* data, std::size_t length);
    int readMemory(std::uint32_t address, std::uint16_t length, std::uint8_t* data);
    int writeMemory(std::uint32_t address, std::uint16_t length, const std::uint8_t* data,
                    char letter = 'E', char subLetter = 'a');
    // readMemory, and when it needed a retry, reads again until a read that needed none
    // gives the same bytes as the one before it (at most kConfirmingReads more reads).
    int readMemoryChecked(std::uint32_t address, std::uint16_t length, std::uint8_t* data);
    // writeMemory, and when it needed a retry, reads the block back (checked) and compares.
    int writeMemoryChecked(std::uint32_t address, std::uint16_t length, const std::uint8_t* data);
    // -1 when the tuning mode got no valid answer (nothing else is sent).
    int readTuningValue(std::uint16_t index, std::uint8_t* data, std::size_t length);
    int writeTuningValue(std::uint16_t index, const std::uint8_t* data, std::size_t length);
    int endTuning(bool keep);
    int transmitTest(char band, bool on);

protected:
    // The protocol's fixed pauses; tests may shorten them.
    virtual void pause(int milliseconds);

private:
    int openAndProbe(int port, bool repeated, std::uint32_t baud, std::uint8_t dataBits,
                     std::uint8_t parity, std::uint8_t stopBits);
    int transactAck(const std::uint8_t* request, std::size_t length,
                    const std::array<std::uint8_t, 6>& expected);

    std::unique_ptr<ByteTransport> transport_;
    PortMap ports_;
    bool outOfStep_ = false;
    bool lastNeededRetry_ = false;
};

}  // namespace mq
