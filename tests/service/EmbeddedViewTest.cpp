// The embedded messages editor on the form model with scripted radio and dialogs: the read
// after opening (and closing when it fails), Write behind the password's three tries, and
// Change Password.

#include <gtest/gtest.h>

#include <deque>

#include "core/TextIds.h"
#include "service/pages/EmbeddedView.h"
#include "tests/support/TempHome.h"

namespace mq::pages {
namespace {

using namespace EmbeddedId;

// Typed entries of the scripted dialogs: the edits' texts, or nothing for Cancel.
using Entry = std::optional<std::vector<std::string>>;

class EmbeddedViewTest : public ::testing::Test {
protected:
    EmbeddedViewTest() {
        services.readRadio = [this](EmbeddedBytes& out) {
            ++reads;
            out = radio;
            // Each read is counted, copies the scripted radio bytes out and answers with
            // `radioAnswers`, so the test can make the read fail.
            return radioAnswers;
        };
        services.writeRadio = [this](const EmbeddedBytes& b) {
            // Full-record writes and password-block writes go into the same list, so the tests can
            // count every write in order.
            written.push_back(std::vector<std::uint8_t>(b.begin(), b.end()));
            return true;
        };
        services.writePasswordBlock = [this](std::span<const std::uint8_t, 8> b) {
            written.push_back(std::vector<std::uint8_t>(b.begin(), b.end()));
            return true;
        };
        services.runDialog = [this](ui::FormPage& page) {
            page.initialUpdate();
            // Scripted entries are used once each. An empty queue or an empty `Entry` acts as
            // Cancel, and the dialog returns false.
            Entry e = entries.empty() ? Entry{} : entries.front();
            if (!entries.empty())
                entries.pop_front();
            if (!e)
                return false;
            // A password dialog gets its single edit; any other dialog gets old, new and confirm,
            // filled in that order from the entry.
            const std::vector<int> edits = page.form().has(kPasswordEdit)
                                               ? std::vector<int>{kPasswordEdit}
                                               : std::vector<int>{kOldEdit, kNewEdit, kConfirmEdit};
            for (std::size_t i = 0; i < edits.size(); ++i)
                page.form().userSetText(edits[i], (*e)[i]);
            return true;
        };
        services.inform = [this](int id) { messages.push_back(id); };
        // Deferred work is stored, not run, and only the last one is kept. `open()` runs it after
        // `initialUpdate`, so the read happens once the view exists.
        services.later = [this](std::function<void()> f) { pending = std::move(f); };
        services.close = [this] { ++closed; };
        EmbeddedData r;
        r.setText(EmbeddedText::Password, "1234");
        r.setText(EmbeddedText::SecondText, "SECOND");
        r.setText(EmbeddedText::Message2, "Call base");
        // The scripted radio holds password "1234", second text "SECOND" and Message2 "Call base";
        // the view's own record starts with defaults.
        std::copy(r.bytes().begin(), r.bytes().end(), radio.begin());
    }
    std::unique_ptr<CViewEmbedded> open() {
        auto view = std::make_unique<CViewEmbedded>(record, services);
        view->initialUpdate();
        if (pending)
            pending();
        return view;
    }

