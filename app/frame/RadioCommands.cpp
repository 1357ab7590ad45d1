/*
 * Carries out the Program menu's radio commands on the main frame's document and the shared radio
 * image. Read and write each run a modal CProgressDialog over RadioImage::instance(), and only an
 * accepted dialog changes the document's file binding, clean state and edit history. Restore
 * writes a backup file through a local RadioImage, so the open document and its editors keep their
 * contents. The service commands get their protocol object from serviceProtocol, which uses the
 * injected factory when one was given; adjustment puts the radio back to idle and closes the port
 * once its dialog returns.
 */
#include "app/frame/RadioCommands.h"

#include "app/frame/ChildFrame.h"
#include "app/frame/Dialogs.h"
#include "app/frame/EditHistory.h"
#include "app/frame/EditorWindows.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ProgressDialog.h"
#include "app/pages/FrameTables.h"
#include "codeplug/CodeplugFile.h"
#include "core/Format.h"
#include "core/IniFile.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/transfer/ConnectService.h"
#include "link/transfer/RadioTransfer.h"
#include "link/transfer/ServiceTransfers.h"
#include "service/pages/TuningPages.h"

namespace mq::app {

RadioCommands::RadioCommands(CMainFrame& frame, ProtocolFactory makeProtocol)
    : frame_(frame), makeProtocol_(std::move(makeProtocol)) {}

void RadioCommands::choosePort() {
    int port = runPortDialog(&frame_, identity().comPort);
    if (port < 1)
        return;  // cancelled, or OK without a port chosen: the remembered port stays
    identity().comPort = port;
    frame_.refreshStatusBar();
}

void RadioCommands::read() {
    // The read replaces the open document's contents, so the user is asked about unsaved changes
    // first; a false answer ends the command before any dialog opens.
    if (!frame_.document().confirmReplace(frame_.saveChooser()))
        return;
    CProgressDialog dialog(CProgressDialog::Mode::Read, frame_.linkHost(), RadioImage::instance(),
                           makeProtocol_, &frame_);
    // Only an accepted dialog detaches, cleans and resets the document; on Cancel or failure the
    // file binding, modified flag and history stay as they were.
    if (dialog.exec() == QDialog::Accepted) {
        // The image no longer belongs to a file.
        frame_.document().detachFromFile();
        // Marking clean and resetting the history keep undo from stepping back into the contents
        // of the file that was replaced.
        frame_.document().markClean();
        frame_.document().history().reset();
        frame_.setTitle({});
    }
}

void RadioCommands::write() {
    // Edits not yet recorded become a step before the write stamps its date.
    frame_.commitAll();
    frame_.history().settle();
    // A document that was saved stays so: the new programming date is the radio's.
    const bool wasModified = frame_.document().isModified();
    auto& image = RadioImage::instance();
    // When prepareWrite refuses, nothing has been sent to the radio and the command ends.
    if (!prepareWrite(frame_.linkHost(), image))
        return;
    CProgressDialog dialog(CProgressDialog::Mode::Write, frame_.linkHost(), image, makeProtocol_,
                           &frame_);
    // The backup and verify choices are read from the settings file on each write, so a changed
    // Settings.ini counts from the next write on.
    dialog.setWriteSafety(writeSafetySetting());
    if (dialog.exec() == QDialog::Accepted) {
        if (!wasModified)
            frame_.document().markClean();
        // The programming date the write stamped is no edit of the user's.
        frame_.document().history().rebase();
        // The editors that show the programming date reload it from the image the write stamped.
        frame_.editors().refreshAfterWrite();
        frame_.refreshStatusBar();
        return;
    }
    // A write that changed the radio and then failed: offer the way back.
    if (dialog.partlyWritten() && !dialog.backupPath().empty()) {
        auto text = formatText(language().message(MessageId::OfferRestore), {dialog.backupPath()});
        if (frame_.prompt().ask(MessageId::OfferRestore, text, PromptIcon::Question, false) ==
            Answer::Yes)
            restore(dialog.backupPath());
    }
}

bool RadioCommands::restore(const std::filesystem::path& backup) {
    // A local image holds the backup, so RadioImage::instance() and the document are never touched
    // by a restore.
    RadioImage image;
    // An unreadable backup ends with an error message and false before any dialog opens.
    if (!readImage(backup, image.image())) {
        frame_.prompt().inform(MessageId::FileUnreadable,
                               language().message(MessageId::FileUnreadable), PromptIcon::Error);
        return false;
    }
    image.unpack();
    CProgressDialog dialog(CProgressDialog::Mode::Write, frame_.linkHost(), image, makeProtocol_,
                           &frame_);
    // A restore takes fixed safety flags instead of those in the settings file.
    dialog.setWriteSafety({false, true, true});
    return dialog.exec() == QDialog::Accepted;
}

WriteSafety writeSafetySetting() {
    const auto file = settings().settingsPath();
    WriteSafety safety;
    // A missing key counts as 1, so both checks stay on unless the file sets the key to 0; any
    // non-zero value means on.
    safety.backup = IniFile::readInt(file, "Safety", "BackupBeforeWrite", 1) != 0;
    safety.verify = IniFile::readInt(file, "Safety", "VerifyAfterWrite", 1) != 0;
    return safety;
}

std::unique_ptr<RadioProtocol> RadioCommands::serviceProtocol() const {
    // An injected factory takes precedence; otherwise a new protocol gets the port map read from
    // the settings file.
    if (makeProtocol_)
        return makeProtocol_();
    auto protocol = std::make_unique<RadioProtocol>();
    protocol->setPortMap(PortMap::fromSettings(settings().settingsPath()));
    return protocol;
}

void RadioCommands::writeTuneData() {
    // Editor values are committed first so the tuning section written to the radio matches what
    // the editors show.
    frame_.commitAll();
    auto protocol = serviceProtocol();
    mq::writeTuneData(*protocol, frame_.linkHost(), RadioImage::instance());
}

namespace {

// Adapts the protocol to the Tuning page's callbacks: values travel as two bytes, low byte first,
// and write, end and transmit report success only when the protocol returns 1. The lambdas hold
// references to protocol and frame, so the link is only usable while both live; adjustment keeps
// them alive until its dialog returns.
pages::TuningLink tuningLink(RadioProtocol& protocol, CMainFrame& frame) {
    pages::TuningLink link;
    link.read = [&protocol](std::uint16_t index, std::uint16_t& value) {
        std::uint8_t bytes[2] = {};
        const int r = protocol.readTuningValue(index, bytes, 2);
        // Example: bytes {0x34, 0x12} give 0x1234. The bytes start zeroed, so any byte the read
        // leaves untouched counts as 0, and the protocol's result is passed back unchanged.
        value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
        return r;
    };
    link.write = [&protocol](std::uint16_t index, std::uint16_t value) {
        // Example: 0x1234 is sent as {0x34, 0x12}.
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value & 0xFF),
                                       static_cast<std::uint8_t>(value >> 8)};
        return protocol.writeTuningValue(index, bytes, 2) == 1;
    };
    link.end = [&protocol](bool keep) { return protocol.endTuning(keep) == 1; };
    link.transmit = [&protocol](char band, bool on) {
        return protocol.transmitTest(band, on) == 1;
    };
    link.inform = [&frame](int id) {
        frame.prompt().inform(id, language().message(id), PromptIcon::Warning);
    };
    return link;
}

}  // namespace

