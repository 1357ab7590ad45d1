#pragma once
// The radio information view: six read-only fields bound to the radio information block
// (RadioInfoData::kControls). Loaded when opened and on every refresh request; it never
// writes.

#include "core/CommandIds.h"
#include "ui/form/FormPage.h"

namespace mq {
class RadioImage;
}

namespace mq::app {

class CViewRadio : public ui::FormPage {
public:
    static constexpr int kDialogId = 1109;

    explicit CViewRadio(RadioImage& image);
    void initialUpdate() override;
    void refresh() override;
    int helpTopic() const override { return CommandId::RadioInformation; }  // on editing

private:
    RadioImage& image_;
};

}  // namespace mq::app
