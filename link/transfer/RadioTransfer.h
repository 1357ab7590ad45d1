#pragma once
// Reading the radio's memory into the image and writing the image into the radio, as
// toolkit-neutral controllers. A transfer has three steps, each called by its owner:
//
//   start()   on the caller's thread: find the radio, identify it, check it against the
//             catalogue and the document, switch it into the transfer mode and start the
//             worker thread. The worker reports progress and its end to the observer.
//   wait()    until the worker has ended (the observer has had its final report).
//   finish()  on the caller's thread: adopt the result (read: the image is replaced as a
//             whole; write: the programming date enters the image) or undo what the failed
//             transfer changed, show the final message and close the port.
//
// A read replaces the image only after every block has arrived and (unless the host says
// otherwise) the records it holds pass validation; after a failed or refused read the image
// and the whole identity of the document are what they were before.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/ModelCatalogue.h"
#include "core/ProgramDate.h"
#include "core/RadioIdentity.h"
#include "image/RadioImage.h"
#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"
#include "link/transfer/TransferObserver.h"

namespace mq {

enum class TransferStart {
    NoRadio,  // no port answered (message 1143 shown); a dialog may let the user try again
    Refused,  // the radio was found but refused or lost before the transfer (message shown)
    Started,  // the worker is running
};

// What connecting to a radio yields: its identification and its decoded band.
struct RadioConnection {
    RadioIdentification id;
    FrequencyRange range;
    std::string rangeText;  // "%d-%d" of the band
};

enum class ConnectResult { NoRadio, Refused, Connected };

// Searches the remembered port, then ports 1-16, at the radio's line settings; remembers
// where the radio answered. The port number with the port left open, or 0 after message
// 1143.
int searchRadio(RadioProtocol& protocol, LinkHost& host);

// The opening every radio command shares: search the remembered port, then ports 1-16;
// remember where the radio answered; identify it; check it against the catalogue with the
// read or write rules. The current firmware version becomes the radio's (and is put back
// when the check refuses). Messages 1143, 1146, 1172, 818 and 817 go to the host's prompt.
ConnectResult connectRadio(RadioProtocol& protocol, LinkHost& host, bool forWrite,
                           RadioConnection& out);
// The search alone, for the port dialog's Find Radio: the remembered port, then 1-16 of the
// map. The port that answered, 0 for none; nothing is reported and the port is closed again.
int findRadioPort(const PortMap& ports, int rememberedPort);

// Frames of the write, in order: address and length. Range 0x310-0x338 (the alignment
// points of the test frequencies) is written only at the factory and full service levels.
struct WriteFrame {
    std::uint32_t address;
    std::uint16_t length;
};
std::vector<WriteFrame> writeFrames(bool serviceRanges);

// Validates the records of a raw image without touching the program's image; the first
// invalid entry as "where: what", or nothing when all are valid. The invalid-entry log is
// left as it was.
std::optional<std::string> firstInvalidEntry(const ImageBytes& bytes);

class RadioTransfer {
public:
    // Backup: reads the whole memory like Read, but keeps it through the host as the backup
    // taken before a write instead of loading it; the image and identity stay untouched.
    enum class Direction { Read, Write, Backup };

    // The transfer owns its protocol object; the port closes with it.
    RadioTransfer(Direction direction, LinkHost& host, RadioImage& image,
                  std::unique_ptr<RadioProtocol> protocol = std::make_unique<RadioProtocol>());
    ~RadioTransfer();
    RadioTransfer(const RadioTransfer&) = delete;
    RadioTransfer& operator=(const RadioTransfer&) = delete;

    TransferStart start(TransferObserver& observer);
    // Asks the worker to stop before its next block (any thread). A cancelled read changes
    // nothing; a cancelled write leaves the radio partly written, and finish() says up to
    // which address.
    void cancel() { cancelRequested_ = true; }
    bool cancelled() const { return cancelled_; }
    void wait();
    // True when the transfer succeeded. Call once, after wait().
    bool finish();

