#include "app/pages/ViewRadio.h"

#include "image/RadioImage.h"
#include "ui/form/Relabel.h"

namespace mq::app {

using ui::ControlKind;

CViewRadio::CViewRadio(RadioImage& image) : FormPage("CViewRadio"), image_(image) {
    auto& f = form();
    std::vector<ui::LayoutItem> rows;
    for (int label = 1110; label <= 1120; label += 2) {
        f.add(label, ControlKind::Label);
        f.add(label + 1, ControlKind::Edit).readOnly = true;
        rows.push_back(ui::layout::row(label, label + 1));
    }
    f.add(kDialogId, ControlKind::GroupBox);
    f.setLayout(ui::layout::column({ui::layout::group(kDialogId, rows), ui::layout::stretch()}));
}

void CViewRadio::initialUpdate() {
    ui::relabel(form(), kDialogId);
    refresh();
}

void CViewRadio::refresh() {
    auto t = image_.radioInfo().displayTexts();
    auto& f = form();
    f.setText(kModelField, t[RadioInfoData::ModelName]);
    f.setText(kRangeField, t[RadioInfoData::FrequencyRange]);
    f.setText(kSerialField, t[RadioInfoData::SerialNumber]);
    f.setText(kFirmwareField, t[RadioInfoData::Firmware]);
    f.setText(kSignallingField, t[RadioInfoData::SignallingType]);
    f.setText(kDateField, t[RadioInfoData::LastProgrammed]);
}

}  // namespace mq::app
