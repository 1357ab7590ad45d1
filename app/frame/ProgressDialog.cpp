/*
 * Runs a read from or a write to the radio in a modal dialog. OK builds a protocol and a transfer
 * and starts it, and the transfer's worker reports progress and its end through transferEvent,
 * which is carried over to the dialog's thread. A safe write first runs a backup transfer and,
 * when that succeeds, a write on the same protocol. running_ and transfer_ together say whether a
 * transfer is under way. Cancel asks the worker to stop instead of closing, and the dialog closes
 * only after the final report: accept on success, reject otherwise.
 */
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
    // The object name and the title follow the mode, read or write.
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
    // An empty text in the language file falls back to the English caption.
    auto text = [](int id, const char* fallback) {
        auto t = language().text(id);
        return t.empty() ? QString(fallback) : qs(t);
    };
    ok_ = box->addButton(text(TextId::ButtonOk, "OK"), QDialogButtonBox::AcceptRole);
    cancel_ = box->addButton(text(TextId::ButtonCancel, "Cancel"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    l->addWidget(box);
    // OK starts the transfer instead of closing the dialog; Cancel goes through reject, which
    // stops a running transfer first.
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
        // Disabled so the cancel request is sent only once; the dialog stays open until the worker
        // reports its end.
        cancel_->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void CProgressDialog::start() {
    // A second OK while a transfer runs does nothing.
    if (running_)
        return;
    std::unique_ptr<RadioProtocol> protocol;
    if (makeProtocol_) {
        protocol = makeProtocol_();
    } else {
        // Without a factory, the default protocol uses the port map read from the settings file.
        protocol = std::make_unique<RadioProtocol>();
        protocol->setPortMap(PortMap::fromSettings(settings().settingsPath()));
    }
    // A write keeps the radio's memory first when the settings ask for it.
    const auto direction = mode_ == Mode::Read ? RadioTransfer::Direction::Read
                           : safety_.backup    ? RadioTransfer::Direction::Backup
                                               : RadioTransfer::Direction::Write;
    auto transfer = std::make_unique<RadioTransfer>(direction, host_, image_, std::move(protocol));
    ok_->setEnabled(false);
    running_ = true;
    begin(std::move(transfer));
}

bool CProgressDialog::begin(std::unique_ptr<RadioTransfer> transfer) {
    transfer_ = std::move(transfer);
    // Verify and keep-date apply only to a plain write. A backup transfer does not get them; the
    // write chained after a backup comes through here and gets them then.
    if (transfer_->direction() == RadioTransfer::Direction::Write) {
        transfer_->setVerify(safety_.verify);
        transfer_->setKeepImageDate(safety_.keepImageDate);
    }
    cancel_->setEnabled(false);  // until the worker runs: finding the radio is not stopped
    // NoRadio keeps the dialog open so OK can be pressed again; Refused closes it; only Started
    // leaves running_ set with Cancel enabled.
    switch (transfer_->start(*this)) {
        case TransferStart::NoRadio:
            // The message was shown; the user may connect the radio and try again.
            running_ = false;
            transfer_.reset();
            ok_->setEnabled(true);
            cancel_->setEnabled(true);
            return false;
        case TransferStart::Refused:
            running_ = false;
            transfer_.reset();
            QDialog::reject();
            return false;
        case TransferStart::Started:
            cancel_->setEnabled(true);
            return true;
    }
    // Reached only for a start result not listed above.
    return false;
}

void CProgressDialog::showProgress(const std::string& label, std::uint32_t percent) {
    // The percent is filled into the label and a percent sign is appended; 42 sets the bar to 42
    // and appends 42 to history_.
    status_->setText(qs(formatText(label, {std::to_string(percent)}) + "%"));
    bar_->setValue(static_cast<int>(percent));
    history_.push_back(static_cast<int>(percent));
}

void CProgressDialog::transferEvent(TransferEvent event, std::uint32_t value) {
    // On the dialog's own thread the report runs directly, since a blocking queued call to the
    // same thread would deadlock.
    if (QThread::currentThread() == thread()) {
        report(event, value);
        return;
    }
    // From the worker, the call waits until the dialog's thread has run the report, so the worker
    // cannot run ahead of the display.
    QMetaObject::invokeMethod(
        this, [this, event, value] { report(event, value); }, Qt::BlockingQueuedConnection);
}

void CProgressDialog::report(TransferEvent event, std::uint32_t value) {
    switch (event) {
        case TransferEvent::ReadProgress:
        case TransferEvent::WriteProgress:
            showProgress(
                language().text(event == TransferEvent::ReadProgress ? TextId::ReadProgress
                                                                     : TextId::WriteProgress),
                value);
            break;
        case TransferEvent::BackupProgress:  // the phases of a safe write
        case TransferEvent::VerifyProgress:
            // These phases take their message text from the message id equal to the event's
            // numeric value.
            showProgress(language().message(static_cast<int>(event)), value);
            break;
        default:
            // The worker ends once this call returns; finish after that, outside the report.
            QTimer::singleShot(0, this, &CProgressDialog::finishTransfer);
            break;
    }
}

void CProgressDialog::finishTransfer() {
    // Guards against a second finish after the transfer was already dropped.
    if (!transfer_)
        return;
    bool ok = transfer_->finish();  // shows the final message, adopts or undoes
    if (transfer_->direction() == RadioTransfer::Direction::Backup) {
        // The backup path is kept whether or not the backup succeeded.
        backupPath_ = transfer_->backupPath();
        if (ok) {
            // The radio's memory is kept: now the write itself, on the same port.
            auto protocol = transfer_->releaseProtocol();
            begin(std::make_unique<RadioTransfer>(RadioTransfer::Direction::Write, host_, image_,
                                                  std::move(protocol)));
            return;
        }
    }
    if (transfer_->direction() == RadioTransfer::Direction::Write && !ok)
        partlyWritten_ = transfer_->framesWritten() > 0 || transfer_->verifyFailed();
    transfer_.reset();
    running_ = false;
    // Emitted before accept or reject, while the dialog is still shown.
    emit finishedTransfer(ok);
    if (ok)
        accept();
    else
        QDialog::reject();
}

}  // namespace mq::app
