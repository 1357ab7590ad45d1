#pragma once
// Page "Basic" of the channel editor (CPageChanBasic): frequencies, tones, spacing and
// power. The lists are bound to the record by code; frequencies go through the step rule
// and the model's range, tones through their tables.

#include <string>
#include <vector>

#include "channels/ChannelBook.h"
#include "channels/pages/ChannelIds.h"
#include "channels/pages/FrequencyInput.h"
#include "channels/pages/PageSupport.h"
#include "ui/form/Form.h"

namespace mq::pages {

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
    // Record to controls: ranges, lists, frequencies, tones, enabling.
    void refresh();
    // Controls to record. A control id names the trigger: it then announces what changed
    // (kind 0) and, for the receive frequency edit, the channel's validity (kind 9).
    void commit(int controlId = 0);
    void imageChanged(const ImageChange& change);

private:
    struct Shown {
        uint32_t bcd = BcdFrequency::kNone;
        uint8_t step = StepCode::kNone;
        std::string text;  // what the edit showed when the value was set
    };
    void setEnabled(int id, bool enabled);
    void showFrequency(Shown& shown, int editId, int listId, uint32_t bcd);
    void readFrequency(Shown& shown, int editId, int listId);
    void showTones(Channel::Direction direction, int ctcssId, int dcsId);
    void applyEnabling();
    void receiveEditFinished();
    void receiveListChanged();
    void copyToTransmit();
    void announceEdit(int controlId, const std::vector<uint8_t>& before);

    PageContext& ctx_;
    int channelId_ = 0;
    FrequencyLimits limits_;
    bool narrow_ = false;
    bool fixed_ = false;
    std::vector<uint32_t> plan_;
    Shown rx_, tx_;
};

}  // namespace mq::pages
