/*
 * Builds the channel editor: a two-tab sheet holding the Basic and Miscellaneous pages, and the
 * view that steps through the book's channels with it. The view's list editor commits the sheet
 * before moving, and shows a channel by attaching both pages to its id and publishing it on
 * ChannelCursor. The cursor's follower lets a selection made in the grid move the editor as well.
 * Setup relabels the form, then runs the sheet's setUp, then opens the list; the tab last in use
 * is kept in a static that outlives each view.
 */
#include "channels/pages/ChannelViews.h"

#include <algorithm>

#include "core/Settings.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace ChanId;
using ui::ControlKind;
namespace L = ui::layout;

// ------------------------------------------------------------------ sheet

CChanSheet::CChanSheet(PageContext& context) : ctx_(context), basic_(context), misc_(context) {}

int& CChanSheet::lastActivePage() {
    // Shared by every view and kept across their lifetimes: the view's destructor stores the tab
    // and initialUpdate restores it.
    static int page = 0;
    return page;
}

void CChanSheet::addControls() {
    ctx_.form.add(kSheet, ControlKind::Tabs);
    basic_.addControls();
    misc_.addControls();
}

ui::LayoutItem CChanSheet::layout() const {
    return L::tabs(kSheet, {basic_.layout(), misc_.layout()});
}

void CChanSheet::setUp() {
    const auto& lang = language();
    auto caption = [&](int id, const char* fallback) {
        auto t = lang.text(id);
        // An empty language text falls back to the English caption.
        return t.empty() ? std::string(fallback) : t;
    };
    ctx_.form.setItems(kSheet, {{kBasicPage, caption(kBasicPage, "Basic")},
                                {kMiscPage, caption(kMiscPage, "Miscellaneous")}});
    // Only the Basic page has setup work.
    basic_.setUp();
}

void CChanSheet::show(int channelId) {
    // Both pages get the id before either refreshes.
    basic_.attach(channelId);
    misc_.attach(channelId);
    basic_.refresh();
    misc_.refresh();
}

void CChanSheet::commit() {
    basic_.commit();
    misc_.commit();
}

int CChanSheet::activePage() const {
    // A selection of -1, no tab chosen, reads as the first page.
    return std::max(0, ctx_.form[kSheet].selection);
}

void CChanSheet::setActivePage(int index) {
    // Only indexes 0 and 1 exist: 5 is clamped to 1 and -1 to 0.
    ctx_.form.setSelection(kSheet, std::clamp(index, 0, 1));
}

// ------------------------------------------------------------------ view

CViewChannel::CViewChannel(ChannelBook& book, UserPrompt* prompt)
    : FormPage("CViewChannel"),
      ctx_{form(), book, this, prompt},
      sheet_(ctx_),
      channels_(*this, book.channels(), Channel::kMaxCount,
                {.add = [&book]() -> Channel& { return addChannel(book); },
                 .remove = [&book](size_t at) { return book.removeChannel(at); },
                 .commit = [this] { sheet_.commit(); },
                 .show =
                     [this](Channel& ch) {
                         // Shows the channel in both pages, then publishes it with this view as
                         // sender.
                         sheet_.show(ch.id());
                         ChannelCursor::instance().select(ch.id(), this);
                     }}) {
    sheet_.addControls();
    form().setLayout(L::column({sheet_.layout()}));
    // The grid selected another channel: show it, and the frame moves the tree with it.
    follower_ = ChannelCursor::instance().follow(this, [this](int id) {
        // The edits on screen are stored before another channel replaces them; an id the book
        // lacks then leaves the editor as it is.
        sheet_.commit();
        Channel* ch = ctx_.book.channels().findById(id);
        if (!ch)
            return;
        channels_.show(ch);
        if (host())
            host()->pageMoved(*this, NavCommand::GoTo, ch->number());
    });
}

CViewChannel::~CViewChannel() {
    ChannelCursor::instance().unfollow(follower_);
    // The tab is saved and the pages committed on the way out.
    CChanSheet::lastActivePage() = sheet_.activePage();
    sheet_.commit();
}

void CViewChannel::initialUpdate() {
    // Relabeling comes first, since the sheet's setUp fills its lists after relabeling.
    ui::relabel(form(), 0);
    sheet_.setUp();
    channels_.open();
    sheet_.setActivePage(CChanSheet::lastActivePage());
}

void CViewChannel::commit() {
    sheet_.commit();
}

void CViewChannel::refresh() {
    if (Channel* ch = current())
        sheet_.show(ch->id());
}

void CViewChannel::imageChanged(const ImageChange& change) {
    sheet_.basic().imageChanged(change);
    sheet_.misc().imageChanged(change);
}

void CViewChannel::position(int number) {
    channels_.position(number);
}

void CViewChannel::navigate(NavCommand command, int number) {
    channels_.navigate(command, number);
}

void CViewChannel::switchView() {
    sheet_.commit();
    if (host())
        host()->openEditor(kChannelListCommand);
}

bool CViewChannel::showEntry(int recordId, int controlId) {
    // recordId 0 means the current channel.
    Channel* ch = recordId ? ctx_.book.channels().findById(recordId) : current();
    if (!ch)
        return false;
    if (ch != current())
        channels_.navigate(NavCommand::GoTo, ch->number());
    // The "Miscellaneous" page holds the controls from its personality group on.
    sheet_.setActivePage(controlId >= kPersonalityGroup ? 1 : 0);
    form().requestFocus(controlId);
    return true;
}

int CViewChannel::helpTopic() const {
    return sheet_.activePage() == 0 ? kBasicPage : kMiscPage;
}

}  // namespace mq::pages
