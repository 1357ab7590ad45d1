#pragma once
// The Read from Radio and Write to Radio dialog: a status line, a progress bar, OK and
// Cancel. OK finds and checks the radio on the interface thread and starts the transfer's
// worker thread; the worker's reports reach the dialog synchronously on the interface
// thread (the worker waits for each), and the final report ends the dialog. While the worker
// runs OK is disabled and the dialog stays modal, so nothing can be edited; Cancel stops the
// transfer between two blocks.

#include <QDialog>
#include <functional>
#include <memory>

#include "image/RadioImage.h"
#include "link/transfer/RadioTransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace mq::app {

class CProgressDialog : public QDialog, public TransferObserver {
    Q_OBJECT
public:
    enum class Mode { Read, Write };
    using ProtocolFactory = std::function<std::unique_ptr<RadioProtocol>()>;

    CProgressDialog(Mode mode, LinkHost& host, RadioImage& image, ProtocolFactory makeProtocol,
                    QWidget* parent = nullptr);
    ~CProgressDialog() override;

    // The OK button: search, identify, check, start.
    void start();
    // Worker thread.
    void transferEvent(TransferEvent event, std::uint32_t value) override;

    int progress() const;
    // Write: a backup of the radio first and a read-back afterwards, as the settings say
    // (or as a restore asks).
    void setWriteSafety(WriteSafety safety) { safety_ = safety; }
    // After a write: where the radio's memory before it was kept, and whether the radio was
    // changed although the write failed.
    const std::string& backupPath() const { return backupPath_; }
    bool partlyWritten() const { return partlyWritten_; }
    QPushButton* okButton() const { return ok_; }
    // Every percent the bar showed, in order (for checking that it moved).
    const std::vector<int>& history() const { return history_; }

signals:
    void finishedTransfer(bool succeeded);

protected:
    void reject() override;

private:
    void report(TransferEvent event, std::uint32_t value);
    void finishTransfer();
    // Runs a transfer's start; false when it did not start (the dialog then ends or waits).
    bool begin(std::unique_ptr<RadioTransfer> transfer);
    void showProgress(const std::string& label, std::uint32_t percent);

    Mode mode_;
    LinkHost& host_;
    RadioImage& image_;
    ProtocolFactory makeProtocol_;
    std::unique_ptr<RadioTransfer> transfer_;
    QLabel* status_;
    QProgressBar* bar_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::vector<int> history_;
    bool running_ = false;
    WriteSafety safety_;
    std::string backupPath_;
    bool partlyWritten_ = false;
};

}  // namespace mq::app
