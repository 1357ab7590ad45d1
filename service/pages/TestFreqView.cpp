/*
 * Edits the test frequency section through two three-column grids, one for channels and one for
 * alignment points. rowsOf maps each grid's rows onto the section's 42 texts. show copies those
 * texts into both grids, texts reads them back in the same positions, and commit hands them to
 * fromTexts. A finished cell is parsed. When it holds a frequency, the section is stored, and if
 * that changed it the change is announced. Either way the grids are then redrawn from the section.
 */
#include "service/pages/TestFreqView.h"

#include "core/ImageChange.h"
#include "core/Settings.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace TestFreqId;
using ui::CellKind;
namespace L = ui::layout;

namespace {

// Where a grid's rows are in the 42 texts: its row count and the first receive and transmit.
struct GridRows {
    // Offsets into the texts: row r reads all[rx + r] for receive and all[tx + r] for transmit.
    size_t count, rx, tx;
};
// Any id other than kChannelGrid gets the alignment point rows.
GridRows rowsOf(int gridId) {
    using T = TestFreqData;
    return gridId == kChannelGrid ? GridRows{T::kChannelCount, T::kChannelRxText, T::kChannelTxText}
                                  : GridRows{T::kPointCount, T::kPointRxText, T::kPointTxText};
}

}  // namespace

CViewTestFreq::CViewTestFreq(TestFreqData& data) : FormPage("CViewTestFreq"), data_(data) {
    auto& f = form();
    f.add(kChannelsLabel, ui::ControlKind::Label);
    f.add(kChannelGrid, ui::ControlKind::Grid);
    f.add(kPointsLabel, ui::ControlKind::Label);
    f.add(kPointGrid, ui::ControlKind::Grid);
    for (int grid : {kChannelGrid, kPointGrid}) {
        const auto rows = rowsOf(grid);
        auto& c = f.configure(grid);
        c.cells.assign(rows.count, std::vector<std::string>(3));
        c.cellKinds.assign(rows.count, {CellKind::Fixed, CellKind::Frequency, CellKind::Frequency});
        c.columnWidths = {50, 150, 150};
        c.fitContents = true;
        // The number column is fixed and 1-based, so row 0 shows "1".
        for (size_t r = 0; r < rows.count; ++r)
            c.cells[r][kNumberColumn] = std::to_string(r + 1);
        f.on(grid, ui::FormEvent::CellEdited, [this, grid] { cellEdited(grid); });
    }
    f.setLayout(
        L::columns({L::column({L::control(kChannelsLabel), L::control(kChannelGrid), L::stretch()}),
                    L::column({L::control(kPointsLabel), L::control(kPointGrid), L::stretch()}),
                    L::stretch()}));
}

void CViewTestFreq::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kDialog);
    std::vector<std::string> headers;
    for (const auto& item : language().listItems(kColumns))
        headers.push_back(item.label);
    // Forces exactly three headers: a shorter language list leaves the remaining headers empty,
    // and a longer one is cut off.
    headers.resize(3);
    f.setColumns(kChannelGrid, headers);
    f.setColumns(kPointGrid, headers);
    refresh();
}

void CViewTestFreq::refresh() {
    // The first show puts the section's texts into the grids, commit parses them back into the
    // section, and the second show displays the section as it was stored after that round trip.
    show();
    commit();  // what was shown, back onto the channel grid
    show();
}

void CViewTestFreq::show() {
    const auto all = data_.toTexts();
    auto& f = form();
    for (int grid : {kChannelGrid, kPointGrid}) {
        const auto rows = rowsOf(grid);
        // Copies the grid's cells, so the number column is kept and only the receive and transmit
        // cells are replaced.
        auto cells = f[grid].cells;
        for (size_t r = 0; r < rows.count; ++r) {
            cells[r][kRxColumn] = all[rows.rx + r];
            cells[r][kTxColumn] = all[rows.tx + r];
        }
        f.setCells(grid, std::move(cells));
    }
}

TestFreqData::Texts CViewTestFreq::texts() const {
    TestFreqData::Texts all;
    for (int grid : {kChannelGrid, kPointGrid}) {
        const auto rows = rowsOf(grid);
        const auto& cells = form()[grid].cells;
        for (size_t r = 0; r < rows.count; ++r) {
            all[rows.rx + r] = cells[r][kRxColumn];
            all[rows.tx + r] = cells[r][kTxColumn];
        }
    }
    return all;
}

void CViewTestFreq::commit() {
    data_.fromTexts(texts());
}

void CViewTestFreq::cellEdited(int gridId) {
    const auto& grid = form()[gridId];
    const int row = grid.cellRow, column = grid.cellColumn;
    // Ignores an edit with no row or one in the number column.
    if (row < 0 || column < kRxColumn || column > kTxColumn)
        return;
    const auto& text = grid.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    bool ok = true;
    // The parsed value is not used; only the ok flag decides whether the text is taken.
    parseTestFrequency(text, &ok);
    // A text that is no frequency is not taken: the cell shows the stored value again.
    if (ok) {
        const auto before = data_.toTexts();
        commit();
        // Announces only when storing actually changed the section. The row is numbered from 1, so
        // an edit in row 2 of the point grid announces 3 with controlId kPointGrid.
        if (data_.toTexts() != before) {
            ImageChange change = ImageChange::ofKind(ChangeKind::FieldEdited, row + 1);
            change.sender = this;
            change.controlId = gridId;
            change.controlClass = "CViewTestFreq";
            change.caption = form().title();
            ImageChangeHub::instance().announce(change);
        }
    }
    // Redraws in every case, so a rejected text is replaced by the stored value.
    show();
}

}  // namespace mq::pages
