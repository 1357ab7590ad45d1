#pragma once
// How lower layers put a question or a message in front of the user without knowing who
// answers: the desktop application shows a message box, the command-line tool prints to
// standard error and answers from its options, tests script the answers.

#include <string>

namespace mq {

enum class Answer { Yes, No, Cancel };
enum class PromptIcon { Information, Warning, Question, Error };

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // A message box with an OK button; messageId is 0 for texts that are not messages.
    virtual void inform(int messageId, const std::string& text, PromptIcon icon) = 0;
    // Yes/No (or Yes/No/Cancel) question.
    virtual Answer ask(int messageId, const std::string& text, PromptIcon icon,
                       bool withCancel) = 0;
    // A Yes/No question with a box the user may tick (labelled `optOut`) so that it is not
    // asked again; `optedOut` tells whether it was ticked. Without such a box: ask().
    virtual Answer askUnlessOptedOut(int messageId, const std::string& text,
                                     const std::string& optOut, bool& optedOut) {
        (void)optOut;
        optedOut = false;
        return ask(messageId, text, PromptIcon::Question, false);
    }
};

}  // namespace mq
