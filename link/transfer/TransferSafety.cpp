// The parts of a transfer that keep a radio's memory safe: the backup kept before a write
// and after a read, the read-back that verifies a write, and the final messages of a write
// that say what a failed write left in the radio.

#include <algorithm>
#include <array>

#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/transfer/RadioTransfer.h"

namespace mq {
namespace {

// "0x0010-0x05FF, 0x0700-0x07BF": the address ranges the first `count` frames cover.
std::string writtenRanges(const std::vector<WriteFrame>& frames, std::size_t count) {
    // Merges frames that follow each other into one range. For example, {0x0010, 0x100} then
    // {0x0110, 0x10} end at 0x120, giving "0x0010-0x011F".
    std::string text;
    std::size_t i = 0;
    while (i < count && i < frames.size()) {
        std::uint32_t first = frames[i].address;
        std::uint32_t end = first + frames[i].length;
        // A merge stops at `count` as well as at the end of the list.
        while (i + 1 < count && i + 1 < frames.size() && frames[i + 1].address == end) {
            ++i;
            end = frames[i].address + frames[i].length;
        }
        ++i;
        if (!text.empty())
            text += ", ";
        // The end is exclusive, so the printed last address is end - 1.
        text += "0x" + hexWord(first) + "-0x" + hexWord(end - 1);
    }
    return text;
}

}  // namespace

// Reads every written range back in the read mode and compares it with what was sent; the
// first differing byte fails the write. A radio that acknowledged a write but stored it
// wrongly is caught here.
bool RadioTransfer::verifyWorker(TransferObserver& observer,
                                 const std::vector<WriteFrame>& frames) {
    if (protocol_->setMode(kModeRead) == 0) {
        // With no frames, there is no address to report, so 0 is used.
        failedAddress_ = frames.empty() ? 0 : frames.front().address;
        observer.transferEvent(TransferEvent::WriteFailed, failedAddress_);
        return false;
    }
    std::vector<WriteFrame> ranges = frames;
    // The programming date is written apart from the frames, so it is read back as one more range.
    ranges.push_back({kProgramDateAddress, static_cast<std::uint16_t>(programDate_.size())});
    std::array<std::uint8_t, kImageSize> sent = buffer_;
    // The expected bytes are the written image with the date laid over it, the same bytes the
    // radio was sent.
    std::copy(programDate_.begin(), programDate_.end(), sent.begin() + kProgramDateAddress);
    std::uint32_t done = 0;
    for (const WriteFrame& f : ranges) {
        std::array<std::uint8_t, kImageSize> back{};
        // Each range is read to the start of `back` and compared with `sent` at its own address.
        if (protocol_->readMemoryChecked(f.address, f.length, &back[0]) != 1) {
            failedAddress_ = f.address;
            observer.transferEvent(TransferEvent::WriteFailed, f.address);
            return false;
        }
        for (std::uint32_t i = 0; i < f.length; ++i) {
            if (back[i] != sent[f.address + i]) {
                // Marks a real difference in the stored bytes, as distinct from a failed read;
                // finishWrite chooses its message by this flag.
                verifyFailed_ = true;
                failedAddress_ = f.address + i;
                observer.transferEvent(TransferEvent::WriteFailed, failedAddress_);
                return false;
            }
        }
        // Progress counts ranges, not bytes. With 4 ranges, it reports 25, 50, 75 and 100.
        observer.transferEvent(TransferEvent::VerifyProgress,
                               ++done * 100 / static_cast<std::uint32_t>(ranges.size()));
    }
    return true;
}

RadioIdentity RadioTransfer::radioIdentity() const {
    // Starts from the identity the document had, then replaces only the fields the connected radio
    // reports.
    RadioIdentity radio = savedIdentity_;
    radio.radioType = connection_.id.radioType;
    radio.modelName = connection_.id.modelName;
    radio.signalCode = connection_.id.signalCode;
    radio.firmware = connection_.id.firmware;
    radio.rangeText = connection_.rangeText;
    return radio;
}

void RadioTransfer::keepReadBackup() {
    // A backup that could not be kept only warns; the read goes on without a backup path.
    auto kept = host_.keepBackup(buffer_, radioIdentity(), false);
    if (kept.saved)
        backupPath_ = kept.path;
    else
        inform(MessageId::BackupNotSaved, kept.path, PromptIcon::Warning);
}

bool RadioTransfer::finishBackup() {
    // The identity is restored first, whatever the outcome.
    restoreIdentity();
    if (!succeeded_) {
        if (cancelled_)
            inform(MessageId::NothingWritten, {}, PromptIcon::Information);
        else
            inform(MessageId::BackupReadFailed, hexWord(failedAddress_), PromptIcon::Error);
        return false;
    }
    // The identity passed is built after the restore, from the saved identity plus the radio's
    // fields.
    auto kept = host_.keepBackup(buffer_, radioIdentity(), true);
    if (!kept.saved) {
        // One error message says both that the backup was not kept and that nothing was written;
        // the method returns false.
        host_.prompt().inform(
            MessageId::BackupNotSaved,
            formatText(language().message(MessageId::BackupNotSaved), {kept.path}) + "\n" +
                language().message(MessageId::NothingWritten),
            PromptIcon::Error);
        return false;
    }
    backupPath_ = kept.path;
    return true;
}

bool RadioTransfer::finishWrite(FrequencyRange& range) {
    if (!succeeded_) {
        std::string text;
        if (cancelled_) {
            text = formatText(language().message(MessageId::WriteCancelled),
                              {hexWord(failedAddress_)});
        } else if (verifyFailed_) {
            text =
                formatText(language().message(MessageId::VerifyFailed), {hexWord(failedAddress_)});
        } else {
            text =
                formatText(language().message(MessageId::WriteFailedAt), {hexWord(failedAddress_)});
            // Partly written ranges are listed only for a plain failure after at least one frame,
            // using the same frame list the write used.
            if (framesWritten_ > 0)
                text += concat({"\n", formatText(language().message(MessageId::PartlyWritten),
                                                 {writtenRanges(writeFrames(serviceRanges_),
                                                                framesWritten_)})});
        }
        // The message number follows the same precedence as the text: cancelled, then verify, then
        // write failure.
        const int id = cancelled_      ? MessageId::WriteCancelled
                       : verifyFailed_ ? MessageId::VerifyFailed
                                       : MessageId::WriteFailedAt;
        host_.prompt().inform(id, text, cancelled_ ? PromptIcon::Warning : PromptIcon::Error);
        return false;
    }
    std::string done = language().message(MessageId::WriteDone);
    if (verify_)
        done += concat({"\n", language().message(MessageId::WriteVerified)});
    host_.prompt().inform(MessageId::WriteDone, done, PromptIcon::Information);
    // Only on success does the written date enter the image.
    std::copy(programDate_.begin(), programDate_.end(),
              image_.image().begin() + kProgramDateAddress);
    offerRange(range);
    // The radio information section shows the new programming date.
    RadioInfoData& info = image_.radioInfo();
    // The radio information section is refreshed from the image bytes, after the date was copied
    // in.
    std::copy_n(image_.image().begin() + RadioInfoData::kAddress, RadioInfoData::kSize,
                info.bytes().begin());
    // The main frame refreshes last, after the date and the range are in place.
    host_.refreshMainFrame();
    return true;
}

}  // namespace mq
