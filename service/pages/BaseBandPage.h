#pragma once
// The "Base Band" dialog on the form model: the audio registers of the transmitter (TX page)
// or the receiver (RX page) in one set of controls, the common registers beside them, and the
// switch that allows base-band tuning at all. The dialog works on a copy of the tuning data:
// switching page stores the page that was shown, READ and WRITE move the registers to and
// from the radio, and whoever shows the dialog takes the copy over when it closes.

#include <functional>

#include "core/CommandIds.h"
#include "service/BaseBandControls.h"
#include "service/pages/TuningPages.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// The radio as the base-band dialog uses it; both return whether the radio took part fully.
struct BaseBandLink {
    std::function<bool(TuningBytes&)> read;  // the registers into the copy (both blocks or none)
    std::function<bool(const TuningBytes&)> write;
    std::function<void(int messageId)> inform;
};

class BaseBandPage : public ui::FormPage {
public:
    BaseBandPage(const TuningBytes& tuning, BaseBandLink link);
    void initialUpdate() override;
    // Stores the visible page and the common registers into the copy (OK does, Cancel not).
    void commit() override;
    int helpTopic() const override { return CommandId::BaseBand; }

    bool rxPage() const { return rx_; }
    // The RX or TX button.
    void showPage(bool rx);
    bool read();
    bool write();
    const TuningBytes& tuning() const { return tuning_; }

private:
    std::span<const ControlField> pageControls() const;
    void load();
    void applyEnabling();

    TuningBytes tuning_;
    BaseBandLink link_;
    bool rx_ = false;
};

}  // namespace mq::pages
