#pragma once
// The volume, microphone, miscellaneous and mode editors: each edits its section through the
// section's control table, with the few rules of its own below.

#include "core/CommandIds.h"
#include "settings/MicrophoneData.h"
#include "settings/MiscData.h"
#include "settings/ModeData.h"
#include "settings/VolumeData.h"
#include "settings/pages/SectionPage.h"

namespace mq::pages {

// Alert tone and emergency alarm volumes; the seven other volumes are kept as loaded.
class CViewVolume : public SectionPage {
public:
    explicit CViewVolume(VolumeData& volume);
};

class CViewMicphone : public SectionPage {
public:
    explicit CViewMicphone(MicrophoneData& microphone);
};

// Squelch, CTCSS tail revert, battery save, LEDs and the channel change beep. Battery save
// mode can be chosen only while a battery save delay is set.
class CViewMis : public SectionPage {
public:
    explicit CViewMis(MiscData& misc);
    // Another editor added or deleted a record: store and look at the enabling again.
    void imageChanged(const ImageChange& change) override;

protected:
    void setUp() override;
    void afterLoad() override;
    void edited(int id, ui::FormEvent event) override;

private:
    MiscData& misc_;
};

// Factory clone mode goes with clone mode: enabled only while clone mode is checked, and
// cleared with it.
class CViewMode : public SectionPage {
public:
    explicit CViewMode(ModeData& mode);

protected:
    void afterLoad() override;
    void edited(int id, ui::FormEvent event) override;

private:
    void coupleCloneModes();
};

}  // namespace mq::pages
