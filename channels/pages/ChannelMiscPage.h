#pragma once
// Page "Miscellaneous" of the channel editor (CPageChanMisc): the personality the channel
// uses (chosen by the personality's id) and the switches, bound to their bits.

#include "channels/ChannelBook.h"
#include "channels/pages/ChannelIds.h"
#include "channels/pages/PageSupport.h"
#include "ui/form/Form.h"

namespace mq::pages {

class CPageChanMisc {
public:
    explicit CPageChanMisc(PageContext& context);
    void addControls();
    ui::LayoutItem layout() const;

    void attach(int channelId) { channelId_ = channelId; }
    Channel* channel() const;
    void refresh();
    void commit(int controlId = 0);
    void imageChanged(const ImageChange& change);
    // "SQL Tail E" has no place in the record; the page keeps it.
    bool sqlTailE() const { return sqlTailE_; }

private:
    void fillPersonalities();

    PageContext& ctx_;
    int channelId_ = 0;
    bool sqlTailE_ = false;
};

}  // namespace mq::pages
