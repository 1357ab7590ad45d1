/*
 * Carries out Factory Mode's exchanges with the radio and folds the dialog's result into the
 * document. factoryIdentify runs first and leaves the port open; the block read and write then
 * switch the mode, move fixed blocks one at a time, and close through endSession whether they
 * succeed or fail. factoryResultOf compares the dialog's fields with those it opened with, and
 * applyFactoryResult applies the changed parts together with the serial number.
 */
#include "link/transfer/FactoryTransfers.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Language.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/transfer/RadioTransfer.h"

namespace mq {

namespace {

// Keeps the wait cursor on for the scope of each public function.
struct Busy {
    LinkHost& host;
    explicit Busy(LinkHost& h) : host(h) { host.setBusy(true); }
    ~Busy() { host.setBusy(false); }
};

// Only the two failed-at messages take an argument, the address formatted as a hex word; every
// other message is shown as the language text gives it, and address is ignored.
void inform(LinkHost& host, int messageId, PromptIcon icon, std::uint32_t address = 0) {
    std::string text = language().message(messageId);
    if (messageId == MessageId::ReadFailedAt || messageId == MessageId::WriteFailedAt)
        text = formatText(text, {hexWord(address)});
    host.prompt().inform(messageId, text, icon);
}

// Puts the radio back in idle mode before closing, on success and on failure alike.
void endSession(RadioProtocol& protocol) {
    protocol.setMode(kModeIdle);
    protocol.close();
}

// A refused mode switch closes the port and is reported as no radio found; on success the port
// stays open for the blocks.
bool enterMode(RadioProtocol& protocol, LinkHost& host, std::uint16_t mode) {
    if (protocol.setMode(mode) != 0)
        return true;
    protocol.close();
    inform(host, MessageId::NoRadioFound, PromptIcon::Warning);
    return false;
}

}  // namespace

// On success the port stays open so that factoryReadBlocks or factoryWriteBlocks can follow on the
// same protocol.
bool factoryIdentify(RadioProtocol& protocol, LinkHost& host, RadioIdentification& out) {
    Busy busy(host);
    if (searchRadio(protocol, host) == 0)
        return false;
    if (protocol.identify(kExpectedFirmware, out) != 1) {
        protocol.close();
        inform(host, MessageId::IdentityUnreadable, PromptIcon::Error);
        return false;
    }
    return true;
}

ServiceResult factoryReadBlocks(RadioProtocol& protocol, LinkHost& host, RadioInfoBytes& info) {
    Busy busy(host);
    if (!enterMode(protocol, host, kModeRead))
        return ServiceResult::Failed;
    // Into a copy: a read that breaks off leaves the information as it was, not half of it.
    RadioInfoBytes scratch = info;
    // Each block is read at its radio address into its section offset. For example, the range
    // block's 8 bytes from 0x28 land at offsets 24 to 31. Any result other than 1 stops the loop.
    for (const auto& b : kFactoryReadBlocks) {
        if (protocol.readMemoryChecked(b.radioAddress, static_cast<std::uint16_t>(b.length),
                                       &scratch[b.offset]) != 1) {
            endSession(protocol);
            inform(host, MessageId::ReadFailedAt, PromptIcon::Error, b.radioAddress);
            return ServiceResult::Failed;
        }
    }
    endSession(protocol);
    info = scratch;
    inform(host, MessageId::ReadDone, PromptIcon::Information);
    return ServiceResult::Done;
}

ServiceResult factoryWriteBlocks(RadioProtocol& protocol, LinkHost& host,
                                 const RadioInfoBytes& info) {
    Busy busy(host);
    if (!enterMode(protocol, host, kModeWrite))
        return ServiceResult::Failed;
    for (const auto& b : kFactoryWriteBlocks) {
        // The marker block sends the fixed four-byte pattern instead of the section's bytes; every
        // other block sends its slice of info.
        const std::uint8_t* data =
            b.radioAddress == kFactoryMarkerAddress ? kFactoryMarker.data() : &info[b.offset];
        if (protocol.writeMemoryChecked(b.radioAddress, static_cast<std::uint16_t>(b.length),
                                        data) != 1) {
            endSession(protocol);
            inform(host, MessageId::WriteFailedAt, PromptIcon::Error, b.radioAddress);
            return ServiceResult::Failed;
        }
    }
    endSession(protocol);
    inform(host, MessageId::WriteDone, PromptIcon::Information);
    return ServiceResult::Done;
}

// Changes are judged field by field. The range counts as changed when either limit, the band flag
// or the range ID differs. Both limit pairs of the range get the same values, and the attribute
// and signal code are read raw from the bytes.
FactoryResult factoryResultOf(const RadioInfoData::FactoryFields& opened,
                              const RadioInfoData& info) {
    const auto now = info.factoryFields();
    const auto bytes = info.bytes();
    FactoryResult r;
    std::copy(bytes.begin(), bytes.end(), r.info.begin());
    r.modelChanged = now.modelName != opened.modelName;
    r.rangeChanged = now.lowerMHz != opened.lowerMHz || now.upperMHz != opened.upperMHz ||
                     now.bandFlag != opened.bandFlag || now.rangeId != opened.rangeId;
    r.signallingChanged = now.signallingType != opened.signallingType;
    r.modelName = now.modelName;
    r.range.lower = r.range.lower2 = now.lowerMHz;
    r.range.upper = r.range.upper2 = now.upperMHz;
    r.range.attribute = static_cast<int>(getField(bytes, RadioInfoData::kAttribute));
    r.signalCode = static_cast<int>(getField(bytes, RadioInfoData::kSignalCode));
    r.serialNumber = now.serialNumber;
    return r;
}

void applyFactoryResult(LinkHost& host, RadioImage& image, const FactoryResult& result) {
    RadioIdentity& current = identity();
    const bool anything = result.modelChanged || result.rangeChanged || result.signallingChanged;
    // Editors hold pointers into the records that a new document replaces.
    if (anything)
        host.closeAllEditors();
    auto info = image.radioInfo().bytes();
    std::copy(result.info.begin(), result.info.end(), info.begin());
    if (result.modelChanged)
        current.modelName = result.modelName;
    // The range text changes only when the catalogue knows or adds the range, but the default
    // document is created whatever the catalogue answers.
    if (result.rangeChanged) {
        FrequencyRange range = result.range;
        const NewRangeResult offered = catalogue().offerNewRange(range, host.prompt());
        if (offered == NewRangeResult::Known || offered == NewRangeResult::Added)
            current.rangeText = formatRange(range.lower, range.upper);
        host.createDefaultDocument();
    }
    if (result.signallingChanged)
        current.signalCode = result.signalCode;
    image.radioInfo().setSerialNumber(result.serialNumber);
    host.refreshMainFrame();
}

}  // namespace mq
