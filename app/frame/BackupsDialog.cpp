/*
 * Shows the list of kept backups in a modal dialog. Each row stores its file's full path as item
 * data, and the selected path is opened as the document once the replacement is confirmed. The
 * folder label can be selected, so its path can be copied.
 */
#include "app/frame/BackupsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/frame/MainFrame.h"
#include "codeplug/Backups.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "document/CKVNDoc.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

namespace {

QString message(int id) {
    return qs(language().message(id));
}

}  // namespace

void showBackups(CMainFrame& frame) {
    QDialog dialog(&frame);
    dialog.setObjectName("BackupsDialog");
    dialog.setWindowTitle(message(MessageId::BackupsTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* folder = new QLabel(qs(backupFolder().string()), &dialog);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folder);

    auto* list = new QTreeWidget(&dialog);
    list->setRootIsDecorated(false);
    // The column headings come from one message, split at ';' into the five columns.
    list->setHeaderLabels(message(MessageId::BackupsColumns).split(';'));
    const auto backups = listBackups();
    for (const auto& b : backups) {
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, qs(b.model));
        row->setText(1, qs(b.serial));
        row->setText(2, qs(b.date));
        row->setText(3, message(b.kind == BackupKind::BeforeWrite ? MessageId::BackupKindBeforeWrite
                                                                  : MessageId::BackupKindRead));
        row->setText(4, qs(b.path.filename().string()));
        // Column 4 shows only the file name. The full path needed for opening is kept as user data
        // in column 0.
        row->setData(0, Qt::UserRole, qs(b.path.string()));
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setMinimumSize(720, 300);
    layout->addWidget(list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, &dialog);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setEnabled(false);
    // Open is enabled only while a row is current. The first row is made current whenever the list
    // is not empty.
    QObject::connect(list, &QTreeWidget::currentItemChanged, open,
                     [open](QTreeWidgetItem* item) { open->setEnabled(item != nullptr); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click accepts the dialog, just as Open does.
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (!backups.empty())
        list->setCurrentItem(list->topLevelItem(0));

    // Close, Escape, or an accept with no current row opens nothing.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return;
    const std::string path = list->currentItem()->data(0, Qt::UserRole).toString().toStdString();
    // The document is replaced only if confirmReplace allows it. It is given the frame's save
    // chooser.
    if (frame.document().confirmReplace(frame.saveChooser()))
        frame.document().open(path);
}

}  // namespace mq::app
