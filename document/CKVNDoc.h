#pragma once
// The document: which file the image came from and goes to, and the file commands (New,
// Open, open recent, Save, Save As) and the Exit decision. It holds no window-system code:
// questions and messages go through UserPrompt, the main frame's part through DocumentHost
// and the choice of a file name through FileChooser.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "codeplug/CodeplugFile.h"
#include "core/Prompt.h"
#include "document/RecentFileList.h"
#include "document/UndoHistory.h"

namespace mq {

class RadioImage;

// What the main frame does for the document. The defaults do nothing (command-line use).
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual void closeAllEditors() {}
    // Every open editor commits its controls into the records (before a pack).
    virtual void commitAll() {}
    // Tree, counters and status bar after the image was replaced.
    virtual void refreshMainFrame() {}
    virtual void refreshCounters() {}
    virtual void refreshStatusBar() {}
    virtual void setTitle(const std::filesystem::path& documentPath) { (void)documentPath; }
    // Shows the invalid-entry log when validation found entries.
    virtual void showInvalidView() {}
};

// The save dialog: proposes a name, shows the header that will be written and lets the user
// type a note. nullopt when cancelled.
struct SaveChoice {
    std::filesystem::path path;
    std::string note;
};
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<SaveChoice> chooseSave(const std::filesystem::path& proposed,
                                                 const CodeplugHeader& header) = 0;
};

class CKVNDoc {
public:
    CKVNDoc(RadioImage& image, UserPrompt& prompt, DocumentHost& host,
            RecentFileList recent = RecentFileList());

    // New: asks message 800 unless it is the first New of the run; false when declined.
    bool newDocument();
    // The default document of the current radio type and range (no question).
    void createDefaultDocument();
    // Opens a file chosen by the user; false (with the message shown) when it fails.
    bool open(const std::filesystem::path& path);
    // Opens a plain memory dump (no file header) with the identity its information block
    // names; the document then belongs to no file. False (message shown) when it fails.
    bool openRawImage(const std::filesystem::path& path);
    // Opens entry k of the recent-file list.
    bool openRecent(size_t k);
    // Save (Save As when the document has no file yet or the file is gone). The file keeps
    // its note.
    bool save(FileChooser& chooser);
    // Save As: the file gets the note typed into the dialog (none when empty).
    bool saveAs(FileChooser& chooser);
    // Save As without a dialog (the command-line tool), with exactly this note.
    bool saveTo(const std::filesystem::path& path, const std::string& note);

    // Whether the records differ from what was last loaded, created, read or saved (the
    // open editors commit first).
    bool isModified();
    // What the document holds now is what its file or the radio holds (after a read or a
    // write to the radio).
    void markClean();
    // Before the document is replaced (Open, a read, another language): when it was
    // modified, asks whether to save it first. Yes saves (a failed or cancelled save keeps
    // it), No goes on, Cancel keeps everything; true when the replacement may go ahead.
    bool confirmReplace(FileChooser& chooser);

    // Closing the program: asks message 816. Yes saves and closes only when the save
    // succeeded; No closes; Cancel stays.
    bool confirmExit(FileChooser& chooser);

    const std::filesystem::path& path() const { return path_; }
    // The image no longer belongs to its file (it was read from a radio).
    void detachFromFile() { path_.clear(); }
    const std::optional<CodeplugHeader>& lastHeader() const { return lastHeader_; }
    RecentFileList& recentFiles() { return recent_; }
    // The edits since the document was created, opened or read, to take back and redo.
    UndoHistory& history() { return history_; }

private:
    bool load(const std::filesystem::path& path, const CodeplugHeader& header);
    bool validateBeforeSave();
    bool write(const std::filesystem::path& path, const std::string& note);
    void showMessage(int id, const std::string& argument = {});

    RadioImage& image_;
    UserPrompt& prompt_;
    DocumentHost& host_;
    RecentFileList recent_;
    std::filesystem::path path_;
    std::optional<CodeplugHeader> lastHeader_;
    // The packed records when the document was last clean.
    std::optional<std::array<uint8_t, kCodeplugImageSize>> clean_;
    bool firstNew_ = true;
    UndoHistory history_;
};

}  // namespace mq
