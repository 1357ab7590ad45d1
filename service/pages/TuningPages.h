#pragma once
// Alignment on the form model: the "Tuning" dialog lists the items the service level allows;
// choosing one reads its first point from the radio and opens "Tune Sub Item", where each
// point of a channel-spacing group has a tab, a value bar sends every value to the radio as
// soon as the bar is let go, a volume bar does the same for the volume of items that have
// one, and a test button switches the transmitter on and off. OK tells the radio to keep the
// changes and takes them into the tuning section; Cancel tells it to discard them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "service/TuneData.h"
#include "service/TuningItems.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace TuningId {
// "Tuning"
inline constexpr int kDialog = 7050, kListLabel = 7051, kList = 7052, kBaseBand = 7057;
// "Tune Sub Item"
inline constexpr int kSubDialog = 7060, kWide = 7061, kMiddle = 7062, kNarrow = 7063;
inline constexpr int kTabs = TuningText::kTabTexts;
inline constexpr int kRxLabel = 7068, kRxText = 7069, kTxLabel = 7070, kTxText = 7071;
inline constexpr int kValueMin = 7076, kValueMax = 7077, kValueBar = 7078, kValueLabel = 7080;
inline constexpr int kVolumeGroup = 7081, kVolumeBar = 7082, kVolumeLabel = 7084, kVolumeMin = 7085,
                     kVolumeMax = 7086;
inline constexpr int kTxOn = 7090;
// The test button's texts: checked and unchecked, band 'a' then band 'b'.
inline constexpr int kTxOffA = 7091, kTxOnA = 7092, kTxOffB = 7093, kTxOnB = 7094;
inline constexpr int kVolumeStart = 128;
}  // namespace TuningId

using TuningBytes = std::array<std::uint8_t, TuneData::kSize>;
// The five alignment points' receive texts, then their transmit texts.
using PointTexts = std::array<std::string, 10>;

// The radio and the desktop as the alignment dialogs use them.
struct TuningLink {
    // 1 with the value, 0 no valid answer, -1 the radio did not take the tuning mode.
    std::function<int(std::uint16_t index, std::uint16_t& value)> read;
    std::function<bool(std::uint16_t index, std::uint16_t value)> write;
    std::function<bool(bool keep)> end;
    std::function<bool(char band, bool on)> transmit;
    std::function<void(int messageId)> inform;
};

class TuneSubItemPage : public ui::FormPage {
public:
    TuneSubItemPage(std::string name, int base, TuningPoints points, std::uint16_t value,
                    const TuningBytes& tuning, PointTexts pointTexts, TuningLink link);
    void initialUpdate() override;

    // Closes the dialog (set by whoever shows it); the page calls it after a failed exchange.
    void setCloser(std::function<void()> close) { close_ = std::move(close); }
    // OK: the radio keeps the changes; true (and the copy is final) when it acknowledged.
    bool accept();
    // Cancel (also after a failure): the radio discards the changes.
    void reject();
    const TuningBytes& tuning() const { return tuning_; }

    SpacingGroup group() const { return group_; }
    std::uint16_t currentIndex() const;

private:
    void showGroup();
    void showTab();
    bool readCurrent();
    void valueMoved();
    void valueReleased();
    void volumeMoved();
    void volumeReleased();
    void groupChosen(SpacingGroup g);
    void testToggled();
    void showTestText();
    void fail(int messageId);

    std::string name_;
    int base_;
    TuningPoints points_;
    std::uint16_t value_;
    TuningBytes tuning_;
    PointTexts pointTexts_;
    TuningLink link_;
    SpacingGroup group_;
    std::function<void()> close_;
};

class TuningPage : public ui::FormPage {
public:
    // Shows a sub item dialog; true on OK.
    using SubDialog = std::function<bool(TuneSubItemPage&)>;
    TuningPage(TuneData& section, PointTexts pointTexts, bool narrowGrid, ServiceLevel level,
               TuningLink link, SubDialog runSubItem);
    void initialUpdate() override;

    // Double-click on the entry at this position of the list.
    void choose(int position);
    // What the (hidden) "Base band" button opens, on the same connection.
    void setBaseBand(std::function<void()> open) { baseBand_ = std::move(open); }

private:
    TuneData& section_;
    PointTexts pointTexts_;
    bool narrowGrid_;
    ServiceLevel level_;
    TuningLink link_;
    SubDialog runSubItem_;
    std::function<void()> baseBand_;
    std::vector<TuningItemEntry> table_;
};

}  // namespace mq::pages
