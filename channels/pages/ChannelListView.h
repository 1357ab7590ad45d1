#pragma once
// The channel list: every channel as one row of a grid, edited in place. It works on the
// same channel objects as the channel editor; a finished cell edit commits its row into the
// channel and tells the editor (kind 7 with the grid marker). Grid rows of the form model are
// 0-based: row i shows channel i + 1, and the header is not a row.

#include "channels/ChannelBook.h"
#include "channels/pages/ChannelIds.h"
#include "ui/form/FormPage.h"
#include "ui/form/ListEditor.h"

namespace mq::pages {

namespace GridColumn {
inline constexpr int kNumber = 0, kAlias = 1, kRxFrequency = 2, kRxType = 3, kRxCtcss = 4,
                     kRxDcs = 5, kTxFrequency = 6, kTxType = 7, kTxCtcss = 8, kTxDcs = 9,
                     kSpacing = 10, kPower = 11, kPersonality = 12, kScanList = 13,
                     kAutoStartScan = 14;
inline constexpr int kCount = 15;
}  // namespace GridColumn

class CViewChannelList : public ui::FormPage {
public:
    explicit CViewChannelList(ChannelBook& book);
    ~CViewChannelList() override;

    void initialUpdate() override;
    void refresh() override { fillRows(); }
    void imageChanged(const ImageChange& change) override;
    void navigate(NavCommand command, int number) override;
    void switchView() override;
    bool canSwitchView() const override { return true; }
    int helpTopic() const override;
    std::string currentCaption() const override;

    // The channel of the selected row (null: none).
    Channel* current() const { return channels_.current(); }
    // Rebuilds every row from the channels and selects the current channel's row.
    void fillRows();

private:
    void showRow(size_t row);
    void cellEdited();
    void cellClicked();
    void commitRow(size_t row);
    void select(Channel* channel);

    ChannelBook& book_;
    ui::ListEditor<Channel> channels_;
    int follower_ = 0;
};

}  // namespace mq::pages
