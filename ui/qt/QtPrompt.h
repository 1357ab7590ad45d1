#pragma once
// Questions and messages as message boxes over the main window, titled with the program's
// title text.

#include <QPointer>
#include <QWidget>

#include "core/Prompt.h"

namespace mq::ui {

class QtPrompt : public UserPrompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void inform(int messageId, const std::string& text, PromptIcon icon) override;
    Answer ask(int messageId, const std::string& text, PromptIcon icon, bool withCancel) override;
    Answer askUnlessOptedOut(int messageId, const std::string& text, const std::string& optOut,
                             bool& optedOut) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace mq::ui
