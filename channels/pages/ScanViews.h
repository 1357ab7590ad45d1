#pragma once
// The scan-list editor: the view CViewScan with its sheet CScanSheet and the pages "Scan
// configuration" (CConfigPage: scan modes, priority channels, transmit while scanning,
// alerts) and "Channel list" (CChinnelListPage: the entry count and the sixteen members).
// Channels are offered by number and chosen by id, so that a scan list follows its channels
// when the channel list is renumbered.

#include <array>

#include "channels/ChannelBook.h"
#include "channels/pages/PageSupport.h"
#include "core/CommandIds.h"
#include "core/TextIds.h"
#include "ui/form/FormPage.h"
#include "ui/form/ListEditor.h"

namespace mq::pages {

namespace ScanId {
inline constexpr int kSheet = TextId::ScanCaption;
inline constexpr int kConfigPage = TextId::ScanConfigPage, kChannelPage = TextId::ScanChannelPage;
// Page "Scan configuration"; a label's id is its list's id minus one.
inline constexpr int kModeGroup = 3821, kPriorityGroup = 3822, kTxGroup = 3823, kAlertGroup = 3824;
inline constexpr int kToneScanMode = 3830, kSignallingScanMode = 3832, kPriority1Mode = 3834,
                     kPriority1Channel = ScanListRecord::kPriority1Control,
                     kPriority1DeleteAdd = 3837, kPriority2Mode = 3839,
                     kPriority2Channel = ScanListRecord::kPriority2Control,
                     kPriority2DeleteAdd = 3842, kSweepTime = 3844, kScanTxMode = 3846,
                     kHangTime = 3848, kDesignatedChannel = ScanListRecord::kDesignatedControl,
                     kHoldTime = 3852, kNuisanceReset = 3853, kNuisanceDelete = 3854,
                     kStartAlert = 3855, kEndAlert = 3856, kIncludeCurrent = 3857,
                     kPriorityAlert = 3860, kTalkback = 3861;
// Page "Channel list": member k's list is kFirstMember + k, its label kFirstMemberLabel + k.
inline constexpr int kMemberGroup = 3825, kEntryCount = TextId::ScanEntryCounts,
                     kFirstMember = ScanListRecord::kFirstMemberControl,
                     kFirstMemberLabel = TextId::ScanMember1;
}  // namespace ScanId

// Where a scan page finds its scan list: by id, so that a page outliving it writes nowhere.
struct ScanContext {
    PageContext& page;
    int scanListId = 0;
    ScanList* scanList() const;
    // Sends a field edit of a scan-page control (kind 0, its label and the page caption)
    // when the commit changed the record.
    void announceEdit(int controlId, int pageId, const char* pageClass,
                      const std::vector<uint8_t>& before) const;
};

// The lists that name a channel: one entry per valid channel, its number shown, its id as
// the code.
std::vector<ListItem> validChannelItems(const ChannelBook& book);

class CConfigPage {
public:
    explicit CConfigPage(ScanContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void refresh();
    void commit(int controlId = 0);
    // The channel lists again, for a channel list that changed.
    void refillChannels();
    // Enabling of the priority and designated-channel controls from the selected codes.
    void applyEnabling();

private:
    ScanContext& ctx_;
};

class CChinnelListPage {
public:
    explicit CChinnelListPage(ScanContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void refresh();
    void commit(int controlId = 0);
    void refillChannels();
    // Members 1 to the entry count are enabled, the others disabled (still written).
    void applyEntryCount();

private:
    ScanContext& ctx_;
};

class CScanSheet {
public:
    explicit CScanSheet(ScanContext& context)
        : ctx_(context), config_(context), members_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void show(int scanListId);
    void commit();
    void refillChannels();
    int activePage() const;
    void setActivePage(int index);
    static int& lastActivePage();

private:
    ScanContext& ctx_;
    CConfigPage config_;
    CChinnelListPage members_;
};

class CViewScan : public ui::FormPage {
public:
    explicit CViewScan(ChannelBook& book);
    ~CViewScan() override;

    void initialUpdate() override;
    void commit() override;
    void refresh() override;
    // Channels added, deleted or emptied: both pages commit and offer the channels anew.
    void imageChanged(const ImageChange& change) override;
    void position(int number) override;
    void navigate(NavCommand command, int number) override;
    bool showEntry(int recordId, int controlId) override;
    int helpTopic() const override;

    ScanList* current() const { return lists_.current(); }
    CScanSheet& sheet() { return sheet_; }

private:
    PageContext page_;
    ScanContext ctx_;
    CScanSheet sheet_;
    ui::ListEditor<ScanList> lists_;
};

// Removes a scan list (refused while only one remains); its log entries go first.
bool removeScanList(ChannelBook& book, size_t at);

}  // namespace mq::pages
