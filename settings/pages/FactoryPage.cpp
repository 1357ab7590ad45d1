/*
 * Builds the factory-mode form over a private copy of the radio information and moves values
 * between that copy, the form and the radio. The constructor copies the bytes and the stored model
 * code, adds each edit with its label at the edit's id minus one, and lays the rows out.
 * initialUpdate relabels the form, records the fields as opened and calls show, which fills the
 * form from the copy. Read and Write first identify the radio through the link, which refreshes
 * the firmware, type and model code. Read then replaces the copy with the radio's bytes; Write
 * commits the form into the copy and sends it.
 */
#include "settings/pages/FactoryPage.h"

#include <algorithm>
#include <charconv>

#include "core/TextIds.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace FactoryId;
using ui::ControlKind;
using ui::FormEvent;
namespace L = ui::layout;

namespace {

// Radio group number shared by the Open and Close buttons.
constexpr int kTuneSwitchButtons = 1;
// Characters allowed in the range id and frequency edits.
constexpr const char* kDigits = "0123456789";

// The model code the radio reported last: the text in the information's last 12 bytes.
std::string storedModelCode(std::span<const std::uint8_t> info) {
    const auto code = info.subspan(RadioInfoData::kModelCode.byte, 12);
    // The text ends at the first 0 or 0xFF byte, or after all 12 bytes if neither appears; for
    // example the bytes 'A', 'B', 0 give "AB".
    auto end =
        std::find_if(code.begin(), code.end(), [](std::uint8_t b) { return b == 0 || b == 0xFF; });
    return std::string(code.begin(), end);
}

void addEdit(ui::Form& f, int id, int maxLength, const char* allowed = "") {
    auto& c = f.add(id, ControlKind::Edit);
    c.maxLength = maxLength;
    c.allowedChars = allowed;
}

// A number typed into an edit; `fallback` when it holds none.
int numberIn(const std::string& text, int fallback) {
    // Only a full parse counts: "12" gives 12, while "12a", "", "+5" or a value beyond int give
    // the fallback.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string selectedLabel(const ui::Control& c, const std::string& fallback) {
    // With no selection (index below 0) the fallback is kept, so commit leaves the stored value
    // alone.
    return c.selection >= 0 ? c.items[static_cast<std::size_t>(c.selection)].label : fallback;
}

void selectLabel(ui::Form& f, int id, const std::string& label) {
    const auto& items = f[id].items;
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ListItem& i) { return i.label == label; });
    // Picks the first item whose label matches; with no match the selection is set to -1.
    f.setSelection(id, it == items.end() ? -1 : static_cast<int>(it - items.begin()));
}

}  // namespace

FactoryPage::FactoryPage(std::span<const std::uint8_t> info, std::string radioType,
                         FactoryLink link)
    : FormPage("CDlgFactory"), radioType_(std::move(radioType)), link_(std::move(link)) {
    // The dialog edits info_ only; the caller's bytes are read here and nowhere else.
    std::copy(info.begin(), info.end(), info_.bytes().begin());
    // Replaced by each successful identify, and passed to storeFactoryFields on commit.
    modelCode_ = storedModelCode(info_.bytes());
    auto& f = form();
    // Each label takes the id one below its control's id; the layout rows rely on this pairing.
    f.add(kModel - 1, ControlKind::Label, "Model Name:");
    addEdit(f, kModel, 12);
    f.add(kBandFlag - 1, ControlKind::Label, "U/V Band Flag");
    f.add(kBandFlag, ControlKind::ComboBox);
    f.add(kRangeId - 1, ControlKind::Label, "Frequency Range ID");
    addEdit(f, kRangeId, 3, kDigits);
    f.add(kRangeLabel, ControlKind::Label, "Frequency Range:");
    addEdit(f, kLower, 4, kDigits);
    f.add(kTilde, ControlKind::Label, "~");
    addEdit(f, kUpper, 4, kDigits);
    f.add(kSignalling - 1, ControlKind::Label, "Signaling Type:");
    f.add(kSignalling, ControlKind::ComboBox);
    f.add(kSerial - 1, ControlKind::Label, "Serial Number:");
    addEdit(f, kSerial, 16);
    f.add(kFirmware - 1, ControlKind::Label, "Firmware Version:");
    // Firmware and model id are outputs only: initialUpdate and identify fill them.
    f.add(kFirmware, ControlKind::Edit).readOnly = true;
    f.add(kModelId - 1, ControlKind::Label, "MODELID:");
    f.add(kModelId, ControlKind::Edit).readOnly = true;
    f.add(kLanguage - 1, ControlKind::Label, "language:");
    f.add(kLanguage, ControlKind::ComboBox);
    f.add(kRead, ControlKind::PushButton, "Read");
    f.add(kWrite, ControlKind::PushButton, "Write");
    // The bool results are dropped here; per the link's contract, each exchange shows its own
    // messages.
    f.on(kRead, FormEvent::Clicked, [this] { read(); });
    f.on(kWrite, FormEvent::Clicked, [this] { write(); });
    f.add(kTuneSwitchGroup, ControlKind::GroupBox, "Manual Tune Switch");
    for (auto [id, caption] : {std::pair{kTuneOpen, "Open"}, std::pair{kTuneClose, "Close"}}) {
        f.add(id, ControlKind::RadioButton, caption);
        f.setRadioGroup(id, kTuneSwitchButtons);
    }
    f.add(kWriteTuneSwitch, ControlKind::PushButton, "Write Tune Switch");
    // Does nothing when the link has no findRadio.
    f.on(kWriteTuneSwitch, FormEvent::Clicked, [this] {
        if (link_.findRadio)
            link_.findRadio();
    });
    // The range row holds the label, the lower edit, then the tilde together with the upper edit.
    f.setLayout(L::column({
        L::row(kModel - 1, kModel),
        L::row(kBandFlag - 1, kBandFlag),
        L::row(kRangeId - 1, kRangeId),
        L::row(kRangeLabel, kLower, {kTilde, kUpper}),
        L::row(kSignalling - 1, kSignalling),
        L::row(kSerial - 1, kSerial),
        L::row(kFirmware - 1, kFirmware),
        L::row(kModelId - 1, kModelId),
        L::row(kLanguage - 1, kLanguage),
        L::columns({L::control(kRead), L::control(kWrite), L::stretch()}),
        L::group(kTuneSwitchGroup, {L::columns({L::control(kTuneOpen), L::control(kTuneClose),
                                                L::control(kWriteTuneSwitch), L::stretch()})}),
    }));
}

