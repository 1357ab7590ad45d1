/*
 * Runs CKVNDoc through new, save, save as, open, recent files, exit and replace, with test doubles
 * for the parts it talks to. RecordingHost counts host calls and keeps the last title. Chooser
 * returns a scripted save choice and counts how often it was asked. ScriptedPrompt answers
 * questions in order and records the message ids shown. The fixture sets a fixed MQ-370 identity,
 * attaches the model catalogue and turns log suppression off before each test, then restores it
 * afterwards. makeDoc builds a new document over the same image, prompt and host, with its recent
 * list in the temporary home's recent.ini.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "document/CKVNDoc.h"
#include "image/RadioImage.h"
#include "settings/RadioInfoData.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

struct RecordingHost : DocumentHost {
    int closed = 0, refreshed = 0;
    // Starts as "unset", so a test can tell setTitle with an empty path apart from no call at all.
    std::filesystem::path title{"unset"};
    void closeAllEditors() override { ++closed; }
    void refreshMainFrame() override { ++refreshed; }
    void setTitle(const std::filesystem::path& p) override { title = p; }
};

struct Chooser : FileChooser {
    // Left empty, the dialog counts as cancelled; a default-built Chooser is used that way below.
    std::optional<SaveChoice> answer;
    int asked = 0;
    std::optional<SaveChoice> chooseSave(const std::filesystem::path&,
                                         const CodeplugHeader&) override {
        ++asked;
        return answer;
    }
};

class Document : public ::testing::Test {
protected:
    void SetUp() override {
        // Same field order as Settings: type, model, range, firmware, signal code, COM port.
        // Firmware starts empty, so the check after newDocument shows that newDocument fills it.
        identity() = {"MQ-370", "MQ-370U", "400-470", "", 0, 1};
        catalogue().attach(settings().modelCataloguePath(), nullptr);
        // Returns false for every id, so no message is filtered out. TearDown resets it because
        // the log is shared by all tests.
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
    }
    void TearDown() override { InvalidEntryLog::instance().setSuppression(nullptr); }
    CKVNDoc makeDoc() {
        // Each call builds a new RecentFileList over the same file, which lets the test below
        // check that the list persists.
        return CKVNDoc(image, prompt, host, RecentFileList(home.file("recent.ini")));
    }

    test::TempHome home;
    RadioImage image;
    test::ScriptedPrompt prompt;
    RecordingHost host;
};

TEST_F(Document, FirstNewDoesNotAskAndLaterOnesDo) {
    auto doc = makeDoc();
    ASSERT_TRUE(doc.newDocument());
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(identity().firmware, "5.01.01.001");
    EXPECT_FALSE(image.channels().empty());
    EXPECT_EQ(image.image()[0x26], 20) << "the date stamp's century byte";
    EXPECT_EQ(host.title, "");

    // Packing writes the records into the image bytes, so the copy taken next can be compared
    // after the refused newDocument.
    image.pack();
    auto before = image.image();
    InvalidEntryLog::instance().add({"a", "b", 1, 1, 0});
    // No to the new-document question must leave the image bytes and the log entry as they were.
    prompt.answers = {Answer::No};
    EXPECT_FALSE(doc.newDocument());
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::NewDocumentQuestion});
    EXPECT_EQ(image.image(), before);
    EXPECT_FALSE(InvalidEntryLog::instance().isEmpty()) << "No keeps the log";

    EXPECT_TRUE(doc.newDocument());  // Yes this time
    EXPECT_TRUE(InvalidEntryLog::instance().isEmpty());
}

TEST_F(Document, SaveAsOpenAndRecentFiles) {
    auto doc = makeDoc();
    doc.newDocument();
    Chooser chooser;
    // Five saves from f0 to f4. The list keeps four, newest first, so it reads f4, f3, f2, f1 and
    // f0 has dropped off.
    for (int i = 0; i < 5; ++i) {
        chooser.answer = SaveChoice{home.file(concat({"f", std::to_string(i), ".dat"})), "note"};
        ASSERT_TRUE(doc.saveAs(chooser));
    }
    auto& recent = doc.recentFiles().entries();
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent.front(), home.file("f4.dat"));
    EXPECT_EQ(recent.back(), home.file("f1.dat"));
    EXPECT_EQ(doc.path(), home.file("f4.dat"));

    // The list is kept per user and comes back with the next document object.
    auto again = makeDoc();
    EXPECT_EQ(again.recentFiles().entries().size(), 4u);

    // Save goes to the document's own file without asking, and the file keeps its note;
    // Save As gives it the note typed into the dialog, even none.
    EXPECT_TRUE(doc.save(chooser));
    // Still 5, because save reused the document's own path and never opened the dialog.
    EXPECT_EQ(chooser.asked, 5);
    EXPECT_EQ(readNote(home.file("f4.dat")), "note");
    chooser.answer = SaveChoice{home.file("f4.dat"), ""};
    ASSERT_TRUE(doc.saveAs(chooser));
    // An empty note in Save As removes the note from the file instead of keeping the old one.
    EXPECT_EQ(readNote(home.file("f4.dat")), std::nullopt);

    // A recent file that has gone is removed with message 802.
    std::filesystem::remove(home.file("f3.dat"));
    // Indexes count from 0 in newest-first order, so 1 is f3. Its removal leaves f4, f2, f1, the
    // failed open leaves the document without a path, and index 2 is then f1.
    EXPECT_FALSE(doc.openRecent(1));
    EXPECT_EQ(prompt.ids().back(), MessageId::RecentFileUnreadable);
    EXPECT_EQ(doc.recentFiles().entries().size(), 3u);
    EXPECT_TRUE(doc.path().empty());

    EXPECT_TRUE(doc.openRecent(2));  // f1 moves to the top
    EXPECT_EQ(doc.recentFiles().entries().front(), home.file("f1.dat"));
    EXPECT_EQ(host.title, home.file("f1.dat"));

    EXPECT_FALSE(doc.open(home.file("nothing.dat")));
    EXPECT_EQ(prompt.ids().back(), MessageId::FileUnreadable);
}

TEST_F(Document, SaveRefusesAFileThatBecameAFifoWithoutWaitingOnIt) {
    auto doc = makeDoc();
    doc.newDocument();
    Chooser chooser;
    chooser.answer = SaveChoice{home.file("a.dat"), "n"};
    ASSERT_TRUE(doc.saveAs(chooser));
    std::filesystem::remove(home.file("a.dat"));
    // Opening a FIFO for writing blocks until a reader appears, so save is expected to refuse it
    // before it ever waits.
    ASSERT_EQ(::mkfifo(home.file("a.dat").c_str(), 0600), 0);  // nobody writes to it
    EXPECT_FALSE(doc.save(chooser));
    EXPECT_EQ(prompt.ids().back(), MessageId::OutputNotAFile);
}

TEST_F(Document, ExitStaysOpenUnlessTheSaveSucceeded) {
    auto doc = makeDoc();
    doc.newDocument();
    Chooser cancelling;  // the save dialog is cancelled: the save did not happen
    // First Yes leads to the cancelled dialog, so nothing is saved and the program stays. Then
    // Cancel stays, and No exits without saving.
    prompt.answers = {Answer::Yes, Answer::Cancel, Answer::No};
    EXPECT_FALSE(doc.confirmExit(cancelling));
    EXPECT_FALSE(doc.confirmExit(cancelling));
    EXPECT_TRUE(doc.confirmExit(cancelling));

    Chooser unwritable;
    // The folder does not exist, so the write fails and the program stays open after
    // FileNotWritten.
    unwritable.answer = SaveChoice{home.file("no/such/folder/x.dat"), ""};
    prompt.answers = {Answer::Yes};
    EXPECT_FALSE(doc.confirmExit(unwritable));
    EXPECT_EQ(prompt.ids().back(), MessageId::FileNotWritten);

    Chooser good;
    good.answer = SaveChoice{home.file("x.dat"), ""};
    prompt.answers = {Answer::Yes};
    EXPECT_TRUE(doc.confirmExit(good));
    EXPECT_TRUE(std::filesystem::exists(home.file("x.dat")));
}

TEST_F(Document, NewNamesTheChosenModelInTheInformationBlock) {
    // The default file of the range is shared by its models and names the first of them.
    identity() = {"MQ-370", "MQ-370F", "400-470", "", 2, 1};
    auto doc = makeDoc();
    doc.newDocument();
    EXPECT_EQ(image.radioInfo().modelName(), "MQ-370F");
    EXPECT_EQ(getField(image.radioInfo().bytes(), RadioInfoData::kSignalCode), 2u);
    image.pack();
    // The model name is the 7 bytes from offset 0x10 of the packed image.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image.image()[0x10]), 7), "MQ-370F");
}

TEST_F(Document, AModifiedDocumentIsOfferedForSavingBeforeItIsReplaced) {
    auto doc = makeDoc();
    doc.newDocument();
    Chooser chooser;
    chooser.answer = SaveChoice{home.file("kept.dat"), ""};
    EXPECT_FALSE(doc.isModified());
    // An unmodified document is replaced without a question and without saving.
    EXPECT_TRUE(doc.confirmReplace(chooser));
    EXPECT_TRUE(prompt.shown.empty()) << "nothing to lose: no question";

    // Flips bit 4 of byte 19 of channel 1, so the packed image differs from the saved state.
    image.channels()[0].bytes()[19] ^= 0x10;  // scramble
    image.pack();
    const auto edited = image.image();
    EXPECT_TRUE(doc.isModified());
    Chooser cancelling;
    // The answers are used in turn: Cancel stops; No goes on without saving; Yes with a cancelled
    // dialog stops with the edit kept; Yes with a path saves first.
    prompt.answers = {Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(doc.confirmReplace(chooser));  // Cancel: nothing happens
    EXPECT_EQ(prompt.ids(), std::vector<int>{MessageId::SaveChanges});
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_TRUE(doc.path().empty());
    // Packed again so the comparison shows that Cancel neither reloaded nor reset the records.
    image.pack();
    EXPECT_EQ(image.image(), edited);
    EXPECT_TRUE(doc.confirmReplace(chooser));  // No: go on without saving
    EXPECT_FALSE(std::filesystem::exists(home.file("kept.dat")));
    EXPECT_FALSE(doc.confirmReplace(cancelling));  // Yes, but the save was cancelled
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(doc.confirmReplace(chooser));  // Yes: saved first
    EXPECT_TRUE(std::filesystem::exists(home.file("kept.dat")));
    EXPECT_FALSE(doc.isModified());

    // Opening a file makes the document clean again.
    image.channels()[0].bytes()[19] ^= 0x10;  // scramble
    ASSERT_TRUE(doc.open(home.file("kept.dat")));
    EXPECT_FALSE(doc.isModified());
}

}  // namespace
}  // namespace mq