    test::TempHome home;
    EmbeddedServices services;
    EmbeddedData record;
    EmbeddedBytes radio{};
    bool radioAnswers = true;
    int reads = 0, closed = 0;
    std::function<void()> pending;
    std::deque<Entry> entries;
    std::vector<int> messages;
    std::vector<std::vector<std::uint8_t>> written;
};

TEST_F(EmbeddedViewTest, OpeningReadsTheRadioOrClosesLeavingTheSectionAlone) {
    auto view = open();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(view->form()[kFirstMessage + 3].text, "Call base");
    // The message edit is limited to 32 characters, the byte size of a message field.
    EXPECT_EQ(view->form()[kFirstMessage + 3].maxLength, 32);
    // After a good read the view's record holds the radio's password.
    EXPECT_TRUE(record.acceptsPassword("1234"));

    EmbeddedData before;
    record.setDefaults();
    radioAnswers = false;
    auto failed = open();
    EXPECT_EQ(closed, 1);
    // `before` is default-constructed. The record was reset to defaults and the read failed, so
    // the view closes and the record still matches the defaults byte for byte.
    EXPECT_TRUE(std::equal(record.bytes().begin(), record.bytes().end(), before.bytes().begin()));

    // A view closed before the deferred read came never reads.
    auto view2 = std::make_unique<CViewEmbedded>(record, services);
    view2->initialUpdate();
    view2.reset();
    pending();
    // The view was destroyed before its deferred read ran, so the count stays at the two earlier
    // opens.
    EXPECT_EQ(reads, 2);
}

TEST_F(EmbeddedViewTest, WriteAsksForThePasswordUpToThreeTimes) {
    auto view = open();
    view->form().userSetText(kFirstMessage + 1, "Hello");
    entries = {std::vector<std::string>{"1"}, std::vector<std::string>{"2"},
               std::vector<std::string>{"3"}};
    EXPECT_FALSE(view->write());
    // Three wrong tries each give a WrongPassword message, then `write` gives up and sends
    // nothing.
    EXPECT_EQ(messages, std::vector<int>(3, MessageId::WrongPassword));
    EXPECT_TRUE(written.empty());

    messages.clear();
    entries = {Entry{}};  // Cancel
    // Cancel ends the write at once, with no message.
    EXPECT_FALSE(view->write());
    EXPECT_TRUE(messages.empty());

    // One wrong try, then the right one: the write goes through after a single WrongPassword
    // message.
    entries = {std::vector<std::string>{"12"}, std::vector<std::string>{"1234"}};
    EXPECT_TRUE(view->write());
    EXPECT_EQ(messages, std::vector<int>{MessageId::WrongPassword});
    ASSERT_EQ(written.size(), 1u);
    // The record goes out with its fields padded: "1234" and "SECOND" to 8 bytes each, then
    // Message1 from byte 16.
    EXPECT_EQ(std::string(written[0].begin(), written[0].begin() + 16), "1234    SECOND  ");
    EXPECT_EQ(std::string(written[0].begin() + 16, written[0].begin() + 24), "Hello   ");
    EXPECT_EQ(record.text(EmbeddedText::Message1), "Hello");

    // Without a password nothing is asked.
    record.setText(EmbeddedText::Password, "");
    entries.clear();
    // With an empty password no dialog is run, and the queue is empty, so a dialog would have
    // cancelled anyway.
    EXPECT_TRUE(view->write());
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(EmbeddedViewTest, ChangePasswordNeedsTheOldOneAndTwoEqualNewOnes) {
    auto view = open();
    const struct {
        std::vector<std::string> typed;
        int message;  // 0: accepted
    } cases[] = {
        {{"9999", "abcd", "abcd"}, MessageId::WrongPassword},
        {{"1234", "abcd", "abce"}, MessageId::PasswordsDiffer},
        {{"1234", "abcd", "abcd"}, 0},
    };
    // The cases share one view and run in order. A wrong old password is reported before the new
    // ones are compared, and only the accepted case sends one block.
    for (const auto& c : cases) {
        messages.clear();
        written.clear();
        entries = {c.typed};
        EXPECT_EQ(view->changePassword(), c.message == 0);
        EXPECT_EQ(messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
        EXPECT_EQ(written.size(), c.message ? 0u : 1u);
    }
    // The third case stored "abcd" in the record.
    EXPECT_TRUE(record.acceptsPassword("abcd"));
    // The block sent is the record's second 8-byte field.
    EXPECT_EQ(std::string(written[0].begin(), written[0].end()), "SECOND  ");
}

}  // namespace
}  // namespace mq::pages
