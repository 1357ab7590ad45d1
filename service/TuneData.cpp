/*
 * Holds the 192-byte tuning section: 154 alignment points looked up by tuning index, followed by
 * the base-band register bit fields. At compile time a table of runs is expanded into the sorted
 * slot table. Static asserts then check the table's length and order, that every register setting
 * lies in the register bytes, and that the layout fits the section. tuningSlotOf turns a tuning
 * index into a byte position by binary search, and pointValue and setPointValue go through it.
 * get, set and label work on the setting bit fields, and the constructor fills the record with the
 * factory bytes.
 */
#include "service/TuneData.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace {

// The slot table written as runs of consecutive tuning indexes.
struct SlotRun {
    // A run gives its first tuning index and how many consecutive indexes follow; {0x8020, 5}
    // stands for 0x8020 through 0x8024.
    uint16_t first;
    uint16_t count;
};
constexpr SlotRun kSlotRuns[] = {
    {0x8002, 1}, {0x8020, 5}, {0x8040, 5}, {0x8050, 5}, {0x805A, 5}, {0x8060, 5}, {0x806A, 5},
    {0x8070, 5}, {0x807A, 5}, {0x8080, 5}, {0x808A, 5}, {0x8090, 5}, {0x809A, 5}, {0x80B0, 5},
    {0x80BA, 5}, {0x80D2, 1}, {0x80E2, 1}, {0x80F2, 1}, {0x8102, 1}, {0x8112, 1}, {0x8212, 1},
    {0x8220, 5}, {0x822A, 5}, {0x8300, 5}, {0x830A, 5}, {0x8340, 5}, {0x834A, 5}, {0x8380, 5},
    {0x838A, 5}, {0x8390, 5}, {0x839A, 5}, {0x83D0, 5}, {0x83DA, 5}, {0x8410, 5}, {0x841A, 5},
    {0x8442, 1}, {0x8480, 5}, {0x84A2, 1},
};

// Writes the runs out in order into one flat table. A run total above the table size fails
// constant evaluation by writing past the end; a total below leaves zero entries that slotsValid
// rejects.
constexpr std::array<uint16_t, kTuningSlotCount> expandSlots() {
    std::array<uint16_t, kTuningSlotCount> table{};
    size_t n = 0;
    for (const auto& run : kSlotRuns)
        for (uint16_t i = 0; i < run.count; ++i)
            table[n++] = static_cast<uint16_t>(run.first + i);
    return table;
}

// Checks that the runs add up to the table size and that the indexes strictly ascend. The binary
// search in tuningSlotOf needs this, and it also rules out duplicate indexes.
constexpr bool slotsValid(const std::array<uint16_t, kTuningSlotCount>& table) {
    size_t runTotal = 0;
    for (const auto& run : kSlotRuns)
        runTotal += run.count;
    if (runTotal != kTuningSlotCount)
        return false;
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i] <= table[i - 1])
            return false;
    return true;
}

constexpr auto kSlots = expandSlots();
static_assert(slotsValid(kSlots), "the slot table must hold 154 ascending indexes");
// Point bytes run from 0 to 153, so with the registers starting at byte 169 the two regions cannot
// overlap.
static_assert(kTuningSlotCount <= baseband::kFirstByte,
              "alignment points must stay below the base-band registers");

constexpr std::array<uint8_t, TuneData::kSize> kDefaultBytes{
    0x28, 0x32, 0x2E, 0x2E, 0x32, 0x30, 0x65, 0x5F, 0x5F, 0x64, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, 0x4D, 0x4D, 0x4D, 0x4B, 0x31, 0x2F, 0x2F, 0x30, 0x30, 0x85,
    0x80, 0x80, 0x80, 0x7A, 0x51, 0x51, 0x4C, 0x4D, 0x4B, 0x7C, 0x7F, 0x7F, 0x80, 0x86, 0x4B, 0x4B,
    0x4B, 0x49, 0x4F, 0x85, 0x8B, 0x8B, 0x8C, 0x93, 0x51, 0x55, 0x55, 0x4E, 0x5B, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1B, 0x1A, 0x1A, 0x19, 0x18, 0x8E, 0x87, 0x87, 0x8B,
    0x87, 0x93, 0x44, 0x44, 0x47, 0x47, 0x4C, 0x21, 0x19, 0x23, 0x19, 0x27, 0x19, 0x12, 0x1B, 0x11,
    0x1A, 0x1F, 0x13, 0x20, 0x12, 0x22, 0x14, 0x0E, 0x15, 0x0D, 0x16, 0x14, 0x09, 0x14, 0x09, 0x14,
    0x08, 0x07, 0x09, 0x07, 0x09, 0x2C, 0x1E, 0x30, 0x20, 0x31, 0x23, 0x1B, 0x24, 0x18, 0x22, 0x29,
    0x19, 0x2B, 0x19, 0x2C, 0x21, 0x15, 0x22, 0x13, 0x23, 0x21, 0x0B, 0x21, 0x0B, 0x21, 0x12, 0x08,
    0x13, 0x08, 0x13, 0x96, 0x61, 0x91, 0xAC, 0xD6, 0xF4, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xC3, 0xF2, 0xFB, 0x2F, 0xC8,
    0xF5, 0xFF, 0xFF, 0xFF, 0xFF, 0x98, 0xED, 0x21, 0x20, 0xDD, 0x7B, 0x7D, 0x07, 0x1C, 0x80, 0xC0,
};

// Pairs a field with its page and derives the value list from the field's width, so a 3-bit field
// gets the three-bit levels list and a 1-bit field the on/off switch.
constexpr BaseBandSetting setting(const Field& f, BaseBandPage page) {
    return BaseBandSetting{f, page, baseBandValueList(f)};
}

}  // namespace

