/*
 * Shows every channel of the book as one grid row and writes edited rows back into the channels.
 * fillRows sets each column's drop-down entries, then showRow fills one row's texts and cell kinds
 * from that channel's fields. A finished cell edit goes through cellEdited, which rejects list
 * text that is not an entry and normalizes frequency text; commitRow then writes the whole row
 * into the channel, redraws it and announces the change. The selection is shared with the editor
 * through ChannelCursor: clicks and navigation publish the channel's id, and the follower callback
 * moves the grid row when another view selects.
 */
#include "channels/pages/ChannelListView.h"

#include <algorithm>

#include "channels/pages/ChannelBasicPage.h"
#include "channels/pages/FrequencyInput.h"
#include "channels/pages/PageSupport.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "ui/form/Navigation.h"

namespace mq::pages {

using namespace GridColumn;
using ui::CellKind;
using ui::ControlKind;

namespace {

// Header label ids (the drop-down entries come from the list id one above) and widths.
struct ColumnSpec {
    int labelId;
    int width;
    CellKind kind;
};
// Indexed by the GridColumn constants, so the rows here must stay in that column order; each kind
// is a cell's default before showRow applies the tone rule.
constexpr ColumnSpec kColumns[kCount] = {
    {TextId::GridNumberHeader, 40, CellKind::Fixed},
    {TextId::AliasLabel, 60, CellKind::Disabled},  // the radio keeps no channel names
    {3665, 95, CellKind::Frequency},
    {3667, 95, CellKind::List},
    {3669, 50, CellKind::List},
    {3671, 50, CellKind::List},
    {3674, 95, CellKind::Frequency},
    {3676, 95, CellKind::List},
    {3678, 50, CellKind::List},
    {3680, 50, CellKind::List},
    {3660, 60, CellKind::List},
    {3662, 60, CellKind::List},
    {3702, 90, CellKind::List},
    {3705, 60, CellKind::List},
    {3707, 90, CellKind::Text},
};

// The tone-cell rule: the CTCSS cell is a list for type 1, the DCS cell for types 2 and 3;
// the other (and both, for type 0) are grey.
void toneKinds(std::vector<CellKind>& kinds, unsigned type, int ctcssColumn, int dcsColumn) {
    kinds[static_cast<size_t>(ctcssColumn)] =
        type == ToneCode::kTypeCtcss ? CellKind::List : CellKind::Disabled;
    kinds[static_cast<size_t>(dcsColumn)] =
        type >= ToneCode::kTypeDcs ? CellKind::List : CellKind::Disabled;
}

// Whether a cell's text is one of its column's drop-down entries.
bool isEntry(const ui::Control& grid, int column, const std::string& text) {
    // A column past the entry lists, or one whose list is empty such as the scan list, matches no
    // text.
    if (static_cast<size_t>(column) >= grid.columnItems.size())
        return false;
    const auto& items = grid.columnItems[static_cast<size_t>(column)];
    return std::any_of(items.begin(), items.end(),
                       [&](const ListItem& item) { return item.label == text; });
}

}  // namespace

// The list editor adds and removes through the book; its commit hook is empty because each cell
// edit commits its own row, and show only publishes the selection with this view as sender.
CViewChannelList::CViewChannelList(ChannelBook& book)
    : FormPage("CViewChannelList"),
      book_(book),
      channels_(
          *this, book.channels(), Channel::kMaxCount,
          {.add = [&book]() -> Channel& { return addChannel(book); },
           .remove = [&book](size_t at) { return book.removeChannel(at); },
           .commit = nullptr,
           .show = [this](Channel& ch) { ChannelCursor::instance().select(ch.id(), this); }}) {
    auto& f = form();
    f.add(ChanId::kGrid, ControlKind::Grid);
    f.setLayout(ui::layout::column({ui::layout::control(ChanId::kGrid)}));
    f.on(ChanId::kGrid, ui::FormEvent::CellEdited, [this] { cellEdited(); });
    f.on(ChanId::kGrid, ui::FormEvent::CellClicked, [this] { cellClicked(); });
    // Runs when another view selects a channel: an id not in the book makes no channel current,
    // and row -1 clears the grid's selection.
    follower_ = ChannelCursor::instance().follow(this, [this](int id) {
        channels_.setCurrent(book_.channels().findById(id));
        Channel* ch = current();
        form().setCurrentRow(ChanId::kGrid, ch ? book_.channels().indexOf(ch) : -1);
    });
}

CViewChannelList::~CViewChannelList() {
    // Stops following before the view goes, so the cursor no longer calls back into it.
    ChannelCursor::instance().unfollow(follower_);
}

void CViewChannelList::initialUpdate() {
    auto& f = form();
    const auto& lang = language();
    // An empty language text keeps the form's own title.
    if (auto title = lang.text(ChanId::kChannelListTitle); !title.empty())
        f.setTitle(title);
    std::vector<std::string> headers;
    std::vector<int> widths;
    for (const auto& c : kColumns) {
        headers.push_back(lang.text(c.labelId));
        widths.push_back(c.width);
    }
    f.setColumns(ChanId::kGrid, headers);
    auto& grid = f.configure(ChanId::kGrid);
    grid.columnWidths = widths;
    // Every column gets an empty tip except the alias column, which explains that names are not
    // stored.
    grid.columnTips.assign(kCount, std::string());
    grid.columnTips[kAlias] = lang.text(TextId::AliasNotStored);
    grid.headerHeight = 30;
    // Starts on the cursor's channel; when none matches, on the first channel if the book has any.
    channels_.setCurrent(book_.channels().findById(ChannelCursor::instance().current()));
    if (!current() && book_.channels().size() > 0)
        channels_.setCurrent(&book_.channels()[0]);
    fillRows();
}

void CViewChannelList::fillRows() {
    auto& f = form();
    // The drop-down entries of each column: the choices of the channel's bound lists (the
    // language list one above the header's label), the whole tone tables (service tones
    // included), the personalities, and nothing for the scan list.
    std::vector<std::vector<ListItem>> items(kCount);
    // By the assignments below, the first four bound lists are spacing, power, receive type and
    // transmit type, in that order.
    const auto& lists = ChannelRecord::kListControls;
    items[kSpacing] = choicesOf(lists[0]);
    items[kPower] = choicesOf(lists[1]);
    items[kRxType] = choicesOf(lists[2]);
    items[kTxType] = choicesOf(lists[3]);
    // Both tone tables include the service tones, so a cell showing one of them still passes the
    // entry check in cellEdited.
    items[kRxCtcss] = items[kTxCtcss] = toneListItems(false, true);
    items[kRxDcs] = items[kTxDcs] = toneListItems(true, true);
    items[kPersonality] = personalityItems(book_);
    f.setColumnItems(ChanId::kGrid, std::move(items));

    size_t n = book_.channels().size();
    std::vector<std::vector<std::string>> cells(n, std::vector<std::string>(kCount));
    std::vector<std::vector<CellKind>> kinds(n, std::vector<CellKind>(kCount));
    // Rows are shown one by one below; start from empty rows of the right shape.
    f.configure(ChanId::kGrid).cells = std::move(cells);
    f.configure(ChanId::kGrid).cellKinds = std::move(kinds);
    for (size_t r = 0; r < n; ++r)
        showRow(r);
    Channel* ch = current();
    // The rows were written into the model's cells; setCells hands the whole table to the grid in
    // one step.
    f.setCells(ChanId::kGrid, f[ChanId::kGrid].cells);
    f.setCurrentRow(ChanId::kGrid, ch ? book_.channels().indexOf(ch) : -1);
}

void CViewChannelList::showRow(size_t row) {
    auto& grid = form().configure(ChanId::kGrid);
    if (row >= book_.channels().size() || row >= grid.cells.size())
        return;
    Channel& ch = book_.channels()[row];
    // Repairs the tone indexes in the channel itself before its texts are read, so the tone cells
    // show table entries.
    ch.repairToneIndexes();
    ChannelFields f = ch.toFields();
    const bool narrow = currentChannelRules().narrowGrid;
    auto& cells = grid.cells[row];
    cells[kNumber] = std::to_string(row + 1);
    cells[kAlias] = f.alias;
    // Frequencies are shown from the record's word, in the narrow form when the current rules ask
    // for it.
    cells[kRxFrequency] = frequencyFromWord(f.rxFrequency, narrow).text;
    cells[kRxType] = f.rxTypeText;
    cells[kRxCtcss] = f.rxCtcssText;
    cells[kRxDcs] = f.rxDcsText;
    cells[kTxFrequency] = frequencyFromWord(f.txFrequency, narrow).text;
    cells[kTxType] = f.txTypeText;
    cells[kTxCtcss] = f.txCtcssText;
    cells[kTxDcs] = f.txDcsText;
    cells[kSpacing] = f.spacingText;
    cells[kPower] = f.powerText;
    const Personality* p = book_.validPersonality(ch.personalityId());
    // A link to no valid personality shows an empty cell.
    cells[kPersonality] = p ? std::to_string(p->number()) : std::string();
    // The scan list has no value in this grid and stays empty.
    cells[kScanList].clear();
    cells[kAutoStartScan] = std::to_string(f.flags[ChannelRecord::kFlagAutoStartScan]);

    auto& kinds = grid.cellKinds[row];
    // Kinds are reset from the column defaults on every redraw, so a changed tone type greys or
    // frees the matching tone cells.
    for (int c = 0; c < kCount; ++c)
        kinds[static_cast<size_t>(c)] = kColumns[c].kind;
    toneKinds(kinds, ch.rxTone().type(), kRxCtcss, kRxDcs);
    toneKinds(kinds, ch.txTone().type(), kTxCtcss, kTxDcs);
}

void CViewChannelList::cellClicked() {
    const auto& grid = form()[ChanId::kGrid];
    auto& list = book_.channels();
    int row = grid.cellRow;
    // A click outside the rows, row -1 for instance, selects no channel.
    select(row >= 0 && row < static_cast<int>(list.size()) ? &list[static_cast<size_t>(row)]
                                                           : nullptr);
}

void CViewChannelList::select(Channel* channel) {
    channels_.setCurrent(channel);
    // Publishes id 0 when no channel is chosen.
    ChannelCursor::instance().select(channel ? channel->id() : 0, this);
}

void CViewChannelList::cellEdited() {
    auto& f = form();
    const auto& grid = f[ChanId::kGrid];
    int row = grid.cellRow, column = grid.cellColumn;
    // Edits on a row beyond the book are dropped.
    if (row < 0 || row >= static_cast<int>(book_.channels().size()))
        return;
    if (f[ChanId::kGrid].cellKind(row, column) == CellKind::List &&
        !isEntry(f[ChanId::kGrid], column,
                 f[ChanId::kGrid].cells[static_cast<size_t>(row)][static_cast<size_t>(column)])) {
        // A drop-down cell takes only its entries: a typo leaves the channel as it was.
        showRow(static_cast<size_t>(row));
        f.setCells(ChanId::kGrid, f[ChanId::kGrid].cells);
        return;
    }
    if (column == kRxFrequency || column == kTxFrequency) {
        auto& cell =
            f.configure(ChanId::kGrid).cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
        // The frequency text is normalized in place against the model's limits before the row is
        // read, so commitRow parses the normalized form.
        cell = gridFrequencyText(cell, currentLimits());
    }
    commitRow(static_cast<size_t>(row));
}

void CViewChannelList::commitRow(size_t row) {
    auto& f = form();
    if (row >= book_.channels().size())
        return;
    Channel& ch = book_.channels()[row];
    const auto& cells = f[ChanId::kGrid].cells[row];
    const bool narrow = currentChannelRules().narrowGrid;
    // Starts from the channel's own fields, so anything the grid does not show keeps its value.
    ChannelFields fields = ch.toFields();
    auto frequency = [&](int column, uint32_t& bcd, uint8_t& step) {
        // Each frequency cell yields both the BCD value and its step code.
        auto v = frequencyFromText(cells[static_cast<size_t>(column)], nullptr, narrow);
        bcd = v.bcd;
        step = v.step;
    };
    frequency(kRxFrequency, fields.rxFrequency, fields.rxStepCode);
    fields.rxTypeText = cells[kRxType];
    fields.rxCtcssText = cells[kRxCtcss];
    fields.rxDcsText = cells[kRxDcs];
    frequency(kTxFrequency, fields.txFrequency, fields.txStepCode);
    fields.txTypeText = cells[kTxType];
    fields.txCtcssText = cells[kTxCtcss];
    fields.txDcsText = cells[kTxDcs];
    fields.spacingText = cells[kSpacing];
    fields.powerText = cells[kPower];
    ch.fromFields(fields);
    // The flag and the personality index are set after fromFields and stored by writeFlags; only
    // the low bit of the leading number counts, so "3" sets the flag and "2" clears it.
    fields.flags[ChannelRecord::kFlagAutoStartScan] =
        static_cast<int>(leadingInteger(cells[kAutoStartScan]) & 1);
    // The personality column takes a personality number; other texts keep the link.
    auto number = leadingInteger(cells[kPersonality]);
    const auto& personalities = book_.personalities();
    // Personality numbers are 1-based: "2" links the second personality if it is valid, while 0, a
    // number past the list or text with no number keeps the existing link.
    if (number >= 1 && number <= static_cast<long long>(personalities.size()) &&
        personalities[static_cast<size_t>(number - 1)].isValid()) {
        ch.setPersonalityId(personalities[static_cast<size_t>(number - 1)].id());
        fields.personalityIndex = static_cast<int>(number - 1);
    }
    ch.writeFlags(fields);

    // Redraws the row from the channel, so the cells show what was stored rather than what was
    // typed.
    showRow(row);
    f.setCells(ChanId::kGrid, f[ChanId::kGrid].cells);
    // The change carries the channel's number (row 0 is channel 1) and the grid marker as its
    // control id.
    ImageChange c = changeOf(ChangeKind::GridRowEdited, this, static_cast<int64_t>(row + 1));
    c.controlId = ChanId::kGridMarker;
    c.controlClass = "CViewChannelList";
    announce(c);
}

void CViewChannelList::navigate(NavCommand command, int number) {
    // Every cell edit commits itself when it finishes: nothing to commit before moving.
    const size_t before = book_.channels().size();
    Channel* cur = current();
    channels_.move(command, number);
    if (command == NavCommand::Delete && book_.channels().size() == before) {
        // The row goes first; with a single channel nothing is removed and no channel stays
        // current.
        if (cur)
            cur->withdraw();
        channels_.setCurrent(nullptr);
    }
    Channel* next = current();
    select(next);
    // Announces the command's change kind with the new current channel's key, or 0 when none is
    // left, then rebuilds every row.
    announce(changeOf(kindOf(command), this, next ? next->logKey() : 0));
    fillRows();
}

void CViewChannelList::imageChanged(const ImageChange& change) {
    // Changes this view sent itself have already been redrawn by commitRow or navigate.
    if (change.sender == this)
        return;
    // Another view changed channels or personalities: show them as they are now.
    if (!current() && book_.channels().size() > 0)
        channels_.setCurrent(book_.channels().findById(ChannelCursor::instance().current()));
    fillRows();
}

void CViewChannelList::switchView() {
    if (host())
        host()->openEditor(ChanId::kChannelCommand, current() ? current()->number() : 1);
}

std::string CViewChannelList::currentCaption() const {
    const Channel* ch = current();
    // No current channel gives an empty caption.
    return ch ? ui::numberedCaption(language().text(ChanId::kChannelCommand), ch->number())
              : std::string();
}

int CViewChannelList::helpTopic() const {
    return ChanId::kChannelListTitle;
}

}  // namespace mq::pages
