#pragma once
// The service commands that move blocks of the radio's memory directly, without the image
// transfer: Write Tune Data, the embedded messages (read, write, password block) and the
// identification a workshop looks at. Each runs on the caller's thread with the wait
// cursor, reports its messages through the host's prompt, and always ends with the radio
// back in mode 1 (when it answered) and the port closed, after a failure too.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"
#include "link/transfer/RadioTransfer.h"
#include "service/EmbeddedData.h"
#include "service/TuneData.h"

namespace mq {

class RadioImage;

enum class ServiceResult {
    NotConnected,  // no radio, or it was refused (the message is shown)
    Failed,        // a block or the mode command failed (the message is shown)
    Done,
};

// Write Tune Data: the service connection in write mode, then the tuning section as the 12
// blocks 0x340-0x3F0; message 1139 with the failing address, or 1153.
inline constexpr std::uint32_t kTuneDataAddress = 0x340;
inline constexpr int kTuneDataBlocks = 12;
ServiceResult writeTuneData(RadioProtocol& protocol, LinkHost& host, RadioImage& image);

// The base-band registers (tuning bytes 169-191) in the radio's two blocks, on a radio that
// is already connected. A read takes the registers over only when both blocks came; a write
// sends both blocks and fails when either failed. No messages: the editor shows them.
bool readBaseBand(RadioProtocol& protocol, std::span<std::uint8_t, TuneData::kSize> tuning);
bool writeBaseBand(RadioProtocol& protocol, std::span<const std::uint8_t, TuneData::kSize> tuning);

// The embedded record: 144 bytes at radio 0x410-0x49F (the image keeps it at 0x400).
inline constexpr std::uint32_t kEmbeddedRadioAddress = 0x410;
inline constexpr std::uint32_t kPasswordBlockAddress = 0x400;
using EmbeddedRecord = std::array<std::uint8_t, EmbeddedData::kSize>;

// Finds, identifies and checks the radio (read rules). With `adopt` the radio must be of the
// document's type (message 1172 otherwise) and is adopted as by the service connection;
// then the record is read in 9 blocks (message 1138 with the failing address).
ServiceResult readEmbedded(RadioProtocol& protocol, LinkHost& host, bool adopt,
                           EmbeddedRecord& out);
// Finds the radio (no identification) and writes the record in 9 blocks; 1139 with the
// failing address, or 1137.
ServiceResult writeEmbedded(RadioProtocol& protocol, LinkHost& host, const EmbeddedRecord& record);
// Writes the 8 bytes of the changed password at radio 0x400; 1139 or 1137.
ServiceResult writePasswordBlock(RadioProtocol& protocol, LinkHost& host,
                                 std::span<const std::uint8_t, 8> block);

// What identification tells a workshop, with the serial number from the radio's information
// block 0x48 (nothing when that block could not be read). Changes nothing in the radio.
struct RadioReport {
    RadioConnection radio;
    std::optional<std::string> serialNumber;
};
inline constexpr std::uint32_t kSerialNumberAddress = 0x48;
ConnectResult identifyRadio(RadioProtocol& protocol, LinkHost& host, RadioReport& out);

}  // namespace mq
