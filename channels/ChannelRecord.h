#pragma once
// The 20-byte channel record of the image (table at 0x580, up to 16 records linked as a
// ring by image address) and the per-radio-type rules of its defaults.

#include <array>
#include <string>

#include "core/ControlFields.h"
#include "core/FieldTable.h"
#include "core/TextIds.h"

namespace mq {

namespace ChannelRecord {

inline constexpr size_t kSize = 20;

inline constexpr std::array<Field, 18> kFields{{
    u16("prevAddress", 0),       // image address of the previous record in the ring
    u16("nextAddress", 2),       // image address of the next record in the ring
    u32("rxFrequency", 4),       // BcdFrequency; erased = empty channel
    u32("txFrequency", 8),       // BcdFrequency; erased = receive only
    u16("rxTone", 12),           // ToneCode of the receive (decode) side
    u16("txTone", 14),           // ToneCode of the transmit (encode) side
    bits("rxStep", 16, 0, 4),    // StepCode of rxFrequency
    bits("txStep", 16, 4, 4),    // StepCode of txFrequency
    bits("spacing", 17, 0, 4),   // code of list 3661; always 0 in the image
    bits("power", 17, 4, 4),     // code of list 3663
    u8("personalityIndex", 18),  // 0-based; erased in the record that ends the table
    bits("flag0", 19, 0, 1),     // no editor; cleared in new channels
    bits("flag1", 19, 1, 1),     // no editor; kept as read
    bits("flag2", 19, 2, 1),     // no editor; kept as read
    bits("compandor", 19, 3, 1),
    bits("scramble", 19, 4, 1),
    bits("beatShift", 19, 5, 1),
    bits("autoStartScan", 19, 6, 1),
}};
// Bit 7 of byte 19 has no editor and is cleared in new channels.
static_assert(validLayout(kFields, kSize));

inline constexpr const Field& prevAddress = kFields[0];
inline constexpr const Field& nextAddress = kFields[1];
inline constexpr const Field& rxFrequency = kFields[2];
inline constexpr const Field& txFrequency = kFields[3];
inline constexpr const Field& rxTone = kFields[4];
inline constexpr const Field& txTone = kFields[5];
inline constexpr const Field& rxStep = kFields[6];
inline constexpr const Field& txStep = kFields[7];
inline constexpr const Field& spacing = kFields[8];
inline constexpr const Field& power = kFields[9];
inline constexpr const Field& personalityIndex = kFields[10];
inline constexpr const Field& compandor = kFields[14];
inline constexpr const Field& scramble = kFields[15];
inline constexpr const Field& beatShift = kFields[16];
inline constexpr const Field& autoStartScan = kFields[17];
inline constexpr size_t kFlagsByte = 19;
// The tone type of each direction: bits 15-14 of its tone word.
inline constexpr Field rxToneType = overlay(bits("rxToneType", 13, 6, 2));
inline constexpr Field txToneType = overlay(bits("txToneType", 15, 6, 2));
static_assert(rxToneType.firstBit() == rxTone.firstBit() + 14 &&
              txToneType.firstBit() == txTone.firstBit() + 14);

// The controls that store a field as it is. Page "Basic": the spacing, the power and the
// two tone types, lists by code. Page "Miscellaneous": the switches. The frequencies (step
// rule, range), the tone values (tables) and the personality link (by id) are the channel's
// own conversions.
inline constexpr std::array<ControlField, 4> kListControls{
    listControl(TextId::ChannelSpacings, spacing), listControl(TextId::PowerLevels, power),
    listControl(TextId::RxToneTypes, rxToneType), listControl(TextId::TxToneTypes, txToneType)};
inline constexpr std::array<ControlField, 4> kOptionControls{
    checkControl(TextId::AutoStartScan, autoStartScan), checkControl(TextId::BeatShift, beatShift),
    checkControl(TextId::Compandor, compandor), checkControl(TextId::Scramble, scramble)};

// Bits of byte 19 that the editors show (flagN of the field view is bit N).
inline constexpr int kFlagCompandor = 3;
inline constexpr int kFlagScramble = 4;
inline constexpr int kFlagBeatShift = 5;
inline constexpr int kFlagAutoStartScan = 6;

}  // namespace ChannelRecord

// What the radio types differ in where channels are concerned.
struct ChannelRules {
    bool narrowGrid;          // the 12.5/10 kHz step rule
    int defaultOffsetMHz;     // default channels start this far above the lower limit
    size_t toneOffFrom;       // default channels from this position on carry no tone
    bool compandorByDefault;  // fixed-band default channels switch COMPANDOR on
};

inline constexpr ChannelRules kWideGridRules{false, 0, 16, true};
inline constexpr ChannelRules kNarrowGridRules{true, 6, 13, false};

// The rules of a radio type (MQ-470 and MQ-490 use the narrow grid).
const ChannelRules& channelRules(const std::string& radioType);
// The rules of the current document's radio type.
const ChannelRules& currentChannelRules();

}  // namespace mq
