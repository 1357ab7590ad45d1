/*
 * Ties one RadioImage to the file it was loaded from or saved to, and runs the New, Open, Save and
 * Exit commands over it together with a recent-file list and an undo history.
 * createDefaultDocument, load and openRawImage each end by taking the packed image as the clean
 * state with markClean and resetting the history, so isModified and Undo start from what was just
 * put in place. Saving goes through validateBeforeSave and then write, which packs the image and
 * keeps the written bytes as the clean state. Questions and messages go to UserPrompt; editor
 * closing and window refreshes go to DocumentHost.
 */
#include "document/CKVNDoc.h"

#include "codeplug/CodeplugLoader.h"
#include "codeplug/RawImage.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"

namespace mq {

// history_ is the last member built, and its constructor packs the image as it stands here.
// recent_ is read from its store at once, so the list can be offered before any command runs.
CKVNDoc::CKVNDoc(RadioImage& image, UserPrompt& prompt, DocumentHost& host, RecentFileList recent)
    : image_(image), prompt_(prompt), host_(host), recent_(std::move(recent)), history_(image) {
    recent_.load();
}

void CKVNDoc::showMessage(int id, const std::string& argument) {
    // The text comes from the current language; a non-empty argument is put into the message's
    // placeholder by formatText.
    auto text = language().message(id);
    if (!argument.empty())
        text = formatText(text, {argument});
    // Invalid entries refuse a save as they refuse a write: a warning, not a failure.
    prompt_.inform(id, text,
                   id == MessageId::InvalidEntries ? PromptIcon::Warning : PromptIcon::Error);
}

bool CKVNDoc::newDocument() {
    // The first New of a run asks nothing. firstNew_ is cleared only once the question was
    // accepted or skipped, so a declined question leaves it as it was.
    if (!firstNew_) {
        auto answer = prompt_.ask(MessageId::NewDocumentQuestion,
                                  language().message(MessageId::NewDocumentQuestion),
                                  PromptIcon::Warning, false);
        if (answer != Answer::Yes)
            return false;
    }
    firstNew_ = false;
    createDefaultDocument();
    // The invalid-entry log is cleared only after the default document is in place, so entries
    // from the replaced document are not shown against the new one.
    InvalidEntryLog::instance().clear();
    return true;
}

void CKVNDoc::createDefaultDocument() {
    auto& id = identity();
    // Editors are closed before clearLists, because they can hold list elements that the clear and
    // the later unpack replace. path_ is cleared before the status bar refresh, so the bar shows a
    // document with no file.
    host_.closeAllEditors();
    id.firmware = kIdentityVersion;
    catalogue().loadRanges();
    path_.clear();
    host_.refreshStatusBar();
    image_.clearLists();
    image_.resetToDefaults();
    auto file = defaultSetPath(settings().programDir(), id.radioType, id.rangeText);
    // The default set file is named after the current program directory, radio type and range;
    // reading it fills the raw image before anything is unpacked.
    if (readImage(file, image_.image())) {
        host_.closeAllEditors();
        auto date = programDateNow();
        // The current programming date is written into the raw bytes before unpack, so the
        // unpacked records carry it.
        std::copy(date.begin(), date.end(), image_.image().begin() + kProgramDateAddress);
        image_.unpack();
        // The default file is shared by every model of the range: the information block
        // names the model, range and signalling type the user chose.
        image_.radioInfo().setDefaults();
        host_.refreshMainFrame();
    } else {
        // No default file for this range: the built-in defaults are the document.
        host_.refreshCounters();
    }
    host_.setTitle(path_);
    // Taken as clean after the defaults are applied, so a fresh default document does not count as
    // modified.
    markClean();
    history_.reset();
}

bool CKVNDoc::load(const std::filesystem::path& path, const CodeplugHeader& header) {
    // loadCodeplug is handed the editor-closing callback rather than having the editors closed up
    // front, so they stay open when the load fails before it touches the image.
    auto result =
        loadCodeplug(path, header, image_, identity(), [this] { host_.closeAllEditors(); });
    if (!result.ok()) {
        // After a failed load the document belongs to no file, so a later Save asks for a name.
        path_.clear();
        showMessage(result.messageId, result.argument);
        return false;
    }
    path_ = path;
    lastHeader_ = header;
    markClean();
    history_.reset();
    host_.refreshMainFrame();
    host_.setTitle(path_);
    return true;
}

bool CKVNDoc::open(const std::filesystem::path& path) {
    // A file whose header cannot be read never reaches load, and the message names it as
    // unreadable.
    auto header = readHeader(path);
    if (!header) {
        path_.clear();
        showMessage(MessageId::FileUnreadable);
        return false;
    }
    return load(path, *header);
}

bool CKVNDoc::openRawImage(const std::filesystem::path& path) {
    auto bytes = readRawImage(path);
    // The header comes from the dump's own bytes. The message tells a file that could not be read
    // (no bytes) from bytes whose radio type is unknown.
    auto header = bytes ? headerOfImage(*bytes) : std::nullopt;
    if (!header) {
        showMessage(bytes ? MessageId::UnknownRadioType : MessageId::FileUnreadable);
        return false;
    }
    auto result =
        loadImage(*header, *bytes, image_, identity(), [this] { host_.closeAllEditors(); });
    if (!result.ok()) {
        showMessage(result.messageId, result.argument);
        return false;
    }
    // A dump is not a codeplug file, so path_ stays empty and the next Save turns into Save As.
    path_.clear();
    lastHeader_ = header;
    markClean();
    history_.reset();
    host_.refreshMainFrame();
    host_.setTitle(path_);
    return true;
}

bool CKVNDoc::openRecent(size_t k) {
    // An index past the list fails without a message.
    if (k >= recent_.entries().size())
        return false;
    auto path = recent_.entries()[k];
    auto header = readHeader(path);
    if (!header) {
        showMessage(MessageId::RecentFileUnreadable);
        // An unreadable entry is dropped and the list is stored again, so it is not offered a
        // second time. An entry that reads but fails in load stays in the list.
        recent_.remove(k);
        recent_.save();
        path_.clear();
        return false;
    }
    if (!load(path, *header))
        return false;
    // add moves the opened path to the top of the list.
    recent_.add(path);
    recent_.save();
    return true;
}

bool CKVNDoc::validateBeforeSave() {
    // Pending control contents reach the records first, so what is checked is what is saved.
    host_.commitAll();
    if (image_.validateAll())
        return true;
    host_.showInvalidView();
    showMessage(MessageId::InvalidEntries);
    return false;
}

bool CKVNDoc::write(const std::filesystem::path& path, const std::string& note) {
    // pack brings the records into the raw bytes before the header and the file are written.
    image_.pack();
    auto header = buildHeader(identity(), catalogue().rangeAttribute());
    switch (writeFile(path, header, image_.image(), note)) {
        case WriteOutcome::Written:
            path_ = path;
            // The written bytes become the clean state, so isModified is false straight after a
            // successful save.
            clean_ = image_.image();
            return true;
        case WriteOutcome::NotARegularFile:
            // Any failed write leaves the document without a file, so the next Save asks for a
            // name.
            path_.clear();
            showMessage(MessageId::OutputNotAFile, path.string());
            return false;
        case WriteOutcome::Failed:
            break;
    }
    path_.clear();
    showMessage(MessageId::FileNotWritten);
    return false;
}

bool CKVNDoc::save(FileChooser& chooser) {
    std::error_code ec;
    // The exists check uses an error_code, so a path that cannot be checked counts as gone and
    // goes to Save As instead of throwing.
    if (path_.empty() || !std::filesystem::exists(path_, ec))
        return saveAs(chooser);
    if (!validateBeforeSave())
        return false;
    // Save keeps the note the file has (read without ever blocking: a path that is no
    // longer a regular file has none, and the write then refuses it).
    return write(path_, readNote(path_).value_or(std::string()));
}

bool CKVNDoc::saveAs(FileChooser& chooser) {
    // Validation comes before the dialog, so a document with invalid entries never opens it.
    if (!validateBeforeSave())
        return false;
    // The dialog is shown the same header that write will build from the identity and range.
    auto header = buildHeader(identity(), catalogue().rangeAttribute());
    auto choice = chooser.chooseSave(path_, header);
    if (!choice)
        return false;
    if (!write(choice->path, choice->note))
        return false;
    // write has set path_ to the chosen path, so the title and the recent list use it. They change
    // only after a successful write.
    host_.setTitle(path_);
    recent_.add(path_);
    recent_.save();
    return true;
}

bool CKVNDoc::saveTo(const std::filesystem::path& path, const std::string& note) {
    if (!validateBeforeSave())
        return false;
    // Unlike saveAs, this changes neither the title nor the recent list.
    return write(path, note);
}

void CKVNDoc::markClean() {
    // The records are packed through the codec into a local array, and that array is kept as the
    // clean state.
    std::array<uint8_t, kCodeplugImageSize> packed{};
    image_.codec().pack(image_, packed);
    clean_ = packed;
}

bool CKVNDoc::isModified() {
    // Editors commit first, so edits still in controls count. With no clean state yet, the
    // document always counts as modified.
    host_.commitAll();
    std::array<uint8_t, kCodeplugImageSize> packed{};
    image_.codec().pack(image_, packed);
    return !clean_ || packed != *clean_;
}

bool CKVNDoc::confirmReplace(FileChooser& chooser) {
    // An unmodified document is replaced without a question.
    if (!isModified())
        return true;
    auto answer = prompt_.ask(MessageId::SaveChanges, language().message(MessageId::SaveChanges),
                              PromptIcon::Question, true);
    switch (answer) {
        case Answer::Yes:
            return save(chooser);
        case Answer::No:
            return true;
        case Answer::Cancel:
            return false;
    }
    // Any answer outside the three keeps the document.
    return false;
}

bool CKVNDoc::confirmExit(FileChooser& chooser) {
    // Asks whether or not the document was modified.
    auto answer =
        prompt_.ask(MessageId::SaveBeforeExit, language().message(MessageId::SaveBeforeExit),
                    PromptIcon::Question, true);
    switch (answer) {
        case Answer::Yes:
            return save(chooser);  // a failed or cancelled save keeps us open
        case Answer::No:
            return true;
        case Answer::Cancel:
            return false;
    }
    return false;
}

}  // namespace mq
