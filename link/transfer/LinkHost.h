#pragma once
// What the radio commands ask of the program around them. The desktop shell answers with
// its windows (message boxes, closing the editors, refreshing the tree); the command-line
// tool and the tests answer with plain code. Everything here is called on the caller's
// thread, never on a transfer's worker.

#include <span>
#include <string>

#include "core/Prompt.h"
#include "core/RadioIdentity.h"
#include "core/RadioMemory.h"

namespace mq {

class LinkHost {
public:
    virtual ~LinkHost() = default;

    // Messages and the new-range question.
    virtual UserPrompt& prompt() = 0;
    // Closes every editor window; called before records of the image are replaced, since
    // open editors hold pointers into them.
    virtual void closeAllEditors() {}
    // Refreshes the navigation tree, title, list counters and status bar.
    virtual void refreshMainFrame() {}
    // Whether a read is loaded only when its records pass validation (message 1148
    // otherwise). Programs always validate; tests that move raw byte patterns do not.
    virtual bool validatesReadImage() const { return true; }
    // Shows the invalid-entry log, when a write was refused for invalid entries.
    virtual void showInvalidView() {}
    // Wait cursor on or off while the radio is searched and identified.
    virtual void setBusy(bool) {}
    // Replaces the document by the default codeplug of the current radio type and range
    // (the service connection, when a radio of another type is adopted). False on failure.
    virtual bool createDefaultDocument() { return false; }
    // Rebuilds the default channels for a new frequency range (the service connection, when
    // a radio of another range is adopted): one default scan list and sixteen default
    // channels, default test frequencies and radio information, then the after-load pass.
    virtual void rebuildDefaultChannels() {}

    // Keeps a copy of radio memory as a backup: what a read brought, or what the radio held
    // before a write (beforeWrite). `saved` is false when it could not be kept (a write then
    // does not start); `path` says where it went, empty for a host that keeps no backups.
    struct KeptBackup {
        bool saved = true;
        std::string path;
    };
    virtual KeptBackup keepBackup(std::span<const std::uint8_t, kImageSize> /*image*/,
                                  const RadioIdentity& /*radio*/, bool /*beforeWrite*/) {
        return {};
    }
};

}  // namespace mq