void FactoryPage::initialUpdate() {
    ui::relabel(form(), kDialog);
    // Snapshot taken before any edit, so opened() can be compared with the fields of info() after
    // the dialog closes.
    opened_ = info_.factoryFields();
    // Shows the type given at construction until an identify replaces it.
    form().setText(kModelId, radioType_);
    show();
}

void FactoryPage::show() {
    auto& f = form();
    // Reads from the copy, not from the form, so after a read the form shows what the radio sent.
    const auto fields = info_.factoryFields();
    f.setText(kModel, fields.modelName);
    selectLabel(f, kBandFlag, fields.bandFlag);
    f.setText(kRangeId, std::to_string(fields.rangeId));
    f.setText(kLower, std::to_string(fields.lowerMHz));
    f.setText(kUpper, std::to_string(fields.upperMHz));
    selectLabel(f, kSignalling, fields.signallingType);
    f.setText(kSerial, fields.serialNumber);
    selectLabel(f, kLanguage, fields.language);
}

void FactoryPage::commit() {
    const auto& f = form();
    // Starting from the stored fields means every control that holds nothing usable falls back to
    // its stored value.
    auto fields = info_.factoryFields();
    fields.modelName = f[kModel].text;
    fields.bandFlag = selectedLabel(f[kBandFlag], fields.bandFlag);
    // The range ID has seven bits; what does not fit keeps the stored one.
    const int rangeId = numberIn(f[kRangeId].text, fields.rangeId);
    // For example, 200 is above 0x7F (127) and keeps the stored id, while 127 is taken.
    fields.rangeId = rangeId >= 0 && rangeId <= 0x7F ? rangeId : fields.rangeId;
    // The frequencies are only parsed; no range or lower-below-upper check is made here.
    fields.lowerMHz = numberIn(f[kLower].text, fields.lowerMHz);
    fields.upperMHz = numberIn(f[kUpper].text, fields.upperMHz);
    fields.signallingType = selectedLabel(f[kSignalling], fields.signallingType);
    fields.serialNumber = f[kSerial].text;
    fields.language = selectedLabel(f[kLanguage], fields.language);
    info_.storeFactoryFields(fields, modelCode_);
}

bool FactoryPage::identify() {
    FactoryRadio radio;
    // On failure the form and modelCode_ stay as they were.
    if (!link_.identify(radio))
        return false;
    form().setText(kFirmware, radio.firmware);
    form().setText(kModelId, radio.radioType);
    modelCode_ = radio.modelCode;
    return true;
}

bool FactoryPage::read() {
    if (!identify())
        return false;
    // The exchange works on a scratch array seeded from the copy, so a failed read leaves info_
    // untouched.
    RadioInfoBytes bytes{};
    std::copy(info_.bytes().begin(), info_.bytes().end(), bytes.begin());
    if (!link_.read(bytes))
        return false;
    std::copy(bytes.begin(), bytes.end(), info_.bytes().begin());
    show();
    return true;
}

bool FactoryPage::write() {
    // Identify comes first so that commit stores the model code the radio just reported.
    if (!identify())
        return false;
    // The commit happens before sending, so the copy holds the form's values even if the write
    // then fails.
    commit();
    RadioInfoBytes bytes{};
    std::copy(info_.bytes().begin(), info_.bytes().end(), bytes.begin());
    return link_.write(bytes);
}

}  // namespace mq::pages
