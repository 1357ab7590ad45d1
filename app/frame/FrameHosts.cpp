/*
 * Adapters through which the document and the radio link reach the main frame. Most methods only
 * forward to the frame. setBusy, rebuildDefaultChannels and keepBackup do their own work, on the
 * application cursor, the radio image's records and the backup store.
 */
#include "app/frame/FrameHosts.h"

#include "codeplug/Backups.h"

#include <QApplication>

#include "app/frame/Dialogs.h"
#include "app/frame/MainFrame.h"
#include "image/RadioImage.h"

namespace mq::app {

void FrameDocumentHost::closeAllEditors() {
    frame_.closeAllEditors();
}
void FrameDocumentHost::commitAll() {
    frame_.commitAll();
}
void FrameDocumentHost::refreshMainFrame() {
    frame_.refreshMainFrame();
}
void FrameDocumentHost::refreshCounters() {
    frame_.refreshCounters();
}
void FrameDocumentHost::refreshStatusBar() {
    frame_.refreshStatusBar();
}
void FrameDocumentHost::setTitle(const std::filesystem::path& documentPath) {
    frame_.setTitle(documentPath);
}
void FrameDocumentHost::showInvalidView() {
    frame_.showInvalidView();
}

UserPrompt& FrameLinkHost::prompt() {
    return frame_.prompt();
}
void FrameLinkHost::closeAllEditors() {
    frame_.closeAllEditors();
}
void FrameLinkHost::refreshMainFrame() {
    frame_.refreshMainFrame();
}
void FrameLinkHost::showInvalidView() {
    frame_.showInvalidView();
}

void FrameLinkHost::setBusy(bool busy) {
    // Qt stacks override cursors, so each setBusy(true) needs a matching setBusy(false) to bring
    // the normal cursor back.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool FrameLinkHost::createDefaultDocument() {
    frame_.document().createDefaultDocument();
    // The default document is always created, so this always reports success.
    return true;
}

void FrameLinkHost::rebuildDefaultChannels() {
    // A radio of another range: its channels and scan list start again from the defaults of
    // the new range; everything else (alignment data above all) stays.
    auto& image = RadioImage::instance();
    // The channel and scan-list records are cleared before being recreated: one scan list and
    // Channel::kMaxCount channels.
    image.channels().clear();
    image.scanLists().clear();
    image.scanLists().create();
    for (size_t i = 0; i < Channel::kMaxCount; ++i)
        image.channels().create();
    image.testFreqs().setDefaults();
    image.radioInfo().setDefaults();
    // afterLoadAll runs only after every reset record is in place, and the tree counters are
    // refreshed last.
    image.afterLoadAll();
    frame_.refreshCounters();
}

std::optional<SaveChoice> FrameSaveChooser::chooseSave(const std::filesystem::path& proposed,
                                                       const CodeplugHeader& header) {
    return CDlgFile::chooseSave(&frame_, proposed, header);
}

LinkHost::KeptBackup FrameLinkHost::keepBackup(std::span<const std::uint8_t, kImageSize> image,
                                               const RadioIdentity& radio, bool beforeWrite) {
    // beforeWrite chooses between the before-write and the read backup kinds.
    auto saved = saveBackup(image, radio, beforeWrite ? BackupKind::BeforeWrite : BackupKind::Read);
    // For any outcome other than Written, the result reports failure with the backup folder in
    // place of a file path.
    if (saved.outcome != WriteOutcome::Written)
        return {false, backupFolder().string()};
    return {true, saved.path.string()};
}

}  // namespace mq::app
