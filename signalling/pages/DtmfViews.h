#pragma once
// The DTMF system editor: the view CViewDTMFSystem with its sheet CDTMFSysSheet and the pages
// "Basic" (CPageDTMFSystemBase: the primary ID, PTT ID type, side tone and short beep) and
// "Advanced" (CPageDTMFSystemAdvance: pretime and digit timing). The radio holds one DTMF
// system; the editor works on the first of the list.

#include <map>
#include <string>

#include "core/TextIds.h"
#include "signalling/DTMFSystemData.h"
#include "ui/form/FormPage.h"
#include "ui/form/ListEditor.h"

namespace mq::pages {

namespace DtmfId {
inline constexpr int kSheet = TextId::DtmfTitle;
inline constexpr int kBasicPage = TextId::DtmfBasicTab, kAdvancedPage = TextId::DtmfAdvancedTab;
inline constexpr int kIdGroup = 5305, kTimingGroup = 5341;
inline constexpr int kId = DTMFSystemData::kIdControl, kPttIdType = TextId::DtmfPttIdTypes,
                     kSideTone = TextId::DtmfSideTone, kShortBeep = TextId::DtmfShortBeep,
                     kTransmitTone = TextId::DtmfTransmitTone;
inline constexpr int kPretime = TextId::DtmfPretimes, kDigitDuration = TextId::DtmfDigitDurations,
                     kDigitInterval = TextId::DtmfDigitIntervals;
// What the ID edit takes: the DTMF digits, letters in either case.
inline constexpr const char* kIdChars = "0123456789abcdABCD*#";
}  // namespace DtmfId

// Where both pages find the record: by id, so that a page outliving it writes nowhere.
struct DtmfContext {
    ui::Form& form;
    DTMFSystemList& systems;
    const void* sender;
    int systemId = 0;
    DTMFSystemData* system() const { return systemId ? systems.findById(systemId) : nullptr; }
};

class CPageDTMFSystemBase {
public:
    explicit CPageDTMFSystemBase(DtmfContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void refresh();
    // The ID (when changed), the PTT ID type and the check boxes into the record.
    void commit();

private:
    DtmfContext& ctx_;
};

class CPageDTMFSystemAdvance {
public:
    explicit CPageDTMFSystemAdvance(DtmfContext& context) : ctx_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void refresh();
    // Stores the three lists; a list whose text changed since it took the focus announces
    // the edit with its label, the page caption and the texts before and after.
    void commit(int controlId = 0);

private:
    DtmfContext& ctx_;
    std::map<int, std::string> shown_;  // the text of each list when it took the focus
};

class CDTMFSysSheet {
public:
    explicit CDTMFSysSheet(DtmfContext& context)
        : ctx_(context), basic_(context), advanced_(context) {}
    void addControls();
    ui::LayoutItem layout() const;
    void setUp();
    void show(int systemId);
    void commit();
    int activePage() const;
    void setActivePage(int index);
    CPageDTMFSystemAdvance& advanced() { return advanced_; }
    static int& lastActivePage();

private:
    DtmfContext& ctx_;
    CPageDTMFSystemBase basic_;
    CPageDTMFSystemAdvance advanced_;
};

class CViewDTMFSystem : public ui::FormPage {
public:
    explicit CViewDTMFSystem(DTMFSystemList& systems);
    ~CViewDTMFSystem() override;

    void initialUpdate() override;
    void commit() override;
    void refresh() override;
    void imageChanged(const ImageChange& change) override;
    void position(int number) override;
    void navigate(NavCommand command, int number) override;
    int helpTopic() const override;

    DTMFSystemData* current() const { return systems_.current(); }

private:
    DtmfContext ctx_;
    CDTMFSysSheet sheet_;
    ui::ListEditor<DTMFSystemData> systems_;
};

}  // namespace mq::pages