void RadioCommands::adjustment() {
    auto protocol = serviceProtocol();
    // A result of 0 ends the command before any page is built or the image is read.
    if (ConnectService(*protocol, frame_.linkHost(), kModeTuning) == 0)
        return;
    auto& image = RadioImage::instance();
    const auto texts = image.testFreqs().toTexts();
    pages::PointTexts points;
    // Ten point labels: slots 0-4 take the five receive texts starting at kPointRxText, slots 5-9
    // the five transmit texts starting at kPointTxText.
    for (std::size_t k = 0; k < 5; ++k) {
        points[k] = texts[TestFreqData::kPointRxText + k];
        points[5 + k] = texts[TestFreqData::kPointTxText + k];
    }
    pages::TuningPage page(image.tune(), points, isNarrowGridType(identity().radioType),
                           settings().serviceLevel(), tuningLink(*protocol, frame_),
                           [this](pages::TuneSubItemPage& sub) {
                               CFormDialog dialog(sub, Cmd::Adjustment, &frame_);
                               // The closer lets the sub page shut its own dialog; it refers to
                               // this local dialog, which lives only until the lambda returns.
                               sub.setCloser([&dialog] { dialog.reject(); });
                               return dialog.exec() == QDialog::Accepted;
                           });
    // protocol is captured by reference; the local unique_ptr stays alive while runFormDialog
    // runs, which is when Base Band can be opened.
    page.setBaseBand([this, &protocol] { runBaseBand(*protocol); });
    runFormDialog(page, &frame_);
    // Whatever the dialog's outcome, the radio is set idle and the port closed afterwards.
    protocol->setMode(kModeIdle);
    protocol->close();
}

void RadioCommands::memoryUpdate() {
    frame_.commitAll();
    // Packing after commitAll puts the editors' current values into the image; an open memory
    // watch window is then refreshed and brought forward, otherwise only the image changes.
    RadioImage::instance().pack();
    if (auto* watch = frame_.editorWindow(Cmd::MemoryWatch)) {
        watch->page().refresh();
        frame_.editors().activate(watch);
    }
}

}  // namespace mq::app
