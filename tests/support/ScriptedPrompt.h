#pragma once
// A UserPrompt that records what it was shown and answers from a queue (default Yes).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Prompt.h"

namespace mq::test {

class ScriptedPrompt : public UserPrompt {
public:
    struct Shown {
        int messageId;
        std::string text;
        bool question;
    };
    std::vector<Shown> shown;
    std::deque<Answer> answers;
    // Runs while a message is shown, as the events a modal message box lets through.
    std::function<void()> whileShown;

    void inform(int messageId, const std::string& text, PromptIcon) override {
        shown.push_back({messageId, text, false});
        if (auto during = whileShown)
            during();
    }
    Answer ask(int messageId, const std::string& text, PromptIcon, bool) override {
        shown.push_back({messageId, text, true});
        if (answers.empty())
            return Answer::Yes;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& s : shown)
            out.push_back(s.messageId);
        return out;
    }
};

}  // namespace mq::test