    Direction direction() const { return direction_; }
    bool succeeded() const { return succeeded_; }
    std::uint32_t failedAddress() const { return failedAddress_; }
    // Every block arrived, but the records failed validation (message 1148).
    bool readRejected() const { return readRejected_; }
    // A new frequency range was accepted but Model.dat could not be written (message 805).
    bool rangeNotSaved() const { return rangeNotSaved_; }
    const RadioConnection& connection() const { return connection_; }
    RadioProtocol& protocol() { return *protocol_; }
    // The date written with the image (write only).
    const ProgramDate& programDate() const { return programDate_; }

    // Write: read every written range back and compare it (on by default); write the date
    // the image holds instead of today's (restoring a backup exactly).
    void setVerify(bool verify) { verify_ = verify; }
    void setKeepImageDate(bool keep) { keepImageDate_ = keep; }
    // Write: the radio acknowledged everything but holds other bytes at failedAddress().
    bool verifyFailed() const { return verifyFailed_; }
    // Write: frames written before the failure (0: the radio is as it was).
    std::size_t framesWritten() const { return framesWritten_; }
    // Backup and read: where the host kept the backup (empty: none kept).
    const std::string& backupPath() const { return backupPath_; }
    // The protocol back from a finished transfer, for the next one on the same port.
    std::unique_ptr<RadioProtocol> releaseProtocol() { return std::move(protocol_); }

private:
    TransferStart startRead(TransferObserver& observer);
    TransferStart startWrite(TransferObserver& observer);
    void guarded(TransferObserver& observer, void (RadioTransfer::*work)(TransferObserver&));
    void readWorker(TransferObserver& observer);
    void writeWorker(TransferObserver& observer);
    bool verifyWorker(TransferObserver& observer, const std::vector<WriteFrame>& frames);
    bool finishBackup();
    bool finishWrite(FrequencyRange& range);
    void keepReadBackup();
    RadioIdentity radioIdentity() const;
    void restoreIdentity();
    void offerRange(FrequencyRange& range);
    void inform(int messageId, const std::string& arg, PromptIcon icon);

    Direction direction_;
    LinkHost& host_;
    RadioImage& image_;
    std::unique_ptr<RadioProtocol> protocol_;
    std::thread worker_;

    RadioConnection connection_;
    RadioIdentity savedIdentity_;  // the document's identity before the transfer
    std::string savedPreviousRange_;
    bool serviceRanges_ = false;
    ImageBytes buffer_{};  // read: the scratch buffer; write: the image being written
    ProgramDate programDate_{};
    bool started_ = false;
    bool finished_ = false;
    std::atomic<bool> succeeded_{false};
    std::atomic<bool> cancelRequested_{false};
    bool cancelled_ = false;  // the worker stopped on request (set before its last report)
    std::uint32_t failedAddress_ = 0;
    bool readRejected_ = false;
    bool rangeNotSaved_ = false;
    bool verify_ = true;
    bool keepImageDate_ = false;
    bool verifyFailed_ = false;
    std::size_t framesWritten_ = 0;
    std::string backupPath_;
};

// What every write does first, whoever runs it: the records check themselves, then the image
// is packed. False, with the invalid-entry log shown and message 814, while entries are
// invalid (nothing is packed).
bool prepareWrite(LinkHost& host, RadioImage& image);

// The "Read from Radio" and "Write to Radio" commands without their dialog: the write
// prepares the image first (prepareWrite), then both run a transfer to its end. Returns the
// start result and, when started, whether it succeeded.
struct CommandResult {
    TransferStart start = TransferStart::Refused;
    bool succeeded = false;
    bool validationFailed = false;  // before a write, or the records a read brought
    bool rangeNotSaved = false;
    bool partlyWritten = false;  // a write failed or differed after changing the radio
    std::string backupPath;      // the backup kept by the read, or before the write
};
// How a write protects the radio: a backup of its memory first, a read-back afterwards;
// keepImageDate writes the image's own programming date (restoring a backup).
struct WriteSafety {
    bool backup = true;
    bool verify = true;
    bool keepImageDate = false;
};
CommandResult readFromRadio(LinkHost& host, RadioImage& image, TransferObserver& observer,
                            std::unique_ptr<RadioProtocol> protocol);
CommandResult writeToRadio(LinkHost& host, RadioImage& image, TransferObserver& observer,
                           std::unique_ptr<RadioProtocol> protocol, WriteSafety safety = {});

}  // namespace mq
