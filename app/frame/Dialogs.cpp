/*
 * Builds the program's dialogs. CFormDialog wraps any FormPage in a dialog with OK, Cancel and an
 * optional Help button. makePortPage builds the port page with callbacks that map, probe and
 * diagnose ports through a PortMap read from the settings. makeAboutDialog builds the About box.
 * CDlgFile is the widget-based file dialog: it names codeplug files by their header magic, shows
 * dates in the default locale, and adds a panel with a file's model, range, firmware and note.
 */
#include "app/frame/Dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/pages/DialogPages.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/PortDiagnostics.h"
#include "link/PortMap.h"
#include "link/SerialPort.h"
#include "link/transfer/RadioTransfer.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/HelpWindow.h"

namespace mq::app {

using ui::qs;
using ui::us;

namespace {

// The English fallback is used when the language has no text for the id.
QString buttonText(int id, const char* fallback) {
    auto t = language().text(id);
    return t.empty() ? QString(fallback) : qs(t);
}

QDialogButtonBox* okCancel(QDialog* dialog, int helpTopic) {
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(buttonText(TextId::ButtonOk, "OK"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    box->addButton(buttonText(TextId::ButtonCancel, "Cancel"), QDialogButtonBox::RejectRole);
    // A help topic of 0 means no Help button. A Help-role button does not accept or reject, so the
    // dialog stays open.
    if (helpTopic) {
        auto* help =
            box->addButton(buttonText(TextId::ButtonHelp, "Help"), QDialogButtonBox::HelpRole);
        QObject::connect(help, &QPushButton::clicked, dialog,
                         [helpTopic] { ui::HelpWindow::instance().showTopic(helpTopic); });
    }
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

}  // namespace

CFormDialog::CFormDialog(ui::FormPage& page, int helpTopic, QWidget* parent) : QDialog(parent) {
    // The page is brought up to date before the form widget is built from its form.
    page.initialUpdate();
    setObjectName(qs(page.className()));
    // Removes the mnemonic marks, so "&Port" becomes "Port".
    setWindowTitle(qs(page.form().title()).remove('&'));
    auto* layout = new QVBoxLayout(this);
    form_ = new ui::FormWidget(page.form(), this);
    setProperty("helpTopic", helpTopic);  // F1 opens the dialog's page (see the context help)
    QObject::connect(form_, &ui::FormWidget::helpRequested, this, [helpTopic](int id) {
        // Opens the dialog's topic at the field's anchor "c<id>", and opens topic 0 when that
        // fails.
        if (!ui::HelpWindow::instance().showTopic(helpTopic, concat({"c", std::to_string(id)})))
            ui::HelpWindow::instance().showTopic(0);
    });
    // Enter in a dialog presses OK (in an editor it moves to the next field).
    form_->setEnterMovesFocus(false);
    layout->addWidget(form_);
    layout->addWidget(okCancel(this, helpTopic));
}

CFormDialog::~CFormDialog() {
    delete form_;  // stops observing the page's form before the page may go
}

bool runFormDialog(ui::FormPage& page, QWidget* parent) {
    CFormDialog dialog(page, page.helpTopic(), parent);
    // Returns true only on OK. The page keeps whatever was entered either way.
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<ui::FormPage> makePortPage(int rememberedPort) {
    // The port map is copied into each callback, so the page does not depend on this local.
    auto ports = PortMap::fromSettings(settings().settingsPath());
    auto page = std::make_unique<PortPage>(
        rememberedPort, [ports](int n) { return ports.devicePath(n); },
        [ports](int n) {
            auto path = ports.devicePath(n);
            // A port number with no device path counts as unusable without any attempt to open it.
            if (path.empty())
                return false;
            SerialPort probe;
            // Only a return value of 1 from open counts as success. The port is closed again
            // straight away.
            bool ok = probe.open(path) == 1;
            probe.close();
            return ok;
        });
    page->setReasons([ports](int n) {
        auto path = ports.devicePath(n);
        auto status = diagnosePort(n, path);
        // A port that could not be opened although nothing is wrong with it says nothing.
        return status.problem == PortProblem::None ? std::string() : portReason(status);
    });
    // The search starts from the com port remembered in the identity.
    page->setFindRadio([ports] { return findRadioPort(ports, identity().comPort); });
    return page;
}

int runPortDialog(QWidget* parent, int rememberedPort) {
    auto page = makePortPage(rememberedPort);
    CFormDialog dialog(*page, page->helpTopic(), parent);
    // Returns -1 on Cancel. The cast relies on makePortPage always making a PortPage.
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return static_cast<PortPage&>(*page).chosenPort();
}

// Returns a dialog without running it. The caller deletes it, as runAboutDialog and the screenshot
// code do with unique_ptr.
QDialog* makeAboutDialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("CAboutDlg");
    dialog->setWindowTitle(buttonText(TextId::AboutTitle, "About"));
    auto* layout = new QGridLayout(dialog);
    auto* icon = new QLabel(dialog);
    icon->setPixmap(dialog->style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    // The application title, then two spaces, then the MQ_VERSION text.
    auto* name = new QLabel(qs(language().text(TextId::AppTitle)) + "  " + MQ_VERSION, dialog);
    QFont f = name->font();
    f.setBold(true);
    name->setFont(f);
    layout->addWidget(name, 0, 1);
    auto* text = new QLabel(qs(language().text(TextId::AboutText)), dialog);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    layout->addWidget(text, 1, 1);
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(buttonText(TextId::ButtonOk, "OK"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(box, 2, 0, 1, 2);
    return dialog;
}

void runAboutDialog(QWidget* parent) {
    std::unique_ptr<QDialog> dialog(makeAboutDialog(parent));
    dialog->exec();
}

// ---------------------------------------------------------------- file dialog

QStringList codeplugNameFilters(const std::string& filterText) {
    // The filter text alternates names and patterns separated by '|'. For example, "Codeplug
    // Files|*.dat;*.bak" gives "Codeplug Files (*.dat *.bak)". An empty name ends the list, a
    // trailing name without a pattern is dropped, and an empty result becomes "*.dat".
    QStringList out;
    auto parts = qs(filterText).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString name = parts[i];
        if (!name.contains('('))
            name += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out << name;
    }
    if (out.isEmpty())
        out << "*.dat";
    return out;
}

namespace {

// The file list's type column names codeplug files by the filter's own name ("Codeplug
// Files"), where the system's type database would only say "unknown".
class CodeplugIconProvider : public QFileIconProvider {
public:
    // Asked from the file list's own thread: everything it needs is copied here.
    explicit CodeplugIconProvider(QString codeplugType)
        : type_(std::move(codeplugType)),
          suffix_(qs(language().message(MessageId::FileDefaultExtension))) {}
    // A file is named with the codeplug type only when it is regular, its suffix matches the
    // default extension in any case, and its first three bytes are "KVN". Any other file gets the
    // toolkit's name.
    QString type(const QFileInfo& info) const override {
        // Regular files only: a FIFO would block the read.
        if (info.isFile() && info.suffix().compare(suffix_, Qt::CaseInsensitive) == 0 &&
            startsLikeACodeplug(info.filePath()))
            return type_;
        return QFileIconProvider::type(info);
    }

private:
    // The model catalogue shares the extension: only files with the codeplug magic count.
    static bool startsLikeACodeplug(const QString& path) {
        QFile file(path);
        // A file that cannot be opened, or that is shorter than three bytes, does not count.
        return file.open(QIODevice::ReadOnly) && file.read(3) == "KVN";
    }

    QString type_;
    QString suffix_;
};

// The file list's dates in the program's language: the toolkit writes them in the system's.
class LocalDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        constexpr int kDateColumn = 3;
        // Only the display text of the date column is replaced, using the default QLocale's short
        // format. All other data passes through unchanged.
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)),
                                          QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

CDlgFile::CDlgFile(Mode mode, QWidget* parent) : QFileDialog(parent), mode_(mode) {
    setObjectName("CDlgFile");
    // The widget-based dialog is needed for its grid layout, its "treeView" list and the icon
    // provider to be reachable.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(mode == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setNameFilters(codeplugNameFilters(language().message(MessageId::FileFilter)));
    setDefaultSuffix(qs(language().message(MessageId::FileDefaultExtension)));
    QString type = nameFilters().value(0);
    // "Codeplug Files (*.dat)" becomes "Codeplug Files". A filter without " (" gives an empty
    // type, because indexOf returns -1 and left(-1) in Qt 6 yields nothing.
    type = type.left(type.indexOf(" (")).trimmed();
    // The provider lives in icons_ for as long as the dialog, because the dialog only uses it and
    // does not take ownership.
    icons_ = std::make_unique<CodeplugIconProvider>(type);
    setIconProvider(icons_.get());
    setProxyModel(new LocalDates(this));
    // The type column wide enough for that name.
    if (auto* list = findChild<QTreeView*>("treeView"))
        list->header()->resizeSection(2, list->fontMetrics().horizontalAdvance(type) + 24);

    // The panel below the standard controls: four labels, three fields in one column, the
    // note across the panel's width and an icon at the right.
    auto* panel = new QWidget(this);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 6, 0, 0);
    auto label = [&](int id, const char* fallback, int row) {
        auto* l = new QLabel(buttonText(id, fallback), panel);
        g->addWidget(l, row, 0);
    };
    auto field = [&](int row) {
        auto* e = new QLineEdit(panel);
        e->setReadOnly(true);
        g->addWidget(e, row, 1);
        return e;
    };
    label(TextId::FileModelLabel, "Model Name", 0);
    model_ = field(0);
    label(TextId::FileRangeLabel, "Frequency Range", 1);
    range_ = field(1);
    label(TextId::FileFirmwareLabel, "Firmware Version", 2);
    firmware_ = field(2);
    label(TextId::FileNoteLabel, "Note", 3);
    note_ = new QPlainTextEdit(panel);
    // The note can be edited only when saving. When opening, it shows the note read from the file.
    note_->setReadOnly(mode == Mode::Open);
    note_->setFixedHeight(64);
    g->addWidget(note_, 4, 0, 1, 3);
    auto* icon = new QLabel(panel);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(40, 40));
    g->addWidget(icon, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);
    g->setColumnStretch(1, 1);
    // The panel becomes a new row across all columns under the standard controls. Without a grid
    // layout it is not added.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());

    // Only the Open dialog follows the selection. When saving, the panel keeps the header passed
    // to chooseSave.
    if (mode == Mode::Open)
        connect(this, &QFileDialog::currentChanged, this, &CDlgFile::showFile);
    resize(760, 560);
}

void CDlgFile::clearPanel() {
    model_->clear();
    range_->clear();
    firmware_->clear();
    note_->clear();
}

void CDlgFile::showHeader(const CodeplugHeader& header) {
    // Removes trailing spaces and NULs, so "ABC  \0\0" becomes "ABC".
    auto trimRight = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
            s.pop_back();
        return s;
    };
    // The model name is cut to 16 characters and the firmware to 7 before trimming. The range
    // reads like "136 - 174 MHz".
    model_->setText(qs(trimRight(header.modelName().substr(0, 16))));
    range_->setText(QString("%1 - %2 MHz").arg(header.lowerLimit()).arg(header.upperLimit()));
    firmware_->setText(qs(trimRight(header.firmware().substr(0, 7))));
}

void CDlgFile::showFile(const QString& path) {
    // Cleared first, so a folder, an empty path or a file without a readable header leaves the
    // panel empty.
    clearPanel();
    std::filesystem::path p = us(path);
    std::error_code ec;
    if (path.isEmpty() || !std::filesystem::is_regular_file(p, ec))
        return;
    auto header = readHeader(p);
    if (!header)
        return;
    showHeader(*header);
    // A file without a note shows an empty note.
    note_->setPlainText(qs(readNote(p).value_or(std::string{})));
}

QString CDlgFile::note() const {
    return note_->toPlainText();
}

// Looks up a field by its label's text id. Any other id gives an empty string.
QString CDlgFile::field(int labelId) const {
    switch (labelId) {
        case TextId::FileModelLabel:
            return model_->text();
        case TextId::FileRangeLabel:
            return range_->text();
        case TextId::FileFirmwareLabel:
            return firmware_->text();
        case TextId::FileNoteLabel:
            return note_->toPlainText();
        default:
            return {};
    }
}

std::optional<std::filesystem::path> CDlgFile::chooseOpen(QWidget* parent) {
    CDlgFile dialog(Mode::Open, parent);
    // Returns nullopt on Cancel or when nothing is selected. Otherwise it returns the first
    // selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(us(dialog.selectedFiles().front()));
}

std::optional<SaveChoice> CDlgFile::chooseSave(QWidget* parent,
                                               const std::filesystem::path& proposed,
                                               const CodeplugHeader& header) {
    CDlgFile dialog(Mode::Save, parent);
    // Asks before overwriting an existing file. An empty proposed path leaves the name field as
    // the dialog starts it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!proposed.empty())
        dialog.selectFile(qs(proposed.string()));
    dialog.showHeader(header);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Returns both the chosen path and the note typed into the panel.
    return SaveChoice{us(dialog.selectedFiles().front()), us(dialog.note())};
}

}  // namespace mq::app
