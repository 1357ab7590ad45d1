#pragma once
// The channel editor: the view CViewChannel with its sheet CChanSheet and the pages "Basic"
// (CPageChanBasic: frequencies, tones, spacing, power) and "Miscellaneous" (CPageChanMisc:
// personality link and switches). The pages share the view's form; each keeps its own field
// view of the current channel and knows the channel by id, so that a page outliving its
// channel (closed with the image replaced) writes nowhere.

#include <string>

#include "channels/ChannelBook.h"
#include "channels/pages/FrequencyInput.h"
#include "channels/pages/PageSupport.h"
#include "core/Prompt.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace ChanId {
inline constexpr int kSheet = 3655;
inline constexpr int kBasicPage = 3656, kMiscPage = 3657;
// Page "Basic".
inline constexpr int kGeneralGroup = 3658;
inline constexpr int kSpacingLabel = 3660, kSpacing = 3661, kPowerLabel = 3662, kPower = 3663;
inline constexpr int kRxGroup = 3664, kRxFreqLabel = 3665, kRxFreq = 3666, kRxTypeLabel = 3667,
                     kRxType = 3668, kRxCtcssLabel = 3669, kRxCtcss = 3670, kRxDcsLabel = 3671,
                     kRxDcs = 3672;
inline constexpr int kTxGroup = 3673, kTxFreqLabel = 3674, kTxFreq = 3675, kTxTypeLabel = 3676,
                     kTxType = 3677, kTxCtcssLabel = 3678, kTxCtcss = 3679, kTxDcsLabel = 3680,
                     kTxDcs = 3681;
inline constexpr int kCopyToTx = 3682, kRxFreqList = 3684, kTxFreqList = 3685, kNoneText = 3686;
inline constexpr int kAliasLabel = 3690, kAlias = 3691;
// Page "Miscellaneous".
inline constexpr int kPersonalityGroup = 3701, kPersonalityLabel = 3702, kPersonalityList = 3703,
                     kScanGroup = 3704, kScanLabel = 3705, kScanList = 3706, kAutoStartScan = 3707,
                     kOptionsGroup = 3708, kCompandor = 3710, kScramble = 3711, kBeatShift = 3712,
                     kSqlTailE = 3717;
// The channel list view and the marker of its notifications.
inline constexpr int kChannelListCommand = 32895, kChannelListTitle = 3770, kGrid = 3771;
inline constexpr int kGridMarker = 2048;
inline constexpr int kChannelCommand = 32822;
}  // namespace ChanId

inline constexpr int kFrequencyClampedMessage = 1164;

// The CTCSS ("%.1f", dcs false) or DCS ("%03d") tone list in table order, each entry's code
// its table index; the service-only tones only when asked for.
std::vector<ListItem> toneListItems(bool dcs, bool withServiceTones);

class CPageChanBasic {
public:
    explicit CPageChanBasic(PageContext& context);
    void addControls();
    ui::LayoutItem layout() const;
    // After relabeling: the tone lists, and the frequency lists or edits by the model.
    void setUp();

    void attach(int channelId) { channelId_ = channelId; }
    Channel* channel() const;
    // Record to controls: ranges, field view, controls, enabling.
    void refresh();
    // Controls to record. A control id names the trigger: it then announces what changed
    // (kind 0) and, for the receive frequency edit, the channel's validity (kind 9).
    void commit(int controlId = 0);
    void imageChanged(const ImageChange& change);

    bool fixedBand() const { return fixed_; }

private:
    struct Shown {
        uint32_t bcd = BcdFrequency::kNone;
        uint8_t step = StepCode::kNone;
        std::string text;  // what the edit showed when the value was set
    };
    void setEnabled(int id, bool enabled);
    void showFrequency(Shown& shown, int editId, int listId, uint32_t bcd);
    void readFrequency(Shown& shown, int editId, int listId, uint32_t& bcd, uint8_t& step);
    void applyEnabling();
    int listPosition(int id) const;
    void receiveEditFinished();
    void receiveListChanged();
    void copyToTransmit();
    void announceEdit(int controlId, const std::vector<uint8_t>& before);

    PageContext& ctx_;
    int channelId_ = 0;
    ChannelFields fields_;
    FrequencyLimits limits_;
    bool narrow_ = false;
    bool fixed_ = false;
    std::vector<uint32_t> plan_;
    Shown rx_, tx_;
};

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
    ChannelFields fields_;
    bool sqlTailE_ = false;
};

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
    void position(int number, int command) override;
    void navigate(int command, int number) override;
    void switchView() override;
    int helpTopic() const override;

    // The channel shown (null: none).
    Channel* current() const;
    CChanSheet& sheet() { return sheet_; }
    void setPrompt(UserPrompt* prompt) { ctx_.prompt = prompt; }

private:
    void show(Channel* channel);

    PageContext ctx_;
    CChanSheet sheet_;
    int currentId_ = 0;
    int follower_ = 0;
};

}  // namespace mq::pages
