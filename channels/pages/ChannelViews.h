#pragma once
// The channel editor: the view CViewChannel with its sheet CChanSheet and the pages "Basic"
// (CPageChanBasic) and "Miscellaneous" (CPageChanMisc). The pages share the view's form and
// know the channel by id, so that a page outliving its channel (closed with the image
// replaced) writes nowhere.

#include "channels/ChannelBook.h"
#include "channels/pages/ChannelBasicPage.h"
#include "channels/pages/ChannelIds.h"
#include "channels/pages/ChannelMiscPage.h"
#include "channels/pages/PageSupport.h"
#include "core/Prompt.h"
#include "ui/form/FormPage.h"
#include "ui/form/ListEditor.h"

namespace mq::pages {

// The two pages on tabs; the page that was active when a channel editor last closed is
// where the next one opens.
class CChanSheet {
public:
    explicit CChanSheet(PageContext& context);
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void show(int channelId);
    void commit();
    int activePage() const;
    void setActivePage(int index);

    CPageChanBasic& basic() { return basic_; }
    CPageChanMisc& misc() { return misc_; }
    static int& lastActivePage();

private:
    PageContext& ctx_;
    CPageChanBasic basic_;
    CPageChanMisc misc_;
};

class CViewChannel : public ui::FormPage {
public:
    explicit CViewChannel(ChannelBook& book, UserPrompt* prompt = nullptr);
    ~CViewChannel() override;

    void initialUpdate() override;
    void commit() override;
    void refresh() override;
    void imageChanged(const ImageChange& change) override;
    void position(int number) override;
    void navigate(NavCommand command, int number) override;
    void switchView() override;
    bool canSwitchView() const override { return true; }
    bool showEntry(int recordId, int controlId) override;
    int helpTopic() const override;

    // The channel shown (null: none).
    Channel* current() const { return channels_.current(); }
    CChanSheet& sheet() { return sheet_; }

private:
    PageContext ctx_;
    CChanSheet sheet_;
    ui::ListEditor<Channel> channels_;
    int follower_ = 0;
};

}  // namespace mq::pages
