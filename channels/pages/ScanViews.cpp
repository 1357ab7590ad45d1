/*
 * Builds the scan-list view. A ListEditor over the book's scan lists drives a two-tab sheet
 * through callbacks: its show callback sets the shared context's id and refreshes both pages, and
 * its commit callback commits both pages. The sheet's last tab is kept in a function-level static
 * shared by every view; a view saves it when destroyed and restores it after initialUpdate opens
 * the lists. Channel changes reported through imageChanged make the pages commit and rebuild their
 * channel lists.
 */
#include "channels/pages/ScanViews.h"

#include <algorithm>

#include "core/Settings.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace ScanId;
using ui::ControlKind;
namespace L = ui::layout;
namespace SR = ScanListRecord;

// Refuses when fewer than two lists exist or `at` is out of range. withdraw runs before remove,
// while the list is still at that index.
bool removeScanList(ChannelBook& book, size_t at) {
    auto& lists = book.scanLists();
    if (lists.size() < 2 || at >= lists.size())
        return false;
    lists[at].withdraw();
    lists.remove(at);
    return true;
}

// ------------------------------------------------------------------ sheet

int& CScanSheet::lastActivePage() {
    // One value for all sheets, starting at tab 0.
    static int page = 0;
    return page;
}

void CScanSheet::addControls() {
    ctx_.page.form.add(kSheet, ControlKind::Tabs);
    config_.addControls();
    members_.addControls();
}

ui::LayoutItem CScanSheet::layout() const {
    return L::tabs(kSheet, {config_.layout(), members_.layout()});
}

void CScanSheet::setUp() {
    const auto& lang = language();
    // An empty language text falls back to the English caption.
    auto caption = [&](int id, const char* fallback) {
        auto t = lang.text(id);
        return t.empty() ? std::string(fallback) : t;
    };
    ctx_.page.form.setItems(kSheet, {{kConfigPage, caption(kConfigPage, "Scan Configuration")},
                                     {kChannelPage, caption(kChannelPage, "Channel List")}});
    config_.setUp();
    members_.setUp();
}

void CScanSheet::show(int scanListId) {
    // The id is set before either refresh, since both pages find their list through it.
    ctx_.scanListId = scanListId;
    config_.refresh();
    members_.refresh();
}

void CScanSheet::commit() {
    config_.commit();
    members_.commit();
}

void CScanSheet::refillChannels() {
    config_.refillChannels();
    members_.refillChannels();
}

int CScanSheet::activePage() const {
    // No selected tab (a negative selection) counts as the first.
    return std::max(0, ctx_.page.form[kSheet].selection);
}

void CScanSheet::setActivePage(int index) {
    // The index is clamped to the two tabs, 0 and 1.
    ctx_.page.form.setSelection(kSheet, std::clamp(index, 0, 1));
}

// ------------------------------------------------------------------ view

CViewScan::CViewScan(ChannelBook& book)
    : FormPage("CViewScan"),
      page_{form(), book, this, nullptr},
      ctx_{page_},
      sheet_(ctx_),
      lists_(*this, book.scanLists(), ScanList::kMaxCount,
             {.add = [&book]() -> ScanList& { return book.scanLists().create(); },
              .remove = [&book](size_t at) { return removeScanList(book, at); },
              .commit = [this] { sheet_.commit(); },
              .show = [this](ScanList& s) { sheet_.show(s.id()); }}) {
    // Members are initialised in declaration order, so page_, ctx_ and sheet_ exist before lists_
    // captures this.
    sheet_.addControls();
    form().setLayout(L::column({sheet_.layout()}));
}

CViewScan::~CViewScan() {
    // The tab is saved so the next view reopens on it, and the final commit stores any pending
    // edit.
    CScanSheet::lastActivePage() = sheet_.activePage();
    sheet_.commit();
}

void CViewScan::initialUpdate() {
    ui::relabel(form(), 0);
    sheet_.setUp();
    lists_.open();
    sheet_.setActivePage(CScanSheet::lastActivePage());
}

void CViewScan::commit() {
    sheet_.commit();
}

void CViewScan::refresh() {
    lists_.show(current());
}

void CViewScan::imageChanged(const ImageChange& change) {
    if (change.kind != ChangeKind::Added && change.kind != ChangeKind::Deleted &&
        change.kind != ChangeKind::ChannelValidity)
        return;
    // The commit runs first, so selections shown in the lists reach the record before their items
    // are replaced; the refill then reselects by id.
    sheet_.commit();
    sheet_.refillChannels();
}

void CViewScan::position(int number) {
    lists_.position(number);
}

void CViewScan::navigate(NavCommand command, int number) {
    lists_.navigate(command, number);
}

bool CViewScan::showEntry(int recordId, int controlId) {
    // recordId 0 means the current list, and navigation happens only for another list. The entry
    // count and member lists are on tab 1, all other controls on tab 0.
    ScanList* s = recordId ? page_.book.scanLists().findById(recordId) : current();
    if (!s)
        return false;
    if (s != current())
        lists_.navigate(NavCommand::GoTo, s->number());
    const bool onMembers =
        controlId == kEntryCount ||
        (controlId >= kFirstMember && controlId < kFirstMember + int(SR::kMemberCount));
    sheet_.setActivePage(onMembers ? 1 : 0);
    form().requestFocus(controlId);
    return true;
}

int CViewScan::helpTopic() const {
    return sheet_.activePage() == 0 ? kConfigPage : kChannelPage;
}

}  // namespace mq::pages
