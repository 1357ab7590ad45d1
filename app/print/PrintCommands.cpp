/*
 * Runs the main frame's printing commands against one printer object that lasts for the whole run,
 * so a choice made in Print Setup carries into later printing, preview and PDF export. The
 * commands that print first commit the editors' pending edits. They then build a report from the
 * radio image through the print item builders, add a header with the document path and a footer
 * date, and paint it through PagePainter. The Print Tree dialog writes its choice into the image's
 * print selection, which print and export read and preview reuses as it was left.
 */
#include "app/print/PrintCommands.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTreeWidget>
#include <cstdio>

#include "app/frame/EditorTree.h"
#include "app/frame/MainFrame.h"
#include "app/pages/FrameTables.h"
#include "app/print/PrintTreeDialog.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "print/ItemBuilders.h"
#include "print/PrintJob.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

QPrinter& sharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// Walks depth-first, each node before its children, so the order and levels of the list rebuild
// the tree. The top-level items themselves are left out and their children get level 0; the flag
// is set for nodes with a non-zero number.
std::vector<print::TreeItem> treeItemsOf(const CMainFrame& frame) {
    std::vector<print::TreeItem> items;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int level) {
        for (int i = 0; i < node->childCount(); ++i) {
            QTreeWidgetItem* child = node->child(i);
            items.push_back({EditorTree::nodeId(child), level, child->text(0).toStdString(),
                             EditorTree::nodeNumber(child) != 0});
            walk(child, level + 1);
        }
    };
    // The root carries the model name; its children are the first level.
    QTreeWidget* tree = frame.tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return items;
}

namespace {

// A menu command's text as a window title: without its accelerator ("&P", "(&P)") and dots.
QString windowTitleOf(int commandId) {
    // For example, "Export to P&DF..." becomes "Export to PDF", and a caption holding "(&P)" loses
    // that group whole.
    QString t = qs(language().text(commandId));
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    t.remove('&');
    if (t.endsWith(QStringLiteral("...")))
        t.chop(3);
    return t.trimmed();
}

PrintedReport withHeader(const CMainFrame& frame, print::Report report, int margin,
                         std::string title) {
    // document() is reached through a cast because the frame arrives as const.
    auto& doc = const_cast<CMainFrame&>(frame).document();
    return {report.rows(),
            {print::headerPath(doc.path().string()), std::move(title)},
            margin,
            print::footerDate()};
}

void paintInto(QPrinter& printer, const PrintedReport& report) {
    printReport(printer, report);
}

}  // namespace

PrintedReport reportOfSelection(const CMainFrame& frame, const PrintSelection& selection) {
    print::Report report;
    print::buildReport(selection, RadioImage::instance(), report);
    return withHeader(frame, std::move(report), print::PageGeometry::kFileMenuMargin, "");
}

PrintedReport reportOfItem(const CMainFrame& frame, int itemId) {
    print::Report report;
    print::buildItem(itemId, RadioImage::instance(), report);
    return withHeader(frame, std::move(report), print::PageGeometry::kViewMargin,
                      language().text(itemId));
}

bool PrintCommands::chooseItems() {
    auto& selection = RadioImage::instance().printSelection();
    // The selection is reset before the dialog, so each print or export starts from a fresh
    // choice; the dialog's Print Setup button opens this class's page setup.
    selection.reset();
    PrintTreeDialog dialog(
        treeItemsOf(frame_), selection, [this] { setup(); }, &frame_);
    return dialog.exec() == QDialog::Accepted;
}

void PrintCommands::print() {
    frame_.commitAll();
    if (!chooseItems())
        return;
    QPrintDialog dialog(&sharedPrinter(), &frame_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintInto(sharedPrinter(), reportOfSelection(frame_, RadioImage::instance().printSelection()));
}

void PrintCommands::preview() {
    frame_.commitAll();
    // Preview skips the Print Tree dialog and uses whatever selection the image holds. The report
    // is built once; every paint request from the preview repaints this same report, which is
    // captured by reference and lives until exec returns.
    auto report = reportOfSelection(frame_, RadioImage::instance().printSelection());
    QPrintPreviewDialog dialog(&sharedPrinter(), &frame_);
    dialog.setWindowTitle(windowTitleOf(Cmd::PrintPreview));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* printer) { paintInto(*printer, report); });
    dialog.resize(900, 800);
    dialog.exec();
}

void PrintCommands::setup() {
    QPageSetupDialog dialog(&sharedPrinter(), &frame_);
    dialog.exec();
}

std::optional<std::filesystem::path> PrintCommands::choosePdfFile() {
    auto doc = frame_.document().path();
    QString suggested =
        doc.empty() ? QStringLiteral("codeplug.pdf") : qs(doc.replace_extension(".pdf").string());
    QString file = QFileDialog::getSaveFileName(&frame_, windowTitleOf(Cmd::ExportPdf), suggested,
                                                QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return std::nullopt;
    // The check ignores case, so a name such as report.PDF is kept as it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return std::filesystem::path(file.toStdString());
}

void PrintCommands::exportPdf() {
    frame_.commitAll();
    if (!chooseItems())
        return;
    auto file = choosePdfFile();
    if (!file)
        return;
    auto report = reportOfSelection(frame_, RadioImage::instance().printSelection());
    // The PDF takes the page size chosen in the shared printer's setup.
    auto outcome = writePdf(*file, report, sharedPrinter().pageLayout().pageSize());
    if (outcome == WriteOutcome::Written)
        return;
    if (outcome == WriteOutcome::NotARegularFile) {
        auto text = language().message(MessageId::OutputNotAFile);
        // The message text serves as a format that takes the path; the result is cut at 1023
        // characters.
        char buf[1024];
        std::snprintf(buf, sizeof buf, text.c_str(), file->string().c_str());
        frame_.prompt().inform(MessageId::OutputNotAFile, buf, PromptIcon::Error);
    } else {
        frame_.prompt().inform(MessageId::FileNotWritten,
                               language().message(MessageId::FileNotWritten), PromptIcon::Error);
    }
}

void PrintCommands::printEditor(int commandId) {
    int item = print::itemOfView(commandId);
    // An editor without a print item makes the button do nothing, and no edit is committed.
    if (!item)
        return;
    frame_.commitAll();
    QPrintDialog dialog(&sharedPrinter(), &frame_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintInto(sharedPrinter(), reportOfItem(frame_, item));
}

void registerPrintCommands() {
    // Turns a member function into a frame handler that builds a new PrintCommands for that frame
    // and calls it, so only the shared printer and the image's selection persist between commands.
    auto run = [](void (PrintCommands::*what)()) {
        return [what](CMainFrame& frame) {
            PrintCommands commands(frame);
            (commands.*what)();
        };
    };
    CMainFrame::registerCommand(Cmd::Print, run(&PrintCommands::print));
    CMainFrame::registerCommand(Cmd::PrintPreview, run(&PrintCommands::preview));
    CMainFrame::registerCommand(Cmd::PrintSetup, run(&PrintCommands::setup));
    CMainFrame::registerCommand(Cmd::ExportPdf, run(&PrintCommands::exportPdf));
    CMainFrame::setEditorPrintHandler(
        [](CMainFrame& frame, int commandId) { PrintCommands(frame).printEditor(commandId); });
}

}  // namespace mq::app
