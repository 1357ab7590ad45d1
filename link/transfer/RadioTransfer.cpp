/*
 * Moves a whole radio image over the serial link in 16-byte blocks, and holds the connection steps
 * that the other radio commands share. A RadioTransfer is started once, on the caller's thread: it
 * connects, checks the radio and switches the mode, then hands the block loop to a worker thread.
 * The worker reports progress and the outcome through the observer. After joining the worker,
 * finish closes the port and then loads the read image, restores the saved identity, or hands over
 * to the backup or write ending. writeToRadio can chain a backup read and a write over the same
 * protocol object.
 */
#include "link/transfer/RadioTransfer.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/Firmware.h"

namespace mq {

namespace {

// These are the line settings every search uses: 9600 baud, 8 data bits, no parity and two stop
// bits.
constexpr std::uint32_t kBaud = 9600;
constexpr std::uint8_t kDataBits = 8;
constexpr int kBlockSize = 16;
// The integer division drops any remainder of kImageSize below 16 bytes, so the read covers whole
// blocks only.
constexpr int kBlocks = static_cast<int>(kImageSize) / kBlockSize;

// Both ends are inclusive, so a range holds last - first + 1 bytes.
struct AddressRange {
    std::uint32_t first;
    std::uint32_t last;  // inclusive
};
// What a write sends: everything the user edits, never the factory data at the start of
// the image (except the programming date) nor the tuning data.
constexpr AddressRange kCustomerRange = {0x078, 0x30F};
constexpr AddressRange kServiceRange = {0x310, 0x338};  // alignment points
constexpr AddressRange kChannelRange = {0x580, 0x7FF};

}  // namespace

// Validates the bytes on a scratch RadioImage so the open document's records stay untouched.
// Returns the first log entry's two columns joined by ": ", or nothing when validation passes or
// logs nothing.
std::optional<std::string> firstInvalidEntry(const ImageBytes& bytes) {
    // Validation reports into the program's invalid-entry log; what it holds for the open
    // document is put back afterwards.
    auto& log = InvalidEntryLog::instance();
    const std::vector<InvalidEntry> kept = log.entries();
    RadioImage scratch;
    scratch.image() = bytes;
    scratch.unpack();
    std::optional<std::string> first;
    if (!scratch.validateAll() && !log.entries().empty()) {
        const InvalidEntry& e = log.entries().front();
        first = e.column1 + ": " + e.column2;
    }
    // Clearing the log and adding back the kept entries drops whatever the scratch validation
    // logged.
    log.clear();
    for (const InvalidEntry& e : kept) {
        log.add(e);
    }
    return first;
}

// Uses its own protocol object and a callback that ignores every message, so the search shows
// nothing. The port is closed before the found port number is returned.
int findRadioPort(const PortMap& ports, int rememberedPort) {
    RadioProtocol protocol;
    protocol.setPortMap(ports);
    const int port =
        protocol.findRadio(rememberedPort, kBaud, kDataBits, kParityNone, kTwoStopBits, [](int) {});
    protocol.close();
    return port;
}

// The search starts from the remembered port and shows each message findRadio raises as a warning.
// A nonzero port is remembered in the identity; 0 leaves the old port in place.
int searchRadio(RadioProtocol& protocol, LinkHost& host) {
    RadioIdentity& current = identity();
    UserPrompt& prompt = host.prompt();
    const int port = protocol.findRadio(
        current.comPort, kBaud, kDataBits, kParityNone, kTwoStopBits,
        [&](int id) { prompt.inform(id, language().message(id), PromptIcon::Warning); });
    if (port != 0) {
        current.comPort = port;
    }
    return port;
}

ConnectResult connectRadio(RadioProtocol& protocol, LinkHost& host, bool forWrite,
                           RadioConnection& out) {
    RadioIdentity& current = identity();
    UserPrompt& prompt = host.prompt();
    if (searchRadio(protocol, host) == 0) {
        return ConnectResult::NoRadio;
    }
    if (protocol.identify(kExpectedFirmware, out.id) != 1) {
        protocol.close();
        prompt.inform(MessageId::IdentityUnreadable,
                      language().message(MessageId::IdentityUnreadable), PromptIcon::Error);
        return ConnectResult::Refused;
    }
    // The reported firmware is put into the identity while the catalogue judges the radio, and it
    // is put back if the check refuses.
    const std::string savedFirmware = current.firmware;
    current.firmware = out.id.firmware;
    const IdentityCheck check =
        catalogue().checkRadioIdentity(forWrite, out.id.radioType, out.id.firmware, out.id.verdict,
                                       out.id.rangeRecord, out.range, prompt);
    if (check != IdentityCheck::Accepted) {
        current.firmware = savedFirmware;
        // The read rules load the reported type's ranges before judging the version; the
        // table must describe the document's type again.
        catalogue().loadRanges(current.radioType);
        protocol.close();
        return ConnectResult::Refused;
    }
    // Only an accepted radio gets its range text, built from the range the check filled in.
    out.rangeText = formatRange(out.range.lower, out.range.upper);
    return ConnectResult::Connected;
}

// Cuts each range into frames of up to 16 bytes, starting at the range's first address; the last
// frame of a range is shortened so it ends on that range's last byte.
std::vector<WriteFrame> writeFrames(bool serviceRanges) {
    std::vector<WriteFrame> frames;
    auto cut = [&](AddressRange r) {
        for (std::uint32_t a = r.first; a <= r.last; a += kBlockSize) {
            // For 0x078 to 0x30F the last frame starts at 0x308 with 0x30F + 1 - 0x308 = 8 bytes,
            // giving 42 frames. The service range adds 0x310, 0x320 and 9 bytes at 0x330, and the
            // channel range adds 40 frames, for 85 frames in all, or 82 without the service range.
            const auto length =
                static_cast<std::uint16_t>(std::min<std::uint32_t>(kBlockSize, r.last + 1 - a));
            frames.push_back({a, length});
        }
    };
    cut(kCustomerRange);
    if (serviceRanges) {
        cut(kServiceRange);
    }
    cut(kChannelRange);
    return frames;
}

RadioTransfer::RadioTransfer(Direction direction, LinkHost& host, RadioImage& image,
                             std::unique_ptr<RadioProtocol> protocol)
    : direction_(direction), host_(host), image_(image), protocol_(std::move(protocol)) {}

// Joins a running worker before closing, so the worker never runs against a closed port. protocol_
// is empty after releaseProtocol, which is why it is checked.
RadioTransfer::~RadioTransfer() {
    wait();
    if (protocol_)
        protocol_->close();
}

// An empty argument shows the message text unformatted; any other argument is substituted into it.
void RadioTransfer::inform(int messageId, const std::string& arg, PromptIcon icon) {
    const std::string text = language().message(messageId);
    host_.prompt().inform(messageId, arg.empty() ? text : formatText(text, {arg}), icon);
}

void RadioTransfer::restoreIdentity() {
    // The whole identity, not only the range text: the status bar and the next write's
    // type check must describe the radio the image belongs to. The port where a radio
    // answered stays remembered.
    RadioIdentity& current = identity();
    const int port = current.comPort;
    current = savedIdentity_;
    current.comPort = port;
    settings().previousRangeText = savedPreviousRange_;
    // The range table is reloaded for the restored type, since the identity check may have loaded
    // the ranges of the radio's reported type.
    catalogue().loadRanges(current.radioType);
}

// A second call is refused. The identity and the previous range text are saved before connecting,
// so every later failure path can put them back through restoreIdentity.
TransferStart RadioTransfer::start(TransferObserver& observer) {
    if (started_) {
        return TransferStart::Refused;
    }
    savedIdentity_ = identity();
    savedPreviousRange_ = settings().previousRangeText;
    host_.setBusy(true);
    const TransferStart result =
        direction_ == Direction::Write ? startWrite(observer) : startRead(observer);
    host_.setBusy(false);
    // started_ is set only when a worker was launched; finish does nothing otherwise.
    started_ = result == TransferStart::Started;
    return result;
}

TransferStart RadioTransfer::startRead(TransferObserver& observer) {
    const ConnectResult c = connectRadio(*protocol_, host_, false, connection_);
    if (c != ConnectResult::Connected) {
        return c == ConnectResult::NoRadio ? TransferStart::NoRadio : TransferStart::Refused;
    }
    if (direction_ == Direction::Backup) {
        identity() = savedIdentity_;  // the document's identity stays as it was
    } else {
        RadioIdentity& current = identity();
        current.radioType = connection_.id.radioType;
        current.modelName = connection_.id.modelName;
        current.signalCode = connection_.id.signalCode;
        current.firmware = connection_.id.firmware;
        // The old range text becomes the previous one before the radio's text replaces it.
        settings().previousRangeText = current.rangeText;
        current.rangeText = connection_.rangeText;
    }

    // Zeroed first, so any bytes the block loop does not reach hold zero rather than an earlier
    // transfer's data.
    buffer_.fill(0x00);
    if (protocol_->setMode(kModeRead) == 0) {
        protocol_->close();
        restoreIdentity();
        inform(MessageId::NoRadioFound, {}, PromptIcon::Warning);
        return TransferStart::Refused;
    }
    // The worker uses this object and the observer by reference, so the observer must stay alive
    // until wait or finish returns.
    worker_ = std::thread([this, &observer] { guarded(observer, &RadioTransfer::readWorker); });
    return TransferStart::Started;
}

TransferStart RadioTransfer::startWrite(TransferObserver& observer) {
    const ConnectResult c = connectRadio(*protocol_, host_, true, connection_);
    if (c != ConnectResult::Connected) {
        return c == ConnectResult::NoRadio ? TransferStart::NoRadio : TransferStart::Refused;
    }
    const RadioIdentity& current = identity();
    // The radio's range must contain the document's whole range. For example, a document spanning
    // 400 to 470 refuses a radio covering 403 to 470, since 400 < 403.
    if (current.lowerLimit() < connection_.range.lower ||
        current.upperLimit() > connection_.range.upper) {
        protocol_->close();
        restoreIdentity();
        inform(MessageId::RadioBandTooNarrow, connection_.rangeText, PromptIcon::Warning);
        return TransferStart::Refused;
    }
    // The image is adjusted to the radio's firmware except for the type compared here. This must
    // come before buffer_ copies the image at the end of startWrite.
    if (current.radioType != language().modelText(ModelTextId::TypeMQ490)) {
        adjustForFirmware(image_, connection_.id.firmware);
    }
    // The programming date is the current one, unless keepImageDate_ asks for the date already
    // stored in the image.
    programDate_ = programDateNow();
    if (keepImageDate_)
        std::copy_n(image_.image().begin() + kProgramDateAddress, programDate_.size(),
                    programDate_.begin());
    if (protocol_->setMode(kModeWrite) == 0) {
        protocol_->close();
        restoreIdentity();
        inform(MessageId::NoRadioFound, {}, PromptIcon::Warning);
        return TransferStart::Refused;
    }
    // Read here, on the caller's thread, so that the worker sees a fixed flag.
    serviceRanges_ = settings().serviceLevel() != ServiceLevel::Normal;
    buffer_ = image_.image();  // the worker writes from its own copy of the image
    worker_ = std::thread([this, &observer] { guarded(observer, &RadioTransfer::writeWorker); });
    return TransferStart::Started;
}

// Runs a worker body so that an allocation failure ends as a reported failed transfer, not as a
// thrown exception.
void RadioTransfer::guarded(TransferObserver& observer,
                            void (RadioTransfer::*work)(TransferObserver&)) {
    try {
        (this->*work)(observer);
    } catch (const std::bad_alloc&) {
        // No memory on the worker: the transfer ends as a failed one (the image and the
        // document stay as they were) instead of ending the program.
        succeeded_ = false;
        observer.transferEvent(
            direction_ == Direction::Read ? TransferEvent::ReadFailed : TransferEvent::WriteFailed,
            failedAddress_);
    }
}

// Reads blocks in address order. Cancellation is checked before each block and is reported as a
// read failure at the first block not yet read; cancelled_ lets finish tell a cancellation from a
// line failure.
void RadioTransfer::readWorker(TransferObserver& observer) {
    for (int k = 0; k < kBlocks; ++k) {
        const auto address = static_cast<std::uint32_t>(k * kBlockSize);
        if (cancelRequested_) {
            cancelled_ = true;
            failedAddress_ = address;
            observer.transferEvent(TransferEvent::ReadFailed, address);
            return;
        }
        if (protocol_->readMemoryChecked(address, kBlockSize, &buffer_[address]) != 1) {
            failedAddress_ = address;
            observer.transferEvent(TransferEvent::ReadFailed, address);
            return;  // the radio stays in the read mode
        }
        // Scales the block index; for example, k = 127 gives 127 * 1600 / 2032 = 100.
        observer.transferEvent(direction_ == Direction::Backup ? TransferEvent::BackupProgress
                                                               : TransferEvent::ReadProgress,
                               static_cast<std::uint32_t>(k * 1600 / 2032));
    }
    // The radio returns to idle mode only after every block arrived; on a failure path only
    // finish's close follows.
    protocol_->setMode(kModeIdle);
    succeeded_ = true;
    observer.transferEvent(TransferEvent::ReadDone, 0);
}

// Writes each frame from the worker's copy of the image, then the programming date, then verifies
// when asked to.
void RadioTransfer::writeWorker(TransferObserver& observer) {
    const std::vector<WriteFrame> frames = writeFrames(serviceRanges_);
    const auto total = static_cast<std::uint32_t>(frames.size());
    std::uint32_t counter = 1;
    for (const WriteFrame& f : frames) {
        if (cancelRequested_) {
            // Everything before this frame was written.
            cancelled_ = true;
            failedAddress_ = f.address;
            observer.transferEvent(TransferEvent::WriteFailed, f.address);
            return;
        }
        if (protocol_->writeMemoryChecked(f.address, f.length, &buffer_[f.address]) != 1) {
            failedAddress_ = f.address;
            observer.transferEvent(TransferEvent::WriteFailed, f.address);
            return;  // the radio is partly written and stays in the write mode
        }
        // Progress is the frame counter as a percentage; for example, frame 41 of 82 reports 41 *
        // 100 / 82 = 50.
        observer.transferEvent(TransferEvent::WriteProgress, counter * 100 / total);
        ++counter;
        // Counts only frames the radio accepted, so writeToRadio can tell a write that failed
        // before changing anything from a partial one.
        ++framesWritten_;
    }
    // The date goes last, after every frame, and comes from programDate_ rather than from the
    // buffer.
    if (protocol_->writeMemoryChecked(kProgramDateAddress,
                                      static_cast<std::uint16_t>(programDate_.size()),
                                      programDate_.data()) != 1) {
        failedAddress_ = kProgramDateAddress;
        observer.transferEvent(TransferEvent::WriteFailed, kProgramDateAddress);
        return;
    }
    // A failed verification returns with succeeded_ still false and the radio not put back to idle
    // mode.
    if (verify_ && !verifyWorker(observer, frames))
        return;
    protocol_->setMode(kModeIdle);
    succeeded_ = true;
    observer.transferEvent(TransferEvent::WriteDone, 0);
}

// Joins only a joinable worker, so a repeated call, or a call when no worker started, returns at
// once.
void RadioTransfer::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

// The catalogue may adjust the range. A range it could not save is flagged for the command result
// and reported together with the catalogue's file path.
void RadioTransfer::offerRange(FrequencyRange& range) {
    if (catalogue().offerNewRange(range, host_.prompt()) == NewRangeResult::NotSaved) {
        rangeNotSaved_ = true;
        inform(MessageId::RangeNotSaved, catalogue().filePath().string(), PromptIcon::Warning);
    }
}

// Acts once, and only after a started transfer: it waits for the worker, closes the port, and then
// hands backups and writes to their own endings. A read loads the image only when it succeeded
// and, where the host validates, passed validation.
bool RadioTransfer::finish() {
    wait();
    if (!started_ || finished_) {
        return false;
    }
    finished_ = true;
    protocol_->close();
    // This is a copy, since offerRange may change the range it is given.
    FrequencyRange range = connection_.range;
    if (direction_ == Direction::Backup)
        return finishBackup();
    if (direction_ == Direction::Read) {
        if (succeeded_)
            keepReadBackup();  // every complete read, before anything else happens
        if (!succeeded_) {
            if (cancelled_)
                inform(MessageId::ReadCancelled, {}, PromptIcon::Information);
            else
                inform(MessageId::ReadFailedAt, hexWord(failedAddress_), PromptIcon::Error);
            // A failed or cancelled read puts the saved identity back; the document's image was
            // never touched, because only buffer_ was filled.
            restoreIdentity();
            host_.closeAllEditors();
            host_.refreshMainFrame();
            return false;
        }
        if (host_.validatesReadImage()) {
            // A rejected image leaves the document's image as it was and restores the identity;
            // readRejected_ lets the command result report a validation failure.
            if (auto invalid = firstInvalidEntry(buffer_)) {
                readRejected_ = true;
                inform(MessageId::ReadImageInvalid, *invalid, PromptIcon::Error);
                restoreIdentity();
                host_.refreshMainFrame();
                return false;
            }
        }
        inform(MessageId::ReadDone, {}, PromptIcon::Information);
        offerRange(range);
        // Editors close before the image bytes are replaced and unpacked, because they point into
        // the records.
        host_.closeAllEditors();
        image_.image() = buffer_;
        image_.unpack();
        host_.refreshMainFrame();
        return true;
    }
    return finishWrite(range);
}

namespace {

// Only a started transfer is waited for and finished; otherwise the result carries just the start
// outcome.
CommandResult runTransfer(RadioTransfer& transfer, TransferObserver& observer) {
    CommandResult result;
    result.start = transfer.start(observer);
    if (result.start == TransferStart::Started) {
        transfer.wait();
        result.succeeded = transfer.finish();
        result.validationFailed = transfer.readRejected();
        result.rangeNotSaved = transfer.rangeNotSaved();
    }
    return result;
}

}  // namespace

CommandResult readFromRadio(LinkHost& host, RadioImage& image, TransferObserver& observer,
                            std::unique_ptr<RadioProtocol> protocol) {
    RadioTransfer transfer(RadioTransfer::Direction::Read, host, image, std::move(protocol));
    CommandResult result = runTransfer(transfer, observer);
    result.backupPath = transfer.backupPath();
    return result;
}

// An image with invalid entries is neither packed nor sent; the host shows the invalid view and a
// warning instead.
bool prepareWrite(LinkHost& host, RadioImage& image) {
    if (!image.validateAll()) {
        host.showInvalidView();
        host.prompt().inform(MessageId::InvalidEntries,
                             language().message(MessageId::InvalidEntries), PromptIcon::Warning);
        return false;
    }
    image.pack();
    return true;
}

CommandResult writeToRadio(LinkHost& host, RadioImage& image, TransferObserver& observer,
                           std::unique_ptr<RadioProtocol> protocol, WriteSafety safety) {
    if (!prepareWrite(host, image)) {
        CommandResult refused;
        refused.validationFailed = true;
        return refused;
    }
    std::string backupPath;
    if (safety.backup) {
        // What the radio holds now is kept before a single byte of it changes.
        RadioTransfer backup(RadioTransfer::Direction::Backup, host, image, std::move(protocol));
        CommandResult taken = runTransfer(backup, observer);
        // A failed or refused backup ends the command before the write ever connects.
        if (!taken.succeeded)
            return taken;
        backupPath = backup.backupPath();
        // The backup hands its protocol object back so the write uses the same one, and the
        // backup's destructor then has no port to close.
        protocol = backup.releaseProtocol();
    }
    RadioTransfer transfer(RadioTransfer::Direction::Write, host, image, std::move(protocol));
    transfer.setVerify(safety.verify);
    transfer.setKeepImageDate(safety.keepImageDate);
    CommandResult result = runTransfer(transfer, observer);
    result.backupPath = backupPath;
    // True when the write started but did not succeed and either at least one frame was accepted
    // or verification failed, so the radio may hold neither the old image nor the new one.
    result.partlyWritten = !result.succeeded && result.start == TransferStart::Started &&
                           (transfer.framesWritten() > 0 || transfer.verifyFailed());
    return result;
}

}  // namespace mq
