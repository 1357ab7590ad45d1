/*
 * Builds the base-band dialog: a top strip holds the allow switch, the TX/RX buttons and
 * READ/WRITE, and below it a page group with the union of TX and RX controls sits beside a common
 * group. Each control id exists once. load fills the controls from the copy tuning_, and
 * applyEnabling then enables only the shown page's controls when tuning is allowed. commit stores
 * the shown page and the common registers back. read and write pass the copy through link_ and
 * report the outcome through inform.
 */
#include "service/pages/BaseBandPage.h"

#include <algorithm>

#include "core/TextIds.h"
#include "ui/form/RecordBinding.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace BaseBandId;
using ui::ControlKind;
using ui::FormEvent;
namespace L = ui::layout;

namespace {

constexpr int kPageButtons = 1;

// Every control either page binds, each once, in the order of the layout.
const std::vector<ControlField>& allPageControls() {
    // Built once: the TX controls, then every RX control whose id the TX table lacks, so a control
    // shared by both pages is added to the form a single time.
    static const std::vector<ControlField> all = [] {
        std::vector<ControlField> v(baseband::kTxControls.begin(), baseband::kTxControls.end());
        for (const auto& c : baseband::kRxControls)
            if (!findControl(v, c.control))
                v.push_back(c);
        return v;
    }();
    return all;
}

// English captions; the language file relabels them.
struct Caption {
    int id;
    const char* text;
};
// Entries written as id - 1 are the labels of edits, which sit one id below their edit, as rowOf
// expects.
constexpr Caption kCaptions[] = {
    {kFirstGainLabel, "Width MIC GAIN"},
    {kLpf, "LPF"},
    {kCompandor, "Compandor"},
    {kCompandorTime - 1, "Compandor TIME"},
    {kCompandorControl - 1, "Compandor CONTROL"},
    {kPreEmphasisOff, "Pre-emphasis not allowed"},
    {kPreEmphasisCharacteristic, "Pre-emphasis characteristic"},
    {kDeEmphasisOff, "De-emphasis not allowed"},
    {kDeEmphasisCharacteristic, "De-emphasis characteristic"},
    {kTxGain - 1, "Tx GAIN"},
    {kNarrowAafGain - 1, "NARROW AAF GAIN"},
    {kRow5LeftLabel, "Width FNG TX"},
    {kRow5RightLabel, "NARROW FNG TX"},
    {kDacFsLabel, "Width DAC FS"},
    {kWideVol - 1, "Width VOL Control[dB]"},
    {kNarrowVol - 1, "NARROW VOL Control"},
    {kWideNoiseHigh - 1, "Wide noise detect high threshold"},
    {kWideNoiseLow - 1, "Wide noise detect low threshold"},
    {kNarrowNoiseHigh - 1, "Narrow noise detect high threshold"},
    {kNarrowNoiseLow - 1, "Narrow noise detect low threshold"},
    {kSqOpen - 1, "SQ Open Threshold"},
    {kSqShut - 1, "SQ Shut Threshold"},
    {kTxVoiceHpf - 1, "TX Voice HPF Bypass"},
    {kRxVoiceHpf - 1, "RX Voice HPF Bypass"},
    {kTxVoiceLpf - 1, "TX Voice LPF Bypass"},
    {kRxVoiceLpf - 1, "RX Voice LPF Bypass"},
    {kToneLpf, "CTCSS/CDCSS LPF Bypass"},
    {kToneHpf, "CTCSS/CDCSS HPF Bypass"},
    {kRxCtcssHpfBw - 1, "RX CTCSS HPF BW Setting"},
    {kRxCdcssHpfBw - 1, "RX CDCSS HPF BW Setting"},
    {kPreDeEmphasis, "Pre/De Emph"},
    {kWideSqOpenAdjust - 1, "Adjust wide SQ open threshold"},
    {kWideSqShutAdjust - 1, "Adjust wide SQ shut threshold"},
    {kNarrowSqOpenAdjust - 1, "Adjust narrow SQ open threshold"},
    {kNarrowSqShutAdjust - 1, "Adjust narrow SQ shut threshold"},
};

const char* captionOf(int id) {
    for (const auto& c : kCaptions)
        if (c.id == id)
            return c.text;
    // An id without an entry gets an empty caption.
    return "";
}

// The label of an edit; none for a check box (its caption is its own) and for the right-hand
// DAC FS edit, which shares its row's label with the left one.
int labelOf(const ControlField& c) {
    if (c.kind == mq::ControlKind::Check || c.control == kDacFsRight)
        return 0;
    return c.labelId();
}

// The control and its label as a layout row: a check box carries its own caption.
ui::LayoutItem rowOf(const ControlField& c) {
    // An edit's row is its label, one id below, followed by the edit.
    return c.kind == mq::ControlKind::Check ? L::control(c.control)
                                            : L::row(c.control - 1, c.control);
}

void addControl(ui::Form& f, const ControlField& c) {
    if (c.kind == mq::ControlKind::Check) {
        f.add(c.control, ControlKind::CheckBox, captionOf(c.control));
        return;
    }
    // A label of zero means no label control is added.
    if (int label = labelOf(c))
        f.add(label, ControlKind::Label, captionOf(label));
    f.add(c.control, ControlKind::Edit);
}

}  // namespace

