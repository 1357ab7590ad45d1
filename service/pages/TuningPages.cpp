/*
 * Drives the two alignment dialogs over a TuningLink. TuningPage looks up the chosen list code in
 * table_, turns its base and mask into TuningPoints, and reads the first point from the radio. It
 * then runs a TuneSubItemPage over a copy of the tuning bytes and takes the copy back only after
 * OK and an acknowledged end. The sub page tracks group_ and the selected tab, and currentIndex
 * turns the two into the radio index used by read, write and transmit. A failed exchange reports
 * its message and closes the dialog through fail.
 */
#include "service/pages/TuningPages.h"

#include <algorithm>

#include "core/TextIds.h"
#include "ui/form/Relabel.h"

namespace mq::pages {

using namespace TuningId;
using ui::ControlKind;
using ui::FormEvent;
namespace L = ui::layout;

namespace {

// Both bars run from 0 to 255. The value bar moves by 1 or 10, and the volume bar by 8 or 24.
constexpr int kValueMaximum = 255;
constexpr int kValueLineStep = 1, kValuePageStep = 10;
constexpr int kVolumeLineStep = 8, kVolumePageStep = 24;
// Puts the three spacing buttons into one exclusive radio group.
constexpr int kButtonGroup = 1;

int buttonOf(SpacingGroup g) {
    switch (g) {
        case SpacingGroup::Wide:
            return kWide;
        case SpacingGroup::Middle:
            return kMiddle;
        case SpacingGroup::Narrow:
            return kNarrow;
    }
    // Reached only by a value outside the three cases, which falls back to the wide button.
    return kWide;
}

void addBar(ui::Form& f, int id, int lineStep, int pageStep) {
    auto& c = f.add(id, ControlKind::Slider);
    c.minimum = 0;
    c.maximum = kValueMaximum;
    c.lineStep = lineStep;
    c.pageStep = pageStep;
}

std::string withValue(int textId, int value) {
    // Appends the decimal value to the language text; 37 adds "37".
    return language().text(textId) + std::to_string(value);
}

}  // namespace

TuneSubItemPage::TuneSubItemPage(std::string name, int base, TuningPoints points,
                                 std::uint16_t value, const TuningBytes& tuning,
                                 PointTexts pointTexts, TuningLink link)
    : FormPage("CDlgTuneSubItem"),
      name_(std::move(name)),
      base_(base),
      points_(std::move(points)),
      value_(value),
      tuning_(tuning),
      pointTexts_(std::move(pointTexts)),
      link_(std::move(link)),
      group_(points_.first) {
    auto& f = form();
    for (auto [id, caption] :
         {std::pair{kWide, "Width"}, std::pair{kMiddle, "Middle"}, std::pair{kNarrow, "Narrow"}}) {
        f.add(id, ControlKind::RadioButton, caption);
        f.setRadioGroup(id, kButtonGroup);
    }
    f.on(kWide, FormEvent::Clicked, [this] { groupChosen(SpacingGroup::Wide); });
    f.on(kMiddle, FormEvent::Clicked, [this] { groupChosen(SpacingGroup::Middle); });
    f.on(kNarrow, FormEvent::Clicked, [this] { groupChosen(SpacingGroup::Narrow); });
    f.add(kTabs, ControlKind::Tabs);
    f.on(kTabs, FormEvent::SelectionChanged, [this] {
        showTab();
        readCurrent();
    });
    f.add(kRxLabel, ControlKind::Label, "Rx Frequency[MHz]");
    f.add(kRxText, ControlKind::Edit).readOnly = true;
    f.add(kTxLabel, ControlKind::Label, "Tx Frequency[MHz]");
    f.add(kTxText, ControlKind::Edit).readOnly = true;
    f.add(kValueLabel, ControlKind::Label);
    f.add(kValueMin, ControlKind::Label, "0");
    addBar(f, kValueBar, kValueLineStep, kValuePageStep);
    f.add(kValueMax, ControlKind::Label, "255");
    f.on(kValueBar, FormEvent::Scrolled, [this] { valueMoved(); });
    f.on(kValueBar, FormEvent::EditFinished, [this] { valueReleased(); });
    f.add(kVolumeGroup, ControlKind::GroupBox, "Volume");
    f.add(kVolumeLabel, ControlKind::Label);
    f.add(kVolumeMin, ControlKind::Label, "0");
    addBar(f, kVolumeBar, kVolumeLineStep, kVolumePageStep);
    f.add(kVolumeMax, ControlKind::Label, "255");
    f.on(kVolumeBar, FormEvent::Scrolled, [this] { volumeMoved(); });
    f.on(kVolumeBar, FormEvent::EditFinished, [this] { volumeReleased(); });
    f.add(kTxOn, ControlKind::CheckBox);
    f.on(kTxOn, FormEvent::Clicked, [this] { testToggled(); });

    // The tab widget gets kPointsPerGroup empty pages; showGroup supplies the tab captions.
    std::vector<ui::LayoutItem> pages(kPointsPerGroup, L::column({}));
    f.setLayout(L::column({
        L::columns({L::control(kWide), L::control(kMiddle), L::control(kNarrow), L::stretch()}),
        L::tabs(kTabs, std::move(pages)),
        L::row(kRxLabel, kRxText),
        L::row(kTxLabel, kTxText),
        L::control(kValueLabel),
        L::columns({L::control(kValueMin), L::control(kValueBar), L::control(kValueMax)}),
        L::group(kVolumeGroup, {L::control(kVolumeLabel),
                                L::columns({L::control(kVolumeMin), L::control(kVolumeBar),
                                            L::control(kVolumeMax)})}),
        L::control(kTxOn),
    }));
}

void TuneSubItemPage::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kSubDialog);
    f.setTitle(name_);
    // Without middle points the two outer groups go together: both or neither.
    const bool middle = points_.has(SpacingGroup::Middle);
    f.setVisible(kMiddle, middle);
    if (middle) {
        f.setEnabled(kWide, points_.has(SpacingGroup::Wide));
        f.setEnabled(kMiddle, true);
        f.setEnabled(kNarrow, points_.has(SpacingGroup::Narrow));
    } else {
        const bool both = points_.has(SpacingGroup::Wide) && points_.has(SpacingGroup::Narrow);
        f.setEnabled(kWide, both);
        f.setEnabled(kNarrow, both);
    }
    f.setEnabled(kVolumeGroup, points_.volume);
    f.setEnabled(kVolumeBar, points_.volume);
    f.setValue(kVolumeBar, kVolumeStart);
    f.setCaption(kVolumeLabel, withValue(kVolumeLabel, kVolumeStart));
    f.setEnabled(kTxOn, !points_.volume);
    showGroup();
    // The bar shows only the low byte of value_, so 0x01A5 shows 165.
    f.setValue(kValueBar, value_ & 0xFF);
    f.setCaption(kValueLabel, withValue(kValueLabel, value_ & 0xFF));
}

