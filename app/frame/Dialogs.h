#pragma once
// The dialogs of the main frame: any form page with OK and Cancel, the port dialog, About,
// and the codeplug file dialog with its preview panel.

#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <filesystem>
#include <memory>
#include <optional>

#include "codeplug/CodeplugFile.h"
#include "document/CKVNDoc.h"
#include "ui/form/FormPage.h"

namespace mq::ui {
class FormWidget;
}

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mq::app {

// A page in a dialog with OK, Cancel and Help (the page's topic, or the dialog's id).
class CFormDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the page's initialUpdate; the page must outlive the dialog.
    CFormDialog(ui::FormPage& page, int helpTopic, QWidget* parent);
    ~CFormDialog() override;

private:
    ui::FormWidget* form_;
};

// Shows a page in a modal CFormDialog. True on OK.
bool runFormDialog(ui::FormPage& page, QWidget* parent);
// The port page of the Communication Port dialog, on the settings' port map; ports that
// cannot be opened are disabled.
std::unique_ptr<ui::FormPage> makePortPage(int rememberedPort);
// The Communication Port dialog: the chosen port, or -1 when cancelled.
int runPortDialog(QWidget* parent, int rememberedPort);
void runAboutDialog(QWidget* parent);
QDialog* makeAboutDialog(QWidget* parent);

// The file dialog with a preview panel of the codeplug header: model, range, firmware and
// note. Opening: the panel follows the selected file and the note is read-only. Saving: the
// panel shows the header to be written and the note is typed by the user.
class CDlgFile : public QFileDialog {
    Q_OBJECT
public:
    enum class Mode { Open, Save };
    CDlgFile(Mode mode, QWidget* parent);

    void showHeader(const CodeplugHeader& header);
    void showFile(const QString& path);
    void clearPanel();
    QString note() const;
    QString field(int labelId) const;

    static std::optional<std::filesystem::path> chooseOpen(QWidget* parent);
    static std::optional<SaveChoice> chooseSave(QWidget* parent,
                                                const std::filesystem::path& proposed,
                                                const CodeplugHeader& header);

private:
    Mode mode_;
    std::unique_ptr<QFileIconProvider> icons_;
    QLineEdit* model_;
    QLineEdit* range_;
    QLineEdit* firmware_;
    QPlainTextEdit* note_;
};

// "Codeplug Files (*.dat)|*.dat|All Files (*.*)|*.*||" as Qt name filters.
QStringList codeplugNameFilters(const std::string& filterText);

}  // namespace mq::app
