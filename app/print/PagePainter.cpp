/*
 * Turns a PrintedReport into painted pages on any paged Qt device. geometryOf derives the page
 * plan from the device's full page size in millimetres. paintPages maps the plan's 0.1 mm units
 * onto the device and calls paintPage for each page in the range, which draws the header, the
 * footer and that page's rows. printReport and paintReport choose the range, and writePdf paints
 * into memory and then writes the file in one step.
 */
#include "app/print/PagePainter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "core/AtomicFile.h"
#include "ui/qt/FormWidget.h"

namespace mq::app {

using ui::qs;

namespace {

// The pixel size is in the painter's logical units, which paintPages sets to 0.1 mm, so a height
// of 35 draws 3.5 mm tall text; a weight of 700 or more is drawn black, any lower weight normal.
QFont fontFor(print::FontSpec font) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font.height);  // logical units are 0.1 mm
    f.setWeight(font.weight >= 700 ? QFont::Black : QFont::Normal);
    return f;
}

// Paints one page; y of the plan grows upwards from the top edge, the painter's downwards.
void paintPage(QPainter& p, const print::PageGeometry& g, const PrintedReport& r, int page,
               int pages) {
    const int left = g.margin, right = g.width - g.margin, width = right - left;
    p.setPen(QPen(Qt::black, 2));
    p.setFont(fontFor(print::kHeaderFont));
    const int header = print::kHeaderFont.height;
    // The plan's y values are negated into painter coordinates; the left text and the title share
    // one rectangle, aligned to opposite sides.
    QRect headerRect(left, -g.headerTextY(), width, header);
    p.drawText(headerRect, Qt::AlignLeft | Qt::AlignVCenter, qs(r.header.left));
    p.drawText(headerRect, Qt::AlignRight | Qt::AlignVCenter, qs(r.header.title));
    p.drawLine(left, -g.headerLineY(), right, -g.headerLineY());

    p.drawLine(left, -g.footerLineY(), right, -g.footerLineY());
    QRect footerRect(left, -g.footerTextY(), width, header);
    p.drawText(footerRect, Qt::AlignLeft | Qt::AlignVCenter, qs(print::pageText(page, pages)));
    p.drawText(footerRect, Qt::AlignRight | Qt::AlignVCenter, qs(r.date));

    auto [first, last] = print::rowsOfPage(page, r.rows.size(), g.linesPerPage());
    // Blank rows draw nothing but keep their slot, because each row's top comes from its index on
    // the page; cells beyond the spans, and spans beyond the cells, are dropped.
    for (size_t i = first; i < last; ++i) {
        const auto& row = r.rows[i];
        if (row.style == print::RowStyle::Blank)
            continue;
        p.setFont(fontFor(print::fontOf(row.style)));
        const int top = -g.rowTopY(static_cast<int>(i - first));
        auto spans = g.cellSpans(row.weights);
        for (size_t c = 0; c < spans.size() && c < row.cells.size(); ++c)
            p.drawText(QRect(spans[c].x, top, spans[c].width, print::PageGeometry::kLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qs(row.cells[c]));
    }
}

int paintPages(QPagedPaintDevice& device, const PrintedReport& r, int from, int to) {
    const auto g = geometryOf(device, r.margin);
    const int pages = print::pageCount(r.rows, g.linesPerPage());
    // Non-positive bounds mean the whole report. With 5 pages, 0..0 paints pages 1 to 5 and
    // returns 5, while 3..9 is cut to 3..5 and returns 3.
    from = from > 0 ? from : 1;
    to = to > 0 ? std::min(to, pages) : pages;
    QPainter p;
    // An empty report, an empty range, or a device the painter cannot open gives 0, with nothing
    // painted.
    if (pages == 0 || from > to || !p.begin(&device))
        return 0;
    // The whole page in 0.1 mm, whatever the device's resolution.
    p.setViewport(0, 0, device.width(), device.height());
    p.setWindow(0, 0, g.width, g.height);
    for (int page = from; page <= to; ++page) {
        // New pages are started only between pages, so no blank page follows the last one.
        if (page > from)
            device.newPage();
        paintPage(p, g, r, page, pages);
    }
    p.end();
    return to - from + 1;
}

}  // namespace

print::PageGeometry geometryOf(const QPagedPaintDevice& device, int margin) {
    QRectF mm = device.pageLayout().fullRect(QPageLayout::Millimeter);
    return print::PageGeometry::fromMillimetres(static_cast<int>(std::lround(mm.width())),
                                                static_cast<int>(std::lround(mm.height())), margin);
}

int paintReport(QPagedPaintDevice& device, const PrintedReport& report) {
    return paintPages(device, report, 0, 0);
}

int printReport(QPrinter& printer, const PrintedReport& report) {
    // Full-page mode makes the drawing area the whole sheet, which matches the full rectangle
    // geometryOf measures; the plan supplies the margins.
    printer.setFullPage(true);
    if (printer.printRange() == QPrinter::PageRange)
        return paintPages(printer, report, printer.fromPage(), printer.toPage());
    return paintPages(printer, report, 0, 0);
}

WriteOutcome writePdf(const std::filesystem::path& file, const PrintedReport& report,
                      const QPageSize& size) {
    // The PDF is made in memory and replaces the file as a whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(size);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("mqcps"));
        paintReport(pdf, report);
    }
    const QByteArray& bytes = buffer.data();
    return writeFileAtomically(
        file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace mq::app
