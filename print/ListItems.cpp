// The items of the numbered lists (channels, personalities, DTMF systems, scan lists) and of
// the test frequencies: grouped pair tables with one group per record.

#include "channels/ChannelCodes.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "print/ItemBuilders.h"
#include "print/ItemText.h"

namespace mq::print {
namespace {

// Labels of the scan list and test frequency editors that only the report names here.
namespace Label {
// These ids label rows, and the scan list ones are also matched against control labels by pairOf,
// so an id that no control carries leaves its row's value empty.
inline constexpr int ToneScanMode = 3829, Priority1Mode = 3833, SweepTime = 3843, ScanTxMode = 3845,
                     HangTime = 3847, StartAlert = 3855, EndAlert = 3856, IncludeCurrent = 3857,
                     Talkback = 3861, EntryCount = 3940;
inline constexpr int TestFreqTitle = 4000, TestChannel = 4012, AlignmentPoint = 4013;
inline constexpr int CheckOn = 20, CheckOff = 21;
}  // namespace Label

// Off and on are printed as the language's check box texts.
std::string onOff(bool on) {
    return text(on ? Label::CheckOn : Label::CheckOff);
}

std::string frequency(uint32_t bcd) {
    return BcdFrequency::text(bcd);
}

// The label of a receive or transmit row: the group's name, a space, the field's label.
std::string sideLabel(int group, int label) {
    return text(group) + " " + text(label);
}

// Frequency, type and the tone row its type calls for (none for no tone).
void addSide(PairGroup& g, bool receive, const Channel& ch, const ChannelFields& f) {
    // Each row picks its receive or transmit variant from the one flag, so the two calls in
    // buildChannels add matching row sets.
    int group = receive ? TextId::ReceiveGroup : TextId::TransmitGroup;
    const Field& typeField = receive ? ChannelRecord::rxToneType : ChannelRecord::txToneType;
    g.push_back({sideLabel(group, receive ? TextId::RxFrequencyLabel : TextId::TxFrequencyLabel),
                 frequency(receive ? f.rxFrequency : f.txFrequency)});
    // The type row has the bare type label, without the group prefix that the frequency and tone
    // rows get.
    g.push_back({text(receive ? TextId::RxTypeLabel : TextId::TxTypeLabel),
                 receive ? f.rxTypeText : f.txTypeText});
    uint32_t type = getField(ch.bytes(), typeField);  // the tone word's two top bits
    // Type 0 adds no tone row, 1 a CTCSS row, and any value from 2 up a DCS row, so a side has two
    // or three rows.
    if (type == 1)
        g.push_back({sideLabel(group, receive ? TextId::RxCtcssLabel : TextId::TxCtcssLabel),
                     receive ? f.rxCtcssText : f.txCtcssText});
    else if (type >= 2)
        g.push_back({sideLabel(group, receive ? TextId::RxDcsLabel : TextId::TxDcsLabel),
                     receive ? f.rxDcsText : f.txDcsText});
}

// The entry count as its list shows it (the number itself where the list has no entry).
std::string entryCountText(uint32_t count) {
    // The count is used as an index into the ScanEntryCounts list texts.
    auto label = language().listLabel(TextId::ScanEntryCounts, static_cast<int>(count));
    return label.empty() ? std::to_string(count) : label;
}

}  // namespace

void buildChannels(const RadioImage& image, Report& report) {
    openItem(report, TextId::ChannelCaption);
    const std::string item = text(TextId::ChannelCaption);
    // Each channel makes two groups, kept in separate lists so that every channel's basic page
    // prints first and every misc page after them.
    std::vector<PairGroup> basic, misc;
    const auto& channels = image.channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& ch = channels[i];
        auto f = ch.toFields();
        // Groups are numbered by position from 1, so the third channel's title ends in " - 3"
        // whatever its id.
        PairGroup b{{groupTitle(item, text(TextId::ChannelBasicPage), i + 1), ""},
                    {text(TextId::ChannelSpacingLabel), f.spacingText},
                    {text(TextId::PowerLevelLabel), f.powerText}};
        addSide(b, true, ch, f);
        addSide(b, false, ch, f);
        basic.push_back(std::move(b));

        // The personality is found by id and printed by its list number; an id with no personality
        // gives an empty value.
        const Personality* p = image.personalities().findById(ch.personalityId());
        misc.push_back(
            {{groupTitle(item, text(TextId::ChannelMiscPage), i + 1), ""},
             {text(TextId::PersonalityListLabel), p ? std::to_string(p->number()) : ""},
             {text(TextId::BeatShift), onOff(ch.flag(ChannelRecord::kFlagBeatShift))},
             {text(TextId::Compandor), onOff(ch.flag(ChannelRecord::kFlagCompandor))},
             {text(TextId::AutoStartScan), onOff(ch.flag(ChannelRecord::kFlagAutoStartScan))},
             // The squelch tail option lives in the editor only; the record has no
             // place for it, so a printout shows it off.
             {text(TextId::SqlTailE), onOff(false)},
             {text(TextId::Scramble), onOff(ch.flag(ChannelRecord::kFlagScramble))}});
    }
    report.addGroupedTable(basic);
    report.addGroupedTable(misc);
}

