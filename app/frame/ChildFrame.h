#pragma once
// An editor window: a bar (close, print, help, the element number and the navigation
// buttons first, previous, next, last, add, delete and the view switch) above the editor
// page's form.

#include <QWidget>
#include <functional>
#include <memory>

#include "ui/form/FormPage.h"
#include "ui/form/Navigation.h"

class QLineEdit;
class QToolButton;

namespace mq::ui {
class FormWidget;
}

namespace mq::app {

class CChildFrame : public QWidget {
    Q_OBJECT
public:
    // Bar controls.
    static constexpr int kNumber = 1050, kPrint = 1051, kHelp = 1052, kClose = 1053, kSwitch = 1060,
                         kFirst = 1061, kPrevious = 1062, kNext = 1063, kLast = 1064, kAdd = 1065,
                         kDelete = 1066;

    CChildFrame(int commandId, std::unique_ptr<ui::FormPage> page, QWidget* parent = nullptr);
    ~CChildFrame() override;

    int commandId() const { return commandId_; }
    ui::FormPage& page() { return *page_; }
    ui::FormWidget& formWidget() { return *formWidget_; }

    // The button-state message: hides the navigation buttons and the number field (and
    // what else the state names), or shows them and applies the button state.
    void setButtonState(ui::BarState state);
    // The item-position message: the element number shown in the bar.
    void setItemPosition(int number, int position);
    ui::NavButtons buttons() const { return buttons_; }
    bool navigationShown() const { return navShown_; }
    QToolButton* barButton(int id) const;
    QString numberText() const;
    void relabelBar();
    // Asked before Delete with the caption of the element it would remove; false keeps it.
    void setDeleteQuestion(std::function<bool(const QString& caption)> ask) {
        askDelete_ = std::move(ask);
    }
    // Told before the bar moves the editor to another element.
    void setBeforeMove(std::function<void()> beforeMove) { beforeMove_ = std::move(beforeMove); }
    // Help on the editor: its help page at a field's anchor (controlId), else at its page's.
    void showHelp(int controlId);

signals:
    void closeRequested();
    void printRequested();

private:
    QToolButton* addButton(int id, int standardIcon, const char* fallback);
    void navigate(NavCommand command);

    int commandId_;
    std::unique_ptr<ui::FormPage> page_;
    ui::FormWidget* formWidget_ = nullptr;
    QLineEdit* number_ = nullptr;
    std::map<int, QToolButton*> bar_;
    ui::NavButtons buttons_;
    bool navShown_ = true;
    int shownNumber_ = 0;  // the element the page shows
    std::function<bool(const QString&)> askDelete_;
    std::function<void()> beforeMove_;
};

}  // namespace mq::app
