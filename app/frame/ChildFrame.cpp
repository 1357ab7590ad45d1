/*
 * Builds one editor window around a FormPage that it owns: a bar of tool buttons and an
 * element-number field above the page's form in a scroll area. Bar clicks go to page_->navigate,
 * and the page reports back through setButtonState and setItemPosition, which update the buttons
 * and the number. Each bar control is named "c<id>" with its text id, so context help and
 * relabelBar can find it. The form widget is deleted in the destructor, before the page it
 * observes.
 */
#include "app/frame/ChildFrame.h"

#include "print/PrintJob.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/frame/StandardIcons.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {

using ui::qs;

CChildFrame::CChildFrame(int commandId, std::unique_ptr<ui::FormPage> page, QWidget* parent)
    : QWidget(parent), commandId_(commandId), page_(std::move(page)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* barRow = new QHBoxLayout;
    barRow->setSpacing(2);
    outer->addLayout(barRow);

    barRow->addWidget(addButton(kClose, QStyle::SP_DialogCloseButton, "Close"));
    barRow->addWidget(addButton(kPrint, QStyle::SP_FileDialogDetailedView, "Print"));
    barRow->addWidget(addButton(kHelp, QStyle::SP_MessageBoxQuestion, "Help"));
    barRow->addSpacing(12);
    number_ = new QLineEdit(this);
    // The name carries kNumber's id, so F1 on the field resolves to this control.
    number_->setObjectName("c1050");
    // 0 is taken too, so that Enter on it shows the element again.
    number_->setValidator(new QIntValidator(0, 999, number_));
    number_->setFixedWidth(48);
    barRow->addWidget(number_);
    barRow->addWidget(addButton(kFirst, QStyle::SP_MediaSkipBackward, "First"));
    barRow->addWidget(addButton(kPrevious, QStyle::SP_MediaSeekBackward, "Previous"));
    barRow->addWidget(addButton(kNext, QStyle::SP_MediaSeekForward, "Next"));
    barRow->addWidget(addButton(kLast, QStyle::SP_MediaSkipForward, "Last"));
    barRow->addWidget(addButton(kAdd, QStyle::SP_FileDialogNewFolder, "Add"));
    barRow->addWidget(addButton(kDelete, QStyle::SP_TrashIcon, "Delete"));
    barRow->addWidget(addButton(kSwitch, QStyle::SP_FileDialogListView, "Switch View"));
    barRow->addStretch();

    connect(bar_[kClose], &QToolButton::clicked, this, &CChildFrame::closeRequested);
    connect(bar_[kPrint], &QToolButton::clicked, this, &CChildFrame::printRequested);
    // Editors without a printed item (emergency, microphone, ...) have nothing to print.
    if (!print::itemOfView(commandId))
        bar_[kPrint]->hide();
    connect(bar_[kHelp], &QToolButton::clicked, this, [this] { showHelp(0); });
    connect(bar_[kSwitch], &QToolButton::clicked, this, [this] {
        page_->switchView();
        // The other view takes this one's place; this window goes once the click is done.
        QTimer::singleShot(0, this, [this] { emit closeRequested(); });
    });
    bar_[kSwitch]->setEnabled(page_->canSwitchView());
    const std::pair<int, NavCommand> commands[] = {
        {kFirst, NavCommand::First}, {kPrevious, NavCommand::Previous},
        {kNext, NavCommand::Next},   {kLast, NavCommand::Last},
        {kAdd, NavCommand::Add},     {kDelete, NavCommand::Delete}};
    // Each navigation button captures its own command and sends it through navigate, which also
    // handles the Delete question.
    for (auto [button, command] : commands)
        connect(bar_[button], &QToolButton::clicked, this,
                [this, command = command] { navigate(command); });
    // Typed text that does not parse is ignored. After any Enter, the field shows shownNumber_
    // again, which setItemPosition keeps at the element on show.
    connect(number_, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        int n = number_->text().toInt(&ok);
        if (ok) {
            if (beforeMove_)
                beforeMove_();
            page_->navigate(NavCommand::GoTo, n);
        }
        // A number without an element leaves the element shown: so does the field.
        number_->setText(QString::number(shownNumber_));
    });

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Parented to the scroll area, yet still deleted explicitly by the destructor.
    formWidget_ = new ui::FormWidget(page_->form(), scroll);
    scroll->setWidget(formWidget_);
    outer->addWidget(scroll, 1);
    connect(formWidget_, &ui::FormWidget::helpRequested, this, [this](int id) { showHelp(id); });
    relabelBar();
}

