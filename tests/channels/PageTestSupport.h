#pragma once
// Set-up shared by the channel editor tests: a program directory, a model, a book of
// channels and personalities, a scripted prompt and a recorder of change notifications.

#include <gtest/gtest.h>

#include <vector>

#include "channels/ChannelBook.h"
#include "channels/pages/PageSupport.h"
#include "core/ImageChange.h"
#include "core/InvalidEntryLog.h"
#include "tests/channels/ChannelTestSupport.h"
#include "tests/support/ScriptedPrompt.h"

namespace mq::test {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        useModel("MQ-370", "400-470");
        InvalidEntryLog::instance().setSuppression([](int) { return false; });
        InvalidEntryLog::instance().clear();
        subscription_ = ImageChangeHub::instance().subscribe(
            [this](const ImageChange& c) { changes.push_back(c); });
    }
    void TearDown() override {
        ImageChangeHub::instance().unsubscribe(subscription_);
        pages::ChannelCursor::instance().select(0, nullptr);
    }
    // Channels and one personality, links resolved.
    void makeChannels(size_t count, size_t personalities = 1) {
        for (size_t i = 0; i < personalities; ++i)
            book.personalities().create();
        for (size_t i = 0; i < count; ++i)
            book.channels().create();
        book.channels().forEach([](Channel& c) { c.afterLoad(); });
    }
    std::vector<ChangeKind> kinds() const {
        std::vector<ChangeKind> out;
        for (const auto& c : changes)
            out.push_back(c.kind);
        return out;
    }
    // The full service level (service-only tones offered).
    void useFullServiceLevel() { home.write("Settings.ini", "[User Mode]\nLevel=64028317\n"); }

    TempHome home;
    ChannelBook book;
    ScriptedPrompt prompt;
    std::vector<ImageChange> changes;

private:
    int subscription_ = 0;
};

}  // namespace mq::test
