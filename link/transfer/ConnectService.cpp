/*
 * Runs the service connection and takes a connected radio's identity over into the program-wide
 * identity. ConnectService connects through connectRadio, refuses a write to a radio whose range
 * text differs from the document's, calls adoptRadio and only then switches the radio's mode.
 * adoptRadio updates the identity fields, offers the range to the catalogue, and asks the host to
 * close editors, replace the document and refresh.
 */
#include "link/transfer/ConnectService.h"

#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/transfer/RadioTransfer.h"

namespace mq {

int ConnectService(RadioProtocol& protocol, LinkHost& host, std::uint16_t mode) {
    // The guard keeps the wait cursor on for the whole call and turns it off on every return path,
    // the early ones included.
    struct Busy {
        LinkHost& host;
        explicit Busy(LinkHost& h) : host(h) { host.setBusy(true); }
        ~Busy() { host.setBusy(false); }
    } busy(host);

    RadioConnection radio;
    if (connectRadio(protocol, host, mode == kModeWrite, radio) != ConnectResult::Connected) {
        return 0;
    }
    RadioIdentity& current = identity();
    // adoptRadio has not run yet here, so a refused radio's type, model and range are never taken
    // over.
    if (mode == kModeWrite && radio.rangeText != current.rangeText) {
        protocol.close();
        host.prompt().inform(
            MessageId::RadioBandTooNarrow,
            formatText(language().message(MessageId::RadioBandTooNarrow), {radio.rangeText}),
            PromptIcon::Warning);
        return 0;
    }

    adoptRadio(host, radio);
    // The identity has already been adopted when the mode switch fails; only the port is closed.
    if (protocol.setMode(mode) == 0) {
        protocol.close();
        return 0;
    }
    return 1;
}

void adoptRadio(LinkHost& host, const RadioConnection& radio) {
    RadioIdentity& current = identity();
    // Both comparisons are taken before any field is overwritten, because the later steps depend
    // on what the identity held before.
    const bool typeChanged = radio.id.radioType != current.radioType;
    const bool rangeChanged = radio.rangeText != current.rangeText;
    if (typeChanged) {
        current.radioType = radio.id.radioType;
    }
    current.modelName = radio.id.modelName;
    current.signalCode = radio.id.signalCode;
    current.firmware = radio.id.firmware;
    current.rangeText = radio.rangeText;
    FrequencyRange range = radio.range;  // the catalogue may settle its attribute
    if (catalogue().offerNewRange(range, host.prompt()) == NewRangeResult::NotSaved) {
        host.prompt().inform(MessageId::RangeNotSaved,
                             formatText(language().message(MessageId::RangeNotSaved),
                                        {catalogue().filePath().string()}),
                             PromptIcon::Warning);
    }
    // Editors close before createDefaultDocument may replace the records they point into.
    host.closeAllEditors();
    if (typeChanged) {
        host.createDefaultDocument();
        current.firmware = radio.id.firmware;  // the default document brings its own
    }
    host.refreshMainFrame();
    if (rangeChanged) {
        host.rebuildDefaultChannels();
    }
}

}  // namespace mq