void buildPersonalities(const RadioImage& image, Report& report) {
    openItem(report, TextId::PersonalityTitle);
    const std::string item = text(TextId::PersonalityTitle);
    std::vector<PairGroup> rxtx, signalling;
    const auto& list = image.personalities();
    for (size_t i = 0; i < list.size(); ++i) {
        auto bytes = list[i].bytes();
        PairGroup g{{groupTitle(item, text(TextId::PersonalityRxTxPage), i + 1), ""}};
        // The ids given as plain numbers are matched against PersonalityRecord::kControls the same
        // way as the named ones.
        for (auto& pair : pairsOf(bytes, PersonalityRecord::kControls,
                                  {TextId::TxAdmitLabel, TextId::TxTimeoutLabel, 2326, 2328, 2330}))
            g.push_back(std::move(pair));
        rxtx.push_back(std::move(g));
        // Each signalling group holds only its title and a single pair.
        signalling.push_back(
            {{groupTitle(item, text(TextId::PersonalitySignalPage), i + 1), ""},
             pairOf(bytes, PersonalityRecord::kControls, TextId::TxOptionalSignallingLabel)});
    }
    report.addGroupedTable(rxtx);
    report.addGroupedTable(signalling);
}

void buildDtmf(const RadioImage& image, Report& report) {
    // openItem is called only after the groups are built, once before each of the two tables
    // below.
    const std::string item = text(TextId::DtmfTitle);
    std::vector<PairGroup> basic, advanced;
    const auto& list = image.dtmfSystems();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i];
        // The ID row comes from idText rather than from a control, and it comes before the
        // controls' pairs.
        PairGroup b{{groupTitle(item, text(TextId::DtmfBasicTab), i + 1), ""},
                    {text(TextId::DtmfIdLabel), d.idText()}};
        for (auto& pair :
             pairsOf(d.bytes(), DTMFSystemData::kBasicControls,
                     {TextId::DtmfPttIdTypeLabel, TextId::DtmfSideTone, TextId::DtmfShortBeep}))
            b.push_back(std::move(pair));
        basic.push_back(std::move(b));
        PairGroup a{{groupTitle(item, text(TextId::DtmfAdvancedTab), i + 1), ""}};
        for (auto& pair : pairsOf(d.bytes(), DTMFSystemData::kAdvancedControls,
                                  {TextId::DtmfPretimeLabel, TextId::DtmfDigitDurationLabel,
                                   TextId::DtmfDigitIntervalLabel}))
            a.push_back(std::move(pair));
        advanced.push_back(std::move(a));
    }
    // Each block opens with the item's title of its own.
    openItem(report, TextId::DtmfTitle);
    report.addGroupedTable(basic);
    openItem(report, TextId::DtmfTitle);
    report.addGroupedTable(advanced);
}

