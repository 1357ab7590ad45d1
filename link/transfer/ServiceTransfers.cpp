/*
 * Runs the service commands that move memory blocks directly, on the caller's thread. Each public
 * command holds a Busy guard for its whole run, finds the radio through connectRadio, searchRadio
 * or ConnectService, switches the mode, and moves 16-byte blocks through the checked read and
 * write calls. It then calls endSession, so the radio goes back to the idle mode and the port
 * closes. The base-band helpers are the exception: they expect a radio that is already connected,
 * change no mode and report nothing.
 */
#include "link/transfer/ServiceTransfers.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/transfer/ConnectService.h"

namespace mq {

namespace {

constexpr std::uint16_t kBlockSize = 16;
// The block count comes from the record size. The 144 bytes of the embedded record give 144 / 16 =
// 9 blocks.
constexpr int kEmbeddedBlocks = static_cast<int>(EmbeddedData::kSize) / kBlockSize;

// Sets the busy state for as long as it lives, so every early return still clears it.
struct Busy {
    LinkHost& host;
    explicit Busy(LinkHost& h) : host(h) { host.setBusy(true); }
    ~Busy() { host.setBusy(false); }
};

void inform(LinkHost& host, int messageId, PromptIcon icon, const std::string& arg = {}) {
    const std::string text = language().message(messageId);
    // The text is formatted only when an argument is given; otherwise the message text is shown as
    // it stands.
    host.prompt().inform(messageId, arg.empty() ? text : formatText(text, {arg}), icon);
}

// Leaves the radio in mode 1 and closes the port, whatever happened before.
void endSession(RadioProtocol& protocol) {
    protocol.setMode(kModeIdle);
    protocol.close();
}

// Writes `count` bytes from `data` in blocks of 16 from `address`; the failing block's
// address, or nothing.
std::optional<std::uint32_t> writeBlocks(RadioProtocol& protocol, std::uint32_t address,
                                         const std::uint8_t* data, std::size_t count) {
    // The last block may be shorter. For example, count 20 from 0x400 sends 16 bytes at 0x400,
    // then 4 bytes at 0x410, and the 8-byte password block goes as a single block.
    for (std::size_t done = 0; done < count; done += kBlockSize) {
        const auto length =
            static_cast<std::uint16_t>(std::min<std::size_t>(kBlockSize, count - done));
        const auto at = static_cast<std::uint32_t>(address + done);
        if (protocol.writeMemoryChecked(at, length, data + done) != 1) {
            return at;
        }
    }
    return std::nullopt;
}

// Mode 3, then the blocks; reports 1143, 1139 or 1137 and ends the session.
ServiceResult writeSession(RadioProtocol& protocol, LinkHost& host, std::uint32_t address,
                           const std::uint8_t* data, std::size_t count) {
    // When the mode command fails, the port is only closed; no idle command is sent.
    if (protocol.setMode(kModeWrite) == 0) {
        protocol.close();
        inform(host, MessageId::NoRadioFound, PromptIcon::Warning);
        return ServiceResult::Failed;
    }
    // The session ends before the result is reported, so the radio is idle even after a failed
    // block.
    const auto failed = writeBlocks(protocol, address, data, count);
    endSession(protocol);
    if (failed) {
        inform(host, MessageId::WriteFailedAt, PromptIcon::Error, hexWord(*failed));
        return ServiceResult::Failed;
    }
    inform(host, MessageId::WriteDone, PromptIcon::Information);
    return ServiceResult::Done;
}

}  // namespace

ServiceResult writeTuneData(RadioProtocol& protocol, LinkHost& host, RadioImage& image) {
    Busy busy(host);
    if (ConnectService(protocol, host, kModeWrite) == 0) {
        return ServiceResult::NotConnected;
    }
    // Only the tuning section goes into the image: the rest of it stays as it is.
    const auto tune = image.tune().bytes();
    // The tune bytes are copied into the image first, and the blocks are then sent from the image,
    // so image and radio hold the same bytes. The write covers 12 × 16 = 192 bytes from 0x340.
    std::copy(tune.begin(), tune.end(), image.image().begin() + kTuneDataAddress);
    const auto failed = writeBlocks(protocol, kTuneDataAddress, &image.image()[kTuneDataAddress],
                                    static_cast<std::size_t>(kTuneDataBlocks) * kBlockSize);
    endSession(protocol);
    if (failed) {
        inform(host, MessageId::WriteFailedAt, PromptIcon::Error, hexWord(*failed));
        return ServiceResult::Failed;
    }
    inform(host, MessageId::ServiceWriteDone, PromptIcon::Information);
    return ServiceResult::Done;
}

bool readBaseBand(RadioProtocol& protocol, std::span<std::uint8_t, TuneData::kSize> tuning) {
    // The blocks land in a scratch copy, at their own offsets.
    std::array<std::uint8_t, TuneData::kSize> scratch{};
    for (const auto& block : baseband::kRadioBlocks) {
        if (protocol.readMemoryChecked(block.radioAddress, static_cast<std::uint16_t>(block.length),
                                       &scratch[block.firstByte]) != 1)
            return false;
    }
    // Only the bytes from the base-band start onwards are taken over, and only after every block
    // came; a failed read leaves `tuning` as it was.
    std::copy(scratch.begin() + baseband::kFirstByte, scratch.end(),
              tuning.begin() + baseband::kFirstByte);
    return true;
}

bool writeBaseBand(RadioProtocol& protocol, std::span<const std::uint8_t, TuneData::kSize> tuning) {
    bool all = true;
    for (const auto& block : baseband::kRadioBlocks) {
        // The second block goes even after the first failed: the radio gets all it can take.
        all = protocol.writeMemoryChecked(block.radioAddress,
                                          static_cast<std::uint16_t>(block.length),
                                          &tuning[block.firstByte]) == 1 &&
              all;
    }
    return all;
}

ServiceResult readEmbedded(RadioProtocol& protocol, LinkHost& host, bool adopt,
                           EmbeddedRecord& out) {
    Busy busy(host);
    RadioConnection radio;
    if (connectRadio(protocol, host, false, radio) != ConnectResult::Connected) {
        return ServiceResult::NotConnected;
    }
    if (adopt) {
        // When adopting, a radio of another type is refused before anything is read, and the port
        // is closed without a mode change.
        if (radio.id.radioType != identity().radioType) {
            protocol.close();
            inform(host, MessageId::RadioTypeRefused, PromptIcon::Warning);
            return ServiceResult::NotConnected;
        }
        adoptRadio(host, radio);
    }
    if (protocol.setMode(kModeRead) == 0) {
        protocol.close();
        inform(host, MessageId::NoRadioFound, PromptIcon::Warning);
        return ServiceResult::Failed;
    }
    // Reads into a local buffer; `out` is assigned only after all nine blocks arrived, so a
    // failure leaves it untouched.
    EmbeddedRecord buffer{};
    for (int k = 0; k < kEmbeddedBlocks; ++k) {
        const auto offset = static_cast<std::uint32_t>(k * kBlockSize);
        if (protocol.readMemoryChecked(kEmbeddedRadioAddress + offset, kBlockSize,
                                       &buffer[offset]) != 1) {
            endSession(protocol);
            inform(host, MessageId::ReadFailedAt, PromptIcon::Error,
                   hexWord(kEmbeddedRadioAddress + offset));
            return ServiceResult::Failed;
        }
    }
    endSession(protocol);
    out = buffer;
    return ServiceResult::Done;
}

ServiceResult writeEmbedded(RadioProtocol& protocol, LinkHost& host, const EmbeddedRecord& record) {
    Busy busy(host);
    if (searchRadio(protocol, host) == 0) {
        return ServiceResult::NotConnected;
    }
    return writeSession(protocol, host, kEmbeddedRadioAddress, record.data(), record.size());
}

ServiceResult writePasswordBlock(RadioProtocol& protocol, LinkHost& host,
                                 std::span<const std::uint8_t, 8> block) {
    Busy busy(host);
    if (searchRadio(protocol, host) == 0) {
        return ServiceResult::NotConnected;
    }
    return writeSession(protocol, host, kPasswordBlockAddress, block.data(), block.size());
}

ConnectResult identifyRadio(RadioProtocol& protocol, LinkHost& host, RadioReport& out) {
    Busy busy(host);
    const ConnectResult c = connectRadio(protocol, host, false, out.radio);
    if (c != ConnectResult::Connected) {
        return c;
    }
    std::array<std::uint8_t, 16> serial{};
    // A failed mode command or read only leaves `serialNumber` unset; the connection result is
    // still returned.
    if (protocol.setMode(kModeRead) != 0 &&
        protocol.readMemoryChecked(kSerialNumberAddress, serial.size(), serial.data()) == 1) {
        std::string text(serial.begin(), serial.end());
        // Cuts the 16 bytes at the first NUL or 0xFF byte; without either, all 16 are kept.
        text = text.substr(0, text.find_first_of(std::string("\0\xFF", 2)));
        // Drops trailing spaces. An all-space serial gives npos + 1 = 0, so the text becomes
        // empty.
        text.erase(text.find_last_not_of(' ') + 1);
        out.serialNumber = text;
    }
    endSession(protocol);
    return c;
}

}  // namespace mq
