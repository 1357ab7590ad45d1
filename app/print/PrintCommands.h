#pragma once
// The printing commands of the main frame: File > Print (the Print Tree dialog, then the
// print dialog), Print Preview (the current choice of items), Print Setup, Export to PDF,
// and an editor's own print button (its item alone, titled with its name). One printer
// set-up is shared by all of them for the whole run.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/print/PagePainter.h"
#include "print/PrintTree.h"

class QPrinter;
class QWidget;

namespace mq::app {

class CMainFrame;

// Takes over the File menu's printing commands and the editors' print buttons.
void registerPrintCommands();

// The items of the frame's editor tree as the Print Tree dialog offers them.
std::vector<print::TreeItem> treeItemsOf(const CMainFrame& frame);

// The report of the selected items (or of one item), with the header of the document.
PrintedReport reportOfSelection(const CMainFrame& frame, const PrintSelection& selection);
PrintedReport reportOfItem(const CMainFrame& frame, int itemId);

// The printer set-up of the run.
QPrinter& sharedPrinter();

class PrintCommands {
public:
    explicit PrintCommands(CMainFrame& frame) : frame_(frame) {}
    void print();
    void preview();
    void setup();
    void exportPdf();
    void printEditor(int commandId);

private:
    // The Print Tree dialog; false when it was cancelled.
    bool chooseItems();
    std::optional<std::filesystem::path> choosePdfFile();

    CMainFrame& frame_;
};

}  // namespace mq::app