const std::array<uint16_t, kTuningSlotCount> kTuningSlotTable = kSlots;

namespace bb = baseband;
using P = BaseBandPage;

constexpr std::array<BaseBandSetting, kBaseBandSettingCount> kSettingTable{{
    setting(bb::AllowTune, P::Both),
    setting(bb::TxFirstGain, P::Tx),
    setting(bb::Lpf, P::Tx),
    setting(bb::Compandor, P::Tx),
    setting(bb::CompandorTime, P::Tx),
    setting(bb::TxCompandorControl, P::Tx),
    setting(bb::PreEmphasisOff, P::Tx),
    setting(bb::PreEmphasisCharacteristic, P::Tx),
    setting(bb::DeEmphasisOff, P::Tx),
    setting(bb::DeEmphasisCharacteristic, P::Tx),
    setting(bb::TxGain, P::Tx),
    setting(bb::TxRow5Left, P::Tx),
    setting(bb::TxRow5Right, P::Tx),
    setting(bb::TxDacFsLeft, P::Tx),
    setting(bb::TxDacFsRight, P::Tx),
    setting(bb::WideNoiseHigh, P::Common),
    setting(bb::WideNoiseLow, P::Common),
    setting(bb::NarrowNoiseHigh, P::Common),
    setting(bb::NarrowNoiseLow, P::Common),
    setting(bb::RxFirstGain, P::Rx),
    setting(bb::NarrowAafGain, P::Rx),
    setting(bb::WideVolControl, P::Rx),
    setting(bb::NarrowVolControl, P::Rx),
    setting(bb::RxRow5Left, P::Rx),
    setting(bb::RxRow5Right, P::Rx),
    setting(bb::RxDacFs, P::Rx),
    setting(bb::RxCompandorControl, P::Rx),
    setting(bb::SqOpenThreshold, P::Common),
    setting(bb::SqShutThreshold, P::Common),
    setting(bb::TxVoiceHpfBypass, P::Common),
    setting(bb::RxVoiceHpfBypass, P::Common),
    setting(bb::TxVoiceLpfBypass, P::Common),
    setting(bb::RxVoiceLpfBypass, P::Common),
    setting(bb::ToneLpfBypass, P::Common),
    setting(bb::ToneHpfBypass, P::Common),
    setting(bb::RxCtcssHpfBandwidth, P::Common),
    setting(bb::RxCdcssHpfBandwidth, P::Common),
    setting(bb::PreDeEmphasis, P::Common),
    setting(bb::WideSqOpenAdjust, P::Common),
    setting(bb::WideSqShutAdjust, P::Common),
    setting(bb::NarrowSqOpenAdjust, P::Common),
    setting(bb::NarrowSqShutAdjust, P::Common),
}};

namespace {
// Collects the bare fields of the setting table so that validLayout can check them against the
// section size at compile time.
constexpr std::array<Field, kBaseBandSettingCount> settingFields() {
    std::array<Field, kBaseBandSettingCount> fields{};
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = kSettingTable[i].field;
    return fields;
}
// Rejects any setting that starts below the register bytes, where it would overwrite an alignment
// point.
constexpr bool settingsInRegisterBytes() {
    for (const auto& s : kSettingTable)
        if (s.field.byte < baseband::kFirstByte)
            return false;
    return true;
}
static_assert(validLayout(settingFields(), TuneData::kSize),
              "base-band settings must fit the tuning data and must not share bits");
static_assert(settingsInRegisterBytes());
// 169 + 23 = 192, so the register bytes end exactly at the end of the section.
static_assert(baseband::kFirstByte + baseband::kByteCount == TuneData::kSize);
}  // namespace

const std::array<BaseBandSetting, kBaseBandSettingCount> kBaseBandSettings = kSettingTable;

std::optional<size_t> tuningSlotOf(uint16_t tuningIndex) {
    // lower_bound finds the first index not below the one sought. For 0x8022 that is table entry 3
    // (0x8002 sits at 0, then 0x8020 through 0x8024 at 1-5). 0x8025 lands on 0x8040, does not
    // match, and yields nullopt.
    auto it = std::lower_bound(kSlots.begin(), kSlots.end(), tuningIndex);
    if (it == kSlots.end() || *it != tuningIndex)
        return std::nullopt;
    return static_cast<size_t>(it - kSlots.begin());
}

char testTransmitBand(uint16_t tuningIndex) {
    // The range is inclusive: 0x8300 and 0x84A2 give 'b', while 0x8220 gives 'a'.
    return tuningIndex >= 0x8300 && tuningIndex <= 0x84AF ? 'b' : 'a';
}

TuneData::TuneData() : Section(kAddress, kSize) {
    // The call is qualified so the constructor fills the record with the factory bytes through
    // this class's version.
    TuneData::setDefaults();
}

void TuneData::setDefaults() {
    std::copy(kDefaultBytes.begin(), kDefaultBytes.end(), record());
}

const std::array<uint8_t, TuneData::kSize>& TuneData::defaultBytes() {
    return kDefaultBytes;
}

std::optional<uint8_t> TuneData::pointValue(uint16_t tuningIndex) const {
    auto slot = tuningSlotOf(tuningIndex);
    if (!slot)
        return std::nullopt;
    // The slot number is the byte position, because the points fill the section from byte 0.
    return record()[*slot];
}

bool TuneData::setPointValue(uint16_t tuningIndex, uint8_t value) {
    auto slot = tuningSlotOf(tuningIndex);
    if (!slot)
        return false;
    record()[*slot] = value;
    return true;
}

std::string TuneData::label(const BaseBandSetting& setting) const {
    // The raw field value is used as the position in the setting's value list.
    return language().listLabel(setting.listId, static_cast<int>(get(setting.field)));
}

}  // namespace mq