// page_ is a member and is destroyed after this body, while child widgets are only deleted later
// by the QWidget base destructor. Without the explicit delete, the form widget would outlive its
// page.
CChildFrame::~CChildFrame() {
    // A closing editor keeps what was typed into the control being edited.
    page_->commit();
    // The form widget observes the page's form: remove it before the page goes.
    delete formWidget_;
    formWidget_ = nullptr;
}

void CChildFrame::showHelp(int controlId) {
    // The editor's page, at the field (c<id>) or at the page or tab shown (p<id>).
    const int page = page_->helpTopic();
    // controlId 0 with page topic 12 gives the anchor "p12", controlId 7 gives "c7", and both 0
    // give no anchor. The fallback opens the page topic without an anchor.
    std::string anchor = controlId ? concat({"c", std::to_string(controlId)})
                         : page    ? concat({"p", std::to_string(page)})
                                   : std::string();
    if (!ui::HelpWindow::instance().showTopic(commandId_, anchor))
        ui::HelpWindow::instance().showTopic(page);
}

// The English tooltip stays until relabelBar finds a language text for this id.
QToolButton* CChildFrame::addButton(int id, int standardIcon, const char* fallback) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString("c%1").arg(id));
    b->setIcon(sharedStandardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    b->setToolTip(fallback);
    b->setAutoRaise(true);
    bar_[id] = b;
    return b;
}

// A button whose id has no text in the language keeps the tooltip it already has.
void CChildFrame::relabelBar() {
    for (auto& [id, b] : bar_) {
        auto text = language().text(id);
        if (!text.empty())
            b->setToolTip(qs(text));
    }
    if (auto t = language().text(kNumber); !t.empty())
        number_->setToolTip(qs(t));
}

QToolButton* CChildFrame::barButton(int id) const {
    auto it = bar_.find(id);
    return it == bar_.end() ? nullptr : it->second;
}

QString CChildFrame::numberText() const {
    return number_->text();
}

// For Delete, the question uses the element's caption, or the parent window's title when the
// caption is empty. A "no" stops before beforeMove_ is called. The number in the field goes to the
// page, or 0 when it does not parse.
void CChildFrame::navigate(NavCommand command) {
    if (command == NavCommand::Delete && askDelete_) {
        auto caption = qs(page_->currentCaption());
        if (!askDelete_(caption.isEmpty() ? parentWidget()->windowTitle() : caption))
            return;
    }
    if (beforeMove_)
        beforeMove_();
    bool ok = false;
    int n = number_->text().toInt(&ok);
    page_->navigate(command, ok ? n : 0);
}

void CChildFrame::setButtonState(ui::BarState state) {
    const int nav[] = {kFirst, kPrevious, kNext, kLast, kAdd, kDelete};
    // When hidden, Print also hides unless only navigation is named, and Help hides only with
    // AlsoPrintAndHelp.
    if (!state.shown) {
        navShown_ = false;
        for (int id : nav)
            bar_[id]->hide();
        number_->hide();
        if (state.hidden != ui::HiddenBar::Navigation)
            bar_[kPrint]->hide();
        if (state.hidden == ui::HiddenBar::AlsoPrintAndHelp)
            bar_[kHelp]->hide();
        return;
    }
    navShown_ = true;
    for (int id : nav)
        bar_[id]->show();
    number_->show();
    // The new state is merged with the one stored from before. First and Previous share one flag,
    // as do Next and Last.
    buttons_ = ui::applyButtonState(buttons_, state.buttons);
    bar_[kFirst]->setEnabled(buttons_.firstPrevious);
    bar_[kPrevious]->setEnabled(buttons_.firstPrevious);
    bar_[kNext]->setEnabled(buttons_.nextLast);
    bar_[kLast]->setEnabled(buttons_.nextLast);
    bar_[kAdd]->setEnabled(buttons_.add);
    bar_[kDelete]->setEnabled(buttons_.remove);
}

// The position argument is not used. Only the number is stored and shown.
void CChildFrame::setItemPosition(int number, int) {
    shownNumber_ = number;
    number_->setText(QString::number(number));
}

}  // namespace mq::app
