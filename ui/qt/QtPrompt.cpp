/*
 * Shows the prompt interface's messages and questions as modal message boxes over the parent
 * widget, titled with the program's title text, and turns the button pressed into an Answer. The
 * message id is ignored in every call.
 */
#include "ui/qt/QtPrompt.h"

#include <QCheckBox>
#include <QMessageBox>

#include "core/Settings.h"
#include "core/TextIds.h"
#include "ui/qt/FormWidget.h"

namespace mq::ui {

namespace {
QMessageBox::Icon toIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::Error:
            return QMessageBox::Critical;
    }
    // Reached only for a value outside the four cases, which then shows no icon.
    return QMessageBox::NoIcon;
}
}  // namespace

void QtPrompt::inform(int, const std::string& text, PromptIcon icon) {
    QMessageBox box(toIcon(icon), qs(language().text(TextId::AppTitle)), qs(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

Answer QtPrompt::ask(int, const std::string& text, PromptIcon icon, bool withCancel) {
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(toIcon(icon), qs(language().text(TextId::AppTitle)), qs(text), buttons,
                    parent_);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Covers Cancel and a box closed without a button, so a box with no Cancel button answers
        // No.
        default:
            return withCancel ? Answer::Cancel : Answer::No;
    }
}

Answer QtPrompt::askUnlessOptedOut(int, const std::string& text, const std::string& optOut,
                                   bool& optedOut) {
    QMessageBox box(QMessageBox::Question, qs(language().text(TextId::AppTitle)), qs(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // The box owns the check box and deletes it with itself, so it is read before the box goes out
    // of scope.
    auto* check = new QCheckBox(qs(optOut), &box);
    box.setCheckBox(check);
    const bool yes = box.exec() == QMessageBox::Yes;
    optedOut = yes && check->isChecked();  // "No" with the box ticked asks again next time
    return yes ? Answer::Yes : Answer::No;
}

}  // namespace mq::ui
