#pragma once
// The test frequencies editor: the sixteen test channels and the five alignment points, each
// a grid row with its number, receive and transmit frequency, edited in place. Loading shows
// the section and stores it straight back, so every value shown is on the channel grid once;
// a finished cell stores the whole section and shows it again as stored.

#include "core/CommandIds.h"
#include "service/TestFreqData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace TestFreqId {
inline constexpr int kDialog = 4000;
inline constexpr int kChannelsLabel = 4010, kPointsLabel = 4011;
inline constexpr int kChannelGrid = 4012, kPointGrid = 4013;
inline constexpr int kColumns = 4014;  // the three column headers
inline constexpr int kNumberColumn = 0, kRxColumn = 1, kTxColumn = 2;
}  // namespace TestFreqId

class CViewTestFreq : public ui::FormPage {
public:
    explicit CViewTestFreq(TestFreqData& data);

    void initialUpdate() override;
    void refresh() override;
    void commit() override;
    int helpTopic() const override { return CommandId::TestFrequencies; }

private:
    // The section's texts into both grids.
    void show();
    // Both grids' texts (as the 42 texts of the section).
    TestFreqData::Texts texts() const;
    void cellEdited(int gridId);

    TestFreqData& data_;
};

}  // namespace mq::pages
