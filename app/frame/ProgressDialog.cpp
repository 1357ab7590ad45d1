#include "app/frame/ProgressDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/PortMap.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

CProgressDialog::CProgressDialog(Mode mode, LinkHost& host, RadioImage& image,
                                 ProtocolFactory makeProtocol, QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      host_(host),
      image_(image),
      makeProtocol_(std::move(makeProtocol)) {
    setObjectName(mode == Mode::Read ? "CDlgRead" : "CDlgWrite");
    setWindowTitle(qs(language().text(mode == Mode::Read ? TextId::ReadFromRadioTitle
                                                         : TextId::WriteToRadioTitle)));
    auto* l = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setMinimumWidth(320);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    // Before the start the line shows where the transfer begins.
    status_->setText(qs(formatText(language().text(mode == Mode::Read ? TextId::ReadProgress
                                                                      : TextId::WriteProgress),
                                   {"0"}) +
                        "%"));
    l->addWidget(status_);
    l->addWidget(bar_);
    auto* box = new QDialogButtonBox(this);
    auto text = [](int id, const char* fallback) {
        auto t = language().text(id);
        return t.empty() ? QString(fallback) : qs(t);
    };
    ok_ = box->addButton(text(TextId::ButtonOk, "OK"), QDialogButtonBox::AcceptRole);
    cancel_ = box->addButton(text(TextId::ButtonCancel, "Cancel"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    l->addWidget(box);
    connect(ok_, &QPushButton::clicked, this, &CProgressDialog::start);
    connect(cancel_, &QPushButton::clicked, this, &CProgressDialog::reject);
}

CProgressDialog::~CProgressDialog() {
    // A transfer always ends with a final report; never leave its worker behind.
    if (transfer_)
        transfer_->wait();
}

int CProgressDialog::progress() const {
    return bar_->value();
}

void CProgressDialog::reject() {
    if (running_) {
        // The worker stops before its next block; its last report ends the dialog.
        if (transfer_)
            transfer_->cancel();
        cancel_->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void CProgressDialog::start() {
    if (running_)
        return;
    std::unique_ptr<RadioProtocol> protocol;
    if (makeProtocol_) {
        protocol = makeProtocol_();
    } else {
        protocol = std::make_unique<RadioProtocol>();
        protocol->setPortMap(PortMap::fromSettings(settings().settingsPath()));
    }
    transfer_ = std::make_unique<RadioTransfer>(
        mode_ == Mode::Read ? RadioTransfer::Direction::Read : RadioTransfer::Direction::Write,
        host_, image_, std::move(protocol));
    ok_->setEnabled(false);
    cancel_->setEnabled(false);  // until the worker runs: finding the radio is not stopped
    running_ = true;
    switch (transfer_->start(*this)) {
        case TransferStart::NoRadio:
            // The message was shown; the user may connect the radio and try again.
            running_ = false;
            transfer_.reset();
            ok_->setEnabled(true);
            cancel_->setEnabled(true);
            return;
        case TransferStart::Refused:
            running_ = false;
            transfer_.reset();
            QDialog::reject();
            return;
        case TransferStart::Started:
            cancel_->setEnabled(true);
            return;
    }
}

void CProgressDialog::transferEvent(TransferEvent event, std::uint32_t value) {
    if (QThread::currentThread() == thread()) {
        report(event, value);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, event, value] { report(event, value); }, Qt::BlockingQueuedConnection);
}

void CProgressDialog::report(TransferEvent event, std::uint32_t value) {
    switch (event) {
        case TransferEvent::ReadProgress:
        case TransferEvent::WriteProgress: {
            int id =
                event == TransferEvent::ReadProgress ? TextId::ReadProgress : TextId::WriteProgress;
            auto percent = std::to_string(value);
            status_->setText(qs(formatText(language().text(id), {percent}) + "%"));
            bar_->setValue(static_cast<int>(value));
            history_.push_back(static_cast<int>(value));
            break;
        }
        default:
            // The worker ends once this call returns; finish after that, outside the report.
            QTimer::singleShot(0, this, &CProgressDialog::finishTransfer);
            break;
    }
}

void CProgressDialog::finishTransfer() {
    if (!transfer_)
        return;
    bool ok = transfer_->finish();  // shows the final message, adopts or undoes
    transfer_.reset();
    running_ = false;
    emit finishedTransfer(ok);
    if (ok)
        accept();
    else
        QDialog::reject();
}

}  // namespace mq::app
