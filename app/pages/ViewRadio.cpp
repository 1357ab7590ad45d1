/*
 * Shows the radio information block as six read-only fields and never writes it back. The
 * constructor puts each edit control below a label whose id is the field id minus one, places all
 * rows in a group box, and adds a stretch that keeps them at the top. initialUpdate relabels the
 * controls before the first load, and refresh reloads the fields from the image's radio
 * information bytes.
 */
#include "app/pages/ViewRadio.h"

#include "image/RadioImage.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::app {

using ui::ControlKind;

CViewRadio::CViewRadio(RadioImage& image) : FormPage("CViewRadio"), image_(image) {
    auto& f = form();
    // The fields in the order of the dialog, each below its label.
    const int fields[] = {RadioInfoData::kModelControl,      RadioInfoData::kRangeControl,
                          RadioInfoData::kSerialControl,     RadioInfoData::kFirmwareControl,
                          RadioInfoData::kSignallingControl, RadioInfoData::kDateControl};
    std::vector<ui::LayoutItem> rows;
    for (int field : fields) {
        f.add(field - 1, ControlKind::Label);
        f.add(field, ControlKind::Edit).readOnly = true;
        rows.push_back(ui::layout::row(field - 1, field));
    }
    f.add(kDialogId, ControlKind::GroupBox);
    f.setLayout(ui::layout::column({ui::layout::group(kDialogId, rows), ui::layout::stretch()}));
}

void CViewRadio::initialUpdate() {
    ui::relabel(form(), kDialogId);
    refresh();
}

void CViewRadio::refresh() {
    ui::loadRecord(form(), image_.radioInfo().bytes(), RadioInfoData::kControls);
}

}  // namespace mq::app