std::uint16_t TuneSubItemPage::currentIndex() const {
    // An empty group gives index 0. Otherwise the tab is clamped to the group: with indexes {40,
    // 41, 42}, tab 5 gives 42 and tab -1 gives 40.
    const auto& indexes = points_.of(group_);
    const int tab = form()[kTabs].selection;
    if (indexes.empty())
        return 0;
    return indexes[static_cast<std::size_t>(std::clamp(tab, 0, int(indexes.size()) - 1))];
}

void TuneSubItemPage::showGroup() {
    auto& f = form();
    f.setChecked(buttonOf(group_), true);
    // A missing tab text list is reported, but the tabs are still built, with empty captions for
    // every position past the list's end. Tab 0 is then selected.
    const auto texts = language().listItems(kTabs);
    if (texts.empty())
        link_.inform(MessageId::TabTextsMissing);
    std::vector<ListItem> tabs;
    for (std::size_t i = 0; i < points_.of(group_).size(); ++i)
        tabs.push_back({static_cast<int>(i), i < texts.size() ? texts[i].label : std::string()});
    f.setItems(kTabs, std::move(tabs));
    f.setSelection(kTabs, 0);
    showTab();
    showTestText();
}

void TuneSubItemPage::showTab() {
    // k is the point's offset from base_, wrapped by kPointsPerGroup. pointTexts_ holds receive
    // texts first, so a point's transmit text sits kPointsPerGroup places after its receive text.
    const int k = (currentIndex() - base_) % kPointsPerGroup;
    form().setText(kRxText, pointTexts_[static_cast<std::size_t>(k)]);
    form().setText(kTxText, pointTexts_[static_cast<std::size_t>(kPointsPerGroup + k)]);
    showTestText();
}

bool TuneSubItemPage::readCurrent() {
    std::uint16_t value = 0;
    // A result of 1 takes the value. A result of 0 reports a failed read and a negative one
    // reports no radio; both close the dialog.
    const int r = link_.read(currentIndex(), value);
    if (r <= 0) {
        fail(r == 0 ? MessageId::TuneReadFailed : MessageId::NoRadioFound);
        return false;
    }
    value_ = value;
    form().setValue(kValueBar, value & 0xFF);
    form().setCaption(kValueLabel, withValue(kValueLabel, value & 0xFF));
    return true;
}

void TuneSubItemPage::valueMoved() {
    // Only updates value_ and the caption; nothing goes to the radio until the bar is released.
    const int v = std::clamp(form()[kValueBar].value, 0, kValueMaximum);
    value_ = static_cast<std::uint16_t>(v);
    form().setCaption(kValueLabel, withValue(kValueLabel, v));
}

void TuneSubItemPage::valueReleased() {
    valueMoved();
    const std::uint16_t index = currentIndex();
    // A failed write leaves the copy untouched. On success the low byte is stored only when the
    // index has a tuning slot; otherwise the value lives in the radio alone.
    if (!link_.write(index, value_)) {
        fail(MessageId::TuneWriteFailed);
        return;
    }
    if (auto slot = tuningSlotOf(index))
        tuning_[*slot] = static_cast<std::uint8_t>(value_ & 0xFF);
}

