/*
 * Shows a memory image as a hex grid and lists the changes a MemoryWatch finds. refresh asks the
 * watch to compare the image with its snapshot and appends the new entries to the list. It then
 * redraws the grid with changed cells marked and selects the newest entry. Selecting a list entry
 * moves the grid's current cell to it and shows its detail, and clicking a marked cell selects its
 * entry. clear drops the entries but keeps the current values.
 */
#include "service/pages/DataWatchView.h"

#include <cstdio>

#include "core/Settings.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace DataWatchId;
using ui::CellKind;
using ui::ControlKind;
namespace L = ui::layout;

namespace {

constexpr int kColumns = MemoryWatch::kBytesPerRow + 1;  // the row headings first

// Formats one value into a 16-character buffer; snprintf truncates any longer output.
std::string hex(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

CDataWatchView::CDataWatchView(std::span<const std::uint8_t, kImageSize> image)
    : FormPage("CDataWatchView"), image_(image) {
    auto& f = form();
    auto& grid = f.add(kGrid, ControlKind::Grid);
    grid.columnWidths.assign(kColumns, 30);
    grid.columnWidths[0] = 66;
    grid.fitWidth = true;  // all sixteen bytes of a row on view
    f.add(kClear, ControlKind::PushButton, "Clear");
    f.add(kList, ControlKind::ListBox);
    auto& detail = f.add(kDetail, ControlKind::Edit);
    detail.multiLine = true;
    detail.readOnly = true;
    f.on(kClear, ui::FormEvent::Clicked, [this] { clear(); });
    f.on(kList, ui::FormEvent::SelectionChanged, [this] { selected(); });
    f.on(kGrid, ui::FormEvent::CellClicked, [this] { cellClicked(); });
    f.setLayout(L::columns({L::control(kGrid), L::column({L::control(kClear), L::control(kList),
                                                          L::control(kDetail)})}));
}

void CDataWatchView::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kDialog);
    std::vector<std::string> headers{language().text(kCorner)};
    for (int c = 0; c < MemoryWatch::kBytesPerRow; ++c)
        headers.push_back(hex("_%X", static_cast<unsigned>(c)));
    f.setColumns(kGrid, headers);
    // reset takes the image as the snapshot before the first fillGrid draws it.
    watch_.reset(image_);
    f.setItems(kList, {});
    f.setText(kDetail, {});
    fillGrid();
}

void CDataWatchView::fillGrid() {
    std::vector<std::vector<std::string>> cells(MemoryWatch::kRows);
    std::vector<std::vector<CellKind>> kinds(MemoryWatch::kRows,
                                             std::vector<CellKind>(kColumns, CellKind::ReadOnly));
    const auto& bytes = watch_.snapshot();
    for (int r = 0; r < MemoryWatch::kRows; ++r) {
        auto& row = cells[static_cast<std::size_t>(r)];
        // Row 2 is headed "F:002_", and its byte at column 5 is image byte 2*16+5 = 37.
        row.push_back(hex("F:%.3X_", static_cast<unsigned>(r)));
        for (int c = 0; c < MemoryWatch::kBytesPerRow; ++c)
            row.push_back(hex("%.2X", bytes[static_cast<std::size_t>(r * 16 + c)]));
        kinds[static_cast<std::size_t>(r)][0] = CellKind::Fixed;
    }
    for (const auto& e : watch_.entries())
        kinds[static_cast<std::size_t>(e.row - 1)][static_cast<std::size_t>(e.column)] =
            CellKind::Marked;
    form().setCellKinds(kGrid, std::move(kinds));
    form().setCells(kGrid, std::move(cells));
}

void CDataWatchView::refresh() {
    const std::size_t before = watch_.entries().size();
    // A compare result of 0 means nothing new, and the list and grid stay as they are.
    if (watch_.compare(image_) == 0)
        return;
    auto items = form()[kList].items;
    for (std::size_t n = before; n < watch_.entries().size(); ++n)
        items.push_back({static_cast<int>(n), watch_.entries()[n].line()});
    form().setItems(kList, std::move(items));
    fillGrid();
    // The last change is the one shown.
    const int last = static_cast<int>(watch_.entries().size()) - 1;
    form().setSelection(kList, last);
    showEntry(last);
}

void CDataWatchView::clear() {
    watch_.clear();
    form().setItems(kList, {});
    form().setText(kDetail, {});
    fillGrid();  // the new values stay, without their highlight
}

void CDataWatchView::showEntry(int n) {
    // Out-of-range positions, such as -1, are ignored.
    if (n < 0 || static_cast<std::size_t>(n) >= watch_.entries().size())
        return;
    const WatchEntry& e = watch_.entries()[static_cast<std::size_t>(n)];
    form().setCurrentCell(kGrid, e.row - 1, e.column);
    form().setText(kDetail, e.detail());
}

void CDataWatchView::selected() {
    showEntry(form()[kList].selection);
}

void CDataWatchView::cellClicked() {
    const auto& grid = form()[kGrid];
    // A negative row means no data cell was hit; otherwise the grid row is turned back into the
    // watch's 1-based row.
    if (grid.cellRow < 0)
        return;
    form().setSelection(kList, watch_.entryAt(grid.cellRow + 1, grid.cellColumn));
}

}  // namespace mq::pages
