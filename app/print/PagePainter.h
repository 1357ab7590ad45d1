#pragma once
// Paints a report's pages on a printer, a PDF writer or a preview: the page plan of
// print/Pagination in 0.1 mm mapped onto the device, fonts of the metric-compatible sans
// family the program depends on (Liberation Sans, sized like Arial).

#include <QPageSize>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "print/Pagination.h"
#include "print/TextPages.h"

class QPagedPaintDevice;
class QPrinter;

namespace mq::app {

struct PrintedReport {
    std::vector<print::ReportRow> rows;
    print::PageHeader header;
    int margin = print::PageGeometry::kFileMenuMargin;
    std::string date;  // the footer's date and time
};

// The page plan for the device's page size.
print::PageGeometry geometryOf(const QPagedPaintDevice& device, int margin);
// Paints every page (new pages between them); returns the number of pages.
int paintReport(QPagedPaintDevice& device, const PrintedReport& report);
// Prints on a printer set up by a print dialog (its page range honoured).
int printReport(QPrinter& printer, const PrintedReport& report);
// Writes the pages as a PDF file, replacing it as a whole.
WriteOutcome writePdf(const std::filesystem::path& file, const PrintedReport& report,
                      const QPageSize& size = QPageSize(QPageSize::A4));

}  // namespace mq::app
