// Undo and redo put back exactly the packed image of before and after each step, whatever
// the step changed, and the document's modified flag follows them.

#include <gtest/gtest.h>

#include <functional>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "document/CKVNDoc.h"
#include "image/RadioImage.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

// The lowest byte of a channel's receive frequency (the bytes before it link the channels).
constexpr size_t kRxLow = 4;

// Packs into a fresh zeroed buffer through the image's codec, so two states can be compared byte
// for byte.
ImageBytes packed(RadioImage& image) {
    ImageBytes bytes{};
    image.codec().pack(image, bytes);
    return bytes;
}

// Never cancels: it always returns the set path with no note.
struct SaveTo : FileChooser {
    std::filesystem::path path;
    std::optional<SaveChoice> chooseSave(const std::filesystem::path&,
                                         const CodeplugHeader&) override {
        return SaveChoice{path, ""};
    }
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        identity() = {"MQ-370", "MQ-370U", "400-470", "", 0, 1};
        catalogue().attach(settings().modelCataloguePath(), nullptr);
        ASSERT_TRUE(doc.newDocument());
        // At least two channels are needed, because the Import Channels case edits channels 1 and
        // 2.
        ASSERT_GE(image.channels().size(), 2u);
    }

    test::TempHome home;
    RadioImage image;
    test::ScriptedPrompt prompt;
    DocumentHost host;
    // Declared last, because members are built in declaration order and doc takes references to
    // image, prompt and host, and reads home's path.
    CKVNDoc doc{image, prompt, host, RecentFileList(home.file("recent.ini"))};
};

// A copy of channel 1 at the end of the list, as the editors' Add leaves a set channel.
void addChannel(RadioImage& image) {
    auto& first = image.channels()[0];
    auto& added = image.channels().create();
    // The new record gets channel 1's bytes and is marked valid, so the packed image changes and
    // the step can be recorded.
    std::copy(first.bytes().begin(), first.bytes().end(), added.bytes().begin());
    added.setValid(true);
}

TEST_F(Undo, EachKindOfEditGoesBackAndForthToTheExactBytes) {
    struct Case {
        const char* name;
        std::function<void(RadioImage&)> edit;
    };
    // Each edit flips a bit or removes or adds a record, so every case changes the packed image.
    // The last case changes three places in one recorded step.
    const Case cases[] = {
        {"Channel 1 RX Frequency", [](RadioImage& i) { i.channels()[0].bytes()[kRxLow] ^= 0x01; }},
        {"VOX Gain Level", [](RadioImage& i) { i.vox().bytes()[0] ^= 0x02; }},
        {"Delete Channel 1", [](RadioImage& i) { i.channels().remove(0); }},
        {"Add Channel", addChannel},
        {"Personality 1", [](RadioImage& i) { i.personalities()[0].bytes()[1] ^= 0x10; }},
        {"Import Channels",
         [](RadioImage& i) {  // several records in one step
             i.vox().bytes()[0] ^= 0x04;
             i.channels()[1].bytes()[kRxLow] ^= 0x01;
             i.channels()[0].bytes()[kRxLow + 4] ^= 0x01;
         }},
    };
    auto& history = doc.history();
    // states[0] is the image before any edit and states[k+1] the image after case k, so undoing
    // case k must give states[k].
    std::vector<ImageBytes> states{packed(image)};
    for (const auto& c : cases) {
        c.edit(image);
        ASSERT_TRUE(history.record(c.name)) << c.name;
        EXPECT_EQ(history.undoName(), c.name);
        states.push_back(packed(image));
        // Each edit must change the bytes, since a change-free record makes no step, as the next
        // test shows.
        EXPECT_NE(states.back(), states[states.size() - 2]) << c.name;
    }
    const size_t channels = image.channels().size();
    // k-- > 0 counts an unsigned k down from size-1 to 0. With six cases, k runs 5, 4, 3, 2, 1, 0.
    for (size_t k = std::size(cases); k-- > 0;) {
        ASSERT_EQ(history.undo()->name, cases[k].name);
        EXPECT_EQ(packed(image), states[k]) << "undo " << cases[k].name;
        EXPECT_EQ(history.redoName(), cases[k].name);
    }
    EXPECT_FALSE(history.canUndo());
    // With nothing left to undo, undo returns nullptr instead of a step.
    EXPECT_EQ(history.undo(), nullptr);
    for (size_t k = 0; k < std::size(cases); ++k) {
        ASSERT_EQ(history.redo()->name, cases[k].name);
        EXPECT_EQ(packed(image), states[k + 1]) << "redo " << cases[k].name;
    }
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redo(), nullptr);
    // Redoing every step, the delete and the add included, gives back the channel count measured
    // after all the edits.
    EXPECT_EQ(image.channels().size(), channels);
}

TEST_F(Undo, NothingChangedIsNoStepAndANewStepDropsWhatWasUndone) {
    auto& history = doc.history();
    EXPECT_FALSE(history.record("nothing"));
    image.vox().bytes()[0] ^= 0x02;
    image.vox().bytes()[0] ^= 0x02;  // changed and changed back
    // Changed and changed back counts as no change: record compares the current image, not whether
    // edits happened.
    EXPECT_FALSE(history.record("nothing"));
    EXPECT_FALSE(history.pending());

    image.vox().bytes()[0] ^= 0x02;
    EXPECT_TRUE(history.pending());
    ASSERT_TRUE(history.record("first"));
    image.vox().bytes()[0] ^= 0x04;
    ASSERT_TRUE(history.record("second"));
    history.undo();
    image.modes().bytes()[0] ^= 0x01;
    // Recording "third" after undoing "second" drops "second" from the redo list, leaving first
    // and third.
    ASSERT_TRUE(history.record("third"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.undo()->name, "third");
    EXPECT_EQ(history.undo()->name, "first");

    // A new document starts an empty history.
    image.vox().bytes()[0] ^= 0x02;
    history.record("again");
    // A new default document empties both lists, including the "again" step just recorded.
    doc.createDefaultDocument();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

TEST_F(Undo, TheModifiedFlagFollowsUndoBackToTheSavedState) {
    SaveTo chooser;
    chooser.path = home.file("saved.dat");
    ASSERT_TRUE(doc.saveAs(chooser));
    auto& history = doc.history();
    image.channels()[0].bytes()[kRxLow] ^= 0x01;
    ASSERT_TRUE(history.record("edit"));
    EXPECT_TRUE(doc.isModified());
    history.undo();
    // Undo back to the bytes last saved makes the document clean, and redo makes it modified
    // again.
    EXPECT_FALSE(doc.isModified());
    history.redo();
    EXPECT_TRUE(doc.isModified());
    ASSERT_TRUE(doc.save(chooser));
    // After saving at the edited state, undo moves away from the saved bytes, so the document
    // counts as modified.
    history.undo();  // before the save: modified again
    EXPECT_TRUE(doc.isModified());
}

}  // namespace
}  // namespace mq
