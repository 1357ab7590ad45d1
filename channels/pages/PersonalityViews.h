#pragma once
// The personality editor: the view CViewPersonality with its sheet CPersonalitySheet, the
// page "RXTX" (CPersonalityRXTXPage: transmit admission and the time-out timer) and, for the
// MQ-370 only, the page "Signaling" (CPersonalitySignalPage: transmit optional signalling).

#include <string>
#include <vector>

#include "channels/ChannelBook.h"
#include "channels/pages/PageSupport.h"
#include "core/CommandIds.h"
#include "ui/form/FormPage.h"
#include "ui/form/ListEditor.h"

namespace mq::pages {

namespace PersId {
inline constexpr int kSheet = 2310, kRxTxPage = 2311, kSignalPage = 2313;
inline constexpr int kTimerGroup = 2315;
inline constexpr int kTxAdmitLabel = 2320, kTxAdmit = 2321, kCarrierGoneLabel = 2322,
                     kCarrierGone = 2323, kTxTimeoutLabel = 2324, kTxTimeout = 2325,
                     kPreAlertLabel = 2326, kPreAlert = 2327, kRekeyLabel = 2328, kRekey = 2329,
                     kResetLabel = 2330, kReset = 2331, kBusyLockout = 2341;
inline constexpr int kSignalGroup = 2400, kRxSignallingLabel = 2401, kRxSignalling = 2402,
                     kRxSystemLabel = 2403, kRxSystem = 2404, kTxSignallingLabel = 2406,
                     kTxSignalling = 2407, kTxSystemLabel = 2408, kTxSystem = 2409,
                     kPhoneSystemLabel = 2410, kPhoneSystem = 2411, kDecodeLabel = 2412,
                     kDecodeCondition = 2413;
}  // namespace PersId

class CPersonalityRXTXPage {
public:
    explicit CPersonalityRXTXPage(PageContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    // After relabeling: keeps the full pre-alert list.
    void setUp();
    void attach(int personalityId) { personalityId_ = personalityId; }
    Personality* personality() const;
    void refresh();
    void commit(int controlId = 0);

private:
    // Offers the saved pre-alert entries the time-out allows and selects `code` among
    // them. When it is not offered, a user's change of the time-out or the admission
    // selects the first entry; showing a personality selects nothing, so that the stored
    // value stays.
    void rebuildPreAlert(int code, bool userChange);
    void applyAdmission(int preAlertCode, bool userChange);
    // The pre-alert code the list shows, or the stored one when it shows none.
    int preAlertCode() const;
    void setEnabled(int id, bool enabled);

    PageContext& ctx_;
    int personalityId_ = 0;
    std::vector<ListItem> savedPreAlert_;
};

class CPersonalitySignalPage {
public:
    explicit CPersonalitySignalPage(PageContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void attach(int personalityId) { personalityId_ = personalityId; }
    Personality* personality() const;
    void refresh();
    void commit(int controlId = 0);

private:
    PageContext& ctx_;
    int personalityId_ = 0;
    // RX Optional Signaling and Signaling Decode Condition have no place in the record: the
    // page shows its own last choice again (codes; -1 none).
    int rxSignalling_ = -1, decodeCondition_ = -1;
};

class CPersonalitySheet {
public:
    CPersonalitySheet(PageContext& context, bool withSignalling);
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void show(int personalityId);
    void commit();
    int activePage() const;
    void setActivePage(int index);
    bool hasSignalling() const { return withSignalling_; }
    CPersonalityRXTXPage& rxtx() { return rxtx_; }
    CPersonalitySignalPage& signalling() { return signal_; }
    static int& lastActivePage();

private:
    PageContext& ctx_;
    bool withSignalling_;
    CPersonalityRXTXPage rxtx_;
    CPersonalitySignalPage signal_;
};

class CViewPersonality : public ui::FormPage {
public:
    explicit CViewPersonality(ChannelBook& book);
    ~CViewPersonality() override;

    void initialUpdate() override;
    void commit() override;
    void refresh() override;
    void imageChanged(const ImageChange& change) override;
    void position(int number) override;
    void navigate(NavCommand command, int number) override;
    int helpTopic() const override;

    Personality* current() const { return personalities_.current(); }
    CPersonalitySheet& sheet() { return sheet_; }

private:
    PageContext ctx_;
    CPersonalitySheet sheet_;
    ui::ListEditor<Personality> personalities_;
};

}  // namespace mq::pages