BaseBandPage::BaseBandPage(const TuningBytes& tuning, BaseBandLink link)
    : FormPage("CDlgBaseBand"), tuning_(tuning), link_(std::move(link)) {
    auto& f = form();
    f.add(kAllowTune, ControlKind::CheckBox, "Allow Base Band Tune");
    f.on(kAllowTune, FormEvent::Clicked, [this] { applyEnabling(); });
    // Both buttons share radio group kPageButtons, so checking one clears the other.
    for (auto [id, caption] : {std::pair{kTx, "TX"}, std::pair{kRx, "RX"}}) {
        f.add(id, ControlKind::RadioButton, caption);
        f.setRadioGroup(id, kPageButtons);
    }
    f.on(kTx, FormEvent::Clicked, [this] { showPage(false); });
    f.on(kRx, FormEvent::Clicked, [this] { showPage(true); });
    f.add(kPageGroup, ControlKind::GroupBox);
    f.add(kCommonGroup, ControlKind::GroupBox, "Common");

    std::vector<ui::LayoutItem> page;
    for (const auto& c : allPageControls()) {
        addControl(f, c);
        // The DAC FS pair shares one row under kDacFsLabel; the right edit is placed in that row
        // and not as a row of its own.
        if (c.control == kDacFsLeft)
            page.push_back(L::row(kDacFsLabel, kDacFsLeft, {kDacFsRight}));
        else if (c.control != kDacFsRight)
            page.push_back(rowOf(c));
    }
    std::vector<ui::LayoutItem> common;
    for (const auto& c : baseband::kCommonControls) {
        // The allow switch sits in the top strip, so it is left out of the common group.
        if (c.control == kAllowTune)
            continue;
        addControl(f, c);
        common.push_back(rowOf(c));
    }
    f.add(kRead, ControlKind::PushButton, "READ");
    f.add(kWrite, ControlKind::PushButton, "WRITE");
    f.on(kRead, FormEvent::Clicked, [this] { read(); });
    f.on(kWrite, FormEvent::Clicked, [this] { write(); });
    f.setLayout(L::column({
        L::columns({L::control(kAllowTune), L::control(kTx), L::control(kRx), L::stretch(),
                    L::control(kRead), L::control(kWrite)}),
        L::columns(
            {L::group(kPageGroup, std::move(page)), L::group(kCommonGroup, std::move(common))}),
    }));
}

void BaseBandPage::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kDialog);
    // The edits take the range of values their register's width allows.
    for (auto table : {std::span<const ControlField>(allPageControls()),
                       std::span<const ControlField>(baseband::kCommonControls)}) {
        for (const auto& c : table)
            if (c.kind == mq::ControlKind::Edit)
                f.setNumeric(c.control, ui::parseNumericParams(language().text(choicesIdOf(c))));
    }
    // TX is checked to match rx_, which starts false.
    f.setChecked(kTx, true);
    load();
}

std::span<const ControlField> BaseBandPage::pageControls() const {
    if (rx_)
        return baseband::kRxControls;
    return baseband::kTxControls;
}

void BaseBandPage::load() {
    auto& f = form();
    const bool rx = rx_;
    // The page group takes the caption of the TX or RX button.
    f.setCaption(kPageGroup, f[rx ? kRx : kTx].caption);
    auto caption = [&](int id, int rxText) {
        const std::string text = language().text(rx ? rxText : id);
        // Three labels have their own RX text; an empty language text falls back to the English
        // caption.
        f.setCaption(id, text.empty() ? captionOf(id) : text);
    };
    caption(kFirstGainLabel, kRxFirstGainText);
    caption(kRow5LeftLabel, kRxRow5LeftText);
    caption(kRow5RightLabel, kRxRow5RightText);
    // The other page's registers first: its controls stay on view (disabled) with their
    // values, and the shared controls end up with this page's.
    ui::loadRecord(f, tuning_,
                   rx ? std::span<const ControlField>(baseband::kTxControls)
                      : std::span<const ControlField>(baseband::kRxControls));
    ui::loadRecord(f, tuning_, pageControls());
    ui::loadRecord(f, tuning_, baseband::kCommonControls);
    // Runs after the loads so that enabling follows the allow check state they leave.
    applyEnabling();
}

void BaseBandPage::applyEnabling() {
    auto& f = form();
    const bool allowed = f[kAllowTune].checked;
    f.setEnabled(kTx, allowed);
    f.setEnabled(kRx, allowed);
    for (const auto& c : allPageControls()) {
        // Controls of the other page stay visible but disabled; a control present in both tables
        // is enabled on either page.
        const bool onPage = findControl(pageControls(), c.control) != nullptr;
        f.setEnabled(c.control, allowed && onPage);
        if (int label = labelOf(c))
            f.setEnabled(label, allowed && onPage);
    }
    for (const auto& c : baseband::kCommonControls) {
        if (c.control == kAllowTune)
            continue;
        f.setEnabled(c.control, allowed);
        if (int label = labelOf(c))
            f.setEnabled(label, allowed);
    }
}

void BaseBandPage::commit() {
    // Only the shown page is stored, because the other page's controls are disabled and still hold
    // what load put there.
    ui::storeRecord(form(), tuning_, pageControls());
    ui::storeRecord(form(), tuning_, baseband::kCommonControls);
}

void BaseBandPage::showPage(bool rx) {
    if (rx == rx_)
        return;
    // Commits while rx_ still names the shown page, so its edits reach the copy before load
    // overwrites the controls.
    commit();
    rx_ = rx;
    load();
}

bool BaseBandPage::read() {
    // On failure the form is not reloaded; on success load shows the registers just read.
    if (!link_.read(tuning_)) {
        link_.inform(MessageId::TuneReadFailed);
        return false;
    }
    load();
    link_.inform(MessageId::BaseBandReadDone);
    return true;
}

bool BaseBandPage::write() {
    // Commits first so that edits still on the form are part of what is written.
    commit();
    const bool ok = link_.write(tuning_);
    link_.inform(ok ? MessageId::ServiceWriteDone : MessageId::TuneWriteFailed);
    return ok;
}

}  // namespace mq::pages
