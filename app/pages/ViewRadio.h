#pragma once
// The radio information view: six read-only fields showing the radio information block's
// display texts. Loaded when opened and on every refresh request; it never writes.

#include "ui/form/FormPage.h"

namespace mq {
class RadioImage;
}

namespace mq::app {

class CViewRadio : public ui::FormPage {
public:
    static constexpr int kDialogId = 1109;
    // Labels 1110, 1112, ... 1120 and their fields 1111, 1113, ... 1121.
    static constexpr int kModelField = 1111, kRangeField = 1113, kSerialField = 1115,
                         kFirmwareField = 1117, kSignallingField = 1119, kDateField = 1121;

    explicit CViewRadio(RadioImage& image);
    void initialUpdate() override;
    void refresh() override;
    int helpTopic() const override { return 32800; }  // the help page on editing

private:
    RadioImage& image_;
};

}  // namespace mq::app