void TuneSubItemPage::volumeMoved() {
    const int v = std::clamp(form()[kVolumeBar].value, 0, kValueMaximum);
    form().setCaption(kVolumeLabel, withValue(kVolumeLabel, v));
}

// Volume is sent to kVolumeIndex on release and is never kept in the tuning copy.
void TuneSubItemPage::volumeReleased() {
    volumeMoved();
    const auto v =
        static_cast<std::uint16_t>(std::clamp(form()[kVolumeBar].value, 0, kValueMaximum));
    if (!link_.write(kVolumeIndex, v))
        fail(MessageId::TuneWriteFailed);
}

void TuneSubItemPage::groupChosen(SpacingGroup g) {
    // Ignores a group the item lacks and the current group, so clicking the checked button does
    // not read again.
    if (!points_.has(g) || g == group_)
        return;
    group_ = g;
    showGroup();
    readCurrent();
}

void TuneSubItemPage::showTestText() {
    const bool b = testTransmitBand(currentIndex()) == 'b';
    const bool on = form()[kTxOn].checked;
    // A checked box shows the band's Off text and an unchecked box its On text, for band 'a' or
    // 'b' of the current point.
    form().setCaption(kTxOn,
                      language().text(b ? (on ? kTxOffB : kTxOnB) : (on ? kTxOffA : kTxOnA)));
}

void TuneSubItemPage::testToggled() {
    const bool on = form()[kTxOn].checked;
    // If switching on fails, the box is unchecked again; a failure to switch off leaves it
    // unchecked.
    if (!link_.transmit(testTransmitBand(currentIndex()), on) && on)
        form().setChecked(kTxOn, false);
    showTestText();
}

void TuneSubItemPage::fail(int messageId) {
    link_.inform(messageId);
    // Closes only when a closer was set; otherwise the message is the only effect.
    if (close_)
        close_();
}

bool TuneSubItemPage::accept() {
    // Returns end(true), which decides whether TuningPage takes the copy back; reject ignores
    // end's result.
    return link_.end(true);
}

void TuneSubItemPage::reject() {
    link_.end(false);
}

TuningPage::TuningPage(TuneData& section, PointTexts pointTexts, bool narrowGrid,
                       ServiceLevel level, TuningLink link, SubDialog runSubItem)
    : FormPage("CDlgTuning"),
      section_(section),
      pointTexts_(std::move(pointTexts)),
      narrowGrid_(narrowGrid),
      level_(level),
      link_(std::move(link)),
      runSubItem_(std::move(runSubItem)) {
    auto& f = form();
    f.add(kListLabel, ControlKind::Label, "Tuning List:");
    f.add(kList, ControlKind::ListBox);
    // A finished edit on the list, the double-click, opens the selected entry.
    f.on(kList, FormEvent::EditFinished, [this] { choose(form()[kList].selection); });
    // The button is hidden, and clicking it does nothing until setBaseBand supplies what to open.
    f.add(kBaseBand, ControlKind::PushButton, "Base band").visible = false;
    f.on(kBaseBand, FormEvent::Clicked, [this] {
        if (baseBand_)
            baseBand_();
    });
    f.setLayout(L::column({L::control(kListLabel), L::control(kList), L::control(kBaseBand)}));
}

void TuningPage::initialUpdate() {
    auto& f = form();
    ui::relabel(f, kDialog);
    f.setItems(kList, tuningItemList(language(), narrowGrid_, level_));
    // table_ is filled here, so choose finds no entry before initialUpdate has run.
    table_ = tuningItemTable(language(), narrowGrid_);
}

void TuningPage::choose(int position) {
    const auto& items = form()[kList].items;
    // Positions outside the list are ignored. An unknown code, or an item with no points, is
    // reported and opens nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= items.size())
        return;
    const ListItem& item = items[static_cast<std::size_t>(position)];
    auto entry = std::find_if(table_.begin(), table_.end(),
                              [&](const TuningItemEntry& e) { return e.base == item.code; });
    if (entry == table_.end()) {
        link_.inform(MessageId::TuningItemUnknown);
        return;
    }
    const TuningPoints points = tuningPoints(entry->base, entry->mask);
    if (points.empty()) {
        link_.inform(MessageId::TuningItemUnknown);
        return;
    }
    std::uint16_t value = 0;
    const int r = link_.read(points.of(points.first).front(), value);
    // A failed first read is reported and no sub dialog opens, so end is never sent.
    if (r <= 0) {
        link_.inform(r == 0 ? MessageId::TuneReadFailed : MessageId::NoRadioFound);
        return;
    }
    TuningBytes copy{};
    std::copy(section_.bytes().begin(), section_.bytes().end(), copy.begin());
    TuneSubItemPage sub(item.label, entry->base, points, value, copy, pointTexts_, link_);
    // OK with an acknowledged end copies the sub page's bytes into the section; OK without
    // acknowledgement leaves the section unchanged, and Cancel sends end(false).
    if (runSubItem_(sub)) {
        if (sub.accept())
            std::copy(sub.tuning().begin(), sub.tuning().end(), section_.bytes().begin());
    } else {
        sub.reject();
    }
}

}  // namespace mq::pages