void buildScanLists(const RadioImage& image, Report& report) {
    openItem(report, TextId::ScanCaption);
    const std::string item = text(TextId::ScanCaption);
    // Channel ids are turned into list numbers; id 0 skips the lookup, and an id with no channel
    // also gives an empty value.
    auto channelNumber = [&](int id) {
        const Channel* c = id ? image.channels().findById(id) : nullptr;
        return c ? std::to_string(c->number()) : std::string();
    };
    // Choice controls come before check controls, so if both carried the same label pairOf would
    // take the choice.
    std::vector<ControlField> controls(ScanListRecord::kChoices.begin(),
                                       ScanListRecord::kChoices.end());
    controls.insert(controls.end(), ScanListRecord::kChecks.begin(), ScanListRecord::kChecks.end());
    std::vector<PairGroup> config, members;
    const auto& list = image.scanLists();
    for (size_t i = 0; i < list.size(); ++i) {
        const ScanList& s = list[i];
        auto bytes = s.bytes();
        auto pair = [&](int label) { return pairOf(bytes, controls, label); };
        // The designated and priority channels are stored as channel ids rather than read through
        // controls, so those two rows go through channelNumber.
        config.push_back({{groupTitle(item, text(TextId::ScanConfigPage), i + 1), ""},
                          pair(Label::ToneScanMode),
                          pair(Label::ScanTxMode),
                          pair(Label::HangTime),
                          {text(TextId::DesignatedChannelLabel), channelNumber(s.designatedId())},
                          pair(Label::Priority1Mode),
                          {text(TextId::Priority1ChannelLabel), channelNumber(s.priority1Id())},
                          pair(Label::SweepTime),
                          pair(Label::StartAlert),
                          pair(Label::EndAlert),
                          pair(Label::IncludeCurrent),
                          pair(Label::Talkback)});
        // The count row reads the stored field, while the member rows below follow memberIds; each
        // is printed without reference to the other.
        uint32_t count = getField(bytes, ScanListRecord::entryCount);
        // An empty first part gives titles such as "<channel page> - 2" without the item name.
        PairGroup g{{groupTitle("", text(TextId::ScanChannelPage), i + 1), ""},
                    {text(Label::EntryCount), entryCountText(count)}};
        const auto& ids = s.memberIds();
        for (size_t k = 0; k < ids.size(); ++k)
            g.push_back({text(TextId::ScanMember1 + static_cast<int>(k)), channelNumber(ids[k])});
        members.push_back(std::move(g));
    }
    report.addGroupedTable(config);
    report.addGroupedTable(members);
}

void buildTestFrequencies(const RadioImage& image, Report& report) {
    openItem(report, Label::TestFreqTitle);
    // toTexts yields one flat list; each block reads its receive and transmit texts at the start
    // offsets it is given.
    const auto texts = image.testFreqs().toTexts();
    // Each row: receive and transmit frequency as the test frequency grid shows them.
    auto block = [&](int label, size_t count, size_t rx, size_t tx) {
        PairGroup g{{text(label), ""}};
        for (size_t k = 0; k < count; ++k) {
            // A row whose two texts are both empty is left out, but numbering still follows k, so
            // if only the second of three is empty the rows read "- 1" and "- 3".
            if (texts[rx + k].empty() && texts[tx + k].empty())
                continue;
            g.push_back({groupTitle("", text(label), k + 1), texts[rx + k] + "  " + texts[tx + k]});
        }
        return g;
    };
    // Each block is a grouped table of its own, so each ends with its own blank row.
    report.addGroupedTable({block(Label::TestChannel, TestFreqData::kChannelCount,
                                  TestFreqData::kChannelRxText, TestFreqData::kChannelTxText)});
    report.addGroupedTable({block(Label::AlignmentPoint, TestFreqData::kPointCount,
                                  TestFreqData::kPointRxText, TestFreqData::kPointTxText)});
}

}  // namespace mq::print
