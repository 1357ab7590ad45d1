#pragma once
// What the document and the radio link ask of the desktop, answered by the main frame:
// closing and refreshing its windows, the wait cursor, the save dialog, and the default
// documents that a radio of another type or range calls for.

#include <filesystem>
#include <optional>

#include "document/CKVNDoc.h"
#include "link/transfer/LinkHost.h"

namespace mq::app {

class CMainFrame;

class FrameDocumentHost : public DocumentHost {
public:
    explicit FrameDocumentHost(CMainFrame& frame) : frame_(frame) {}
    void closeAllEditors() override;
    void commitAll() override;
    void refreshMainFrame() override;
    void refreshCounters() override;
    void refreshStatusBar() override;
    void setTitle(const std::filesystem::path& documentPath) override;
    void showInvalidView() override;

private:
    CMainFrame& frame_;
};

class FrameLinkHost : public LinkHost {
public:
    explicit FrameLinkHost(CMainFrame& frame) : frame_(frame) {}
    UserPrompt& prompt() override;
    void closeAllEditors() override;
    void refreshMainFrame() override;
    void showInvalidView() override;
    void setBusy(bool busy) override;
    bool createDefaultDocument() override;
    void rebuildDefaultChannels() override;
    // Backups go to the per-user backup folder.
    KeptBackup keepBackup(std::span<const std::uint8_t, kImageSize> image,
                          const RadioIdentity& radio, bool beforeWrite) override;

private:
    CMainFrame& frame_;
};

// The codeplug file dialog with its preview panel.
class FrameSaveChooser : public FileChooser {
public:
    explicit FrameSaveChooser(CMainFrame& frame) : frame_(frame) {}
    std::optional<SaveChoice> chooseSave(const std::filesystem::path& proposed,
                                         const CodeplugHeader& header) override;

private:
    CMainFrame& frame_;
};

}  // namespace mq::app
