#pragma once
// A channel: frequencies, tones, power and options (20-byte records from 0x580, linked as a ring).

#include <array>
#include <cstdint>
#include <string>

#include "channels/ChannelCodes.h"
#include "channels/ChannelRecord.h"
#include "core/Record.h"

namespace mq {

class ChannelBook;

// One channel record as texts: what the channel grid shows in its cells and what a dump
// prints. The list texts come from the channel's control table (ChannelRecord::
// kListControls); storing follows its rules (an unchanged text keeps the value, a text that
// is no entry sets every bit of the field).
struct ChannelFields {
    uint32_t rxFrequency = BcdFrequency::kNone;
    uint32_t txFrequency = BcdFrequency::kNone;
    std::string rxCtcssText = "67.0";
    std::string rxDcsText = "023";
    std::string rxTypeText;  // list 3668
    std::string txCtcssText = "67.0";
    std::string txDcsText = "023";
    std::string txTypeText;  // list 3677
    std::string alias;       // kept with the channel in memory, never in the record
    uint8_t rxStepCode = StepCode::kNone;
    uint8_t txStepCode = StepCode::kNone;
    std::string spacingText;  // list 3661
    std::string powerText;    // list 3663
    int personalityIndex = 0;
    std::array<int, 8> flags{};  // flags[n] is bit n of the flags byte; 1..7 are used

    bool operator==(const ChannelFields&) const = default;
};

class Channel : public ListRecord {
public:
    static constexpr uint16_t kAddress = 0x580;
    static constexpr size_t kSize = 20;
    static constexpr size_t kMaxCount = 16;
    static_assert(kSize == ChannelRecord::kSize);

    // A new channel holds the defaults of its position: the number of channels already in
    // the book's list.
    explicit Channel(ChannelBook& book);
    const char* className() const override { return "Channel"; }

    // Record to texts, the flags and personality index included. A tone index outside its
    // table reads as the table's first entry.
    ChannelFields toFields() const;
    // Texts to record: spacing, power, tone types, frequencies (setFrequencies), tone
    // values (a value outside the tables stores index 0xFF with the non-standard flag) and
    // step codes. Flags and personality index are left to writeFlags.
    void fromFields(const ChannelFields& fields);

    // Tone indexes outside their table become 1 (the table's first entry), as the editors
    // show them. The editors call this when they load a channel into their controls.
    void repairToneIndexes();

    enum class Direction { Receive, Transmit };
    // The table indexes a direction's two tone lists show: the stored index in the list of
    // the stored type, the first standard entry (67.0 Hz, code 023) in the other list.
    struct ToneIndexes {
        unsigned ctcss = 2;
        unsigned dcs = 2;
    };
    ToneIndexes toneIndexes(Direction direction) const;
    static ToneIndexes toneIndexesOf(ToneCode tone);
    // A tone chosen from the lists (table indexes, -1: nothing chosen): the index of the
    // list of the stored type goes into the tone word, the non-standard flag cleared. Type
    // none, or nothing chosen, keeps the word.
    void setToneIndex(Direction direction, int ctcssIndex, int dcsIndex);
    // The frequencies and their step codes. No receive frequency empties the transmit one;
    // each set frequency is kept inside the model's range; a frequency that is none stores
    // the step code none. The channel is valid while it has a receive frequency.
    void setFrequencies(uint32_t rx, uint8_t rxStep, uint32_t tx, uint8_t txStep);
    // Copy to transmit: the receive frequency, its step code and the whole receive tone word
    // become the transmit ones.
    void copyReceiveToTransmit();
    // Bits 1..7 of the flags byte and the personality index into the view.
    void readFlags(ChannelFields& fields) const;
    // The personality index and bits 1..6 of the flags byte from the view (bit 7 is kept).
    void writeFlags(const ChannelFields& fields);

    uint32_t rxFrequency() const;
    uint32_t txFrequency() const;
    ToneCode rxTone() const;
    ToneCode txTone() const;
    int personalityIndexInRecord() const;
    bool flag(int bit) const;
    const std::string& alias() const { return alias_; }
    void setAlias(std::string alias) { alias_ = std::move(alias); }

    // The id of the personality the channel uses, or 0.
    int personalityId() const { return personalityId_; }
    // Chosen on the channel page (the record's index follows through writeFlags).
    void setPersonalityId(int id) { personalityId_ = id; }
    // Links the channel to the personality its record names (afterLoad).
    void resolvePersonality();
    // Rewrites the record's personality index from the linked personality's position,
    // after personalities were removed or inserted. A broken link is left for validate.
    void followPersonality();

    // 1-based number of the channel in its list, 0 when it is in none.
    int number() const;

    void afterLoad() override { resolvePersonality(); }
    // On the validation pass: logs a broken personality link.
    void validate(const ImageChange& context) override;
    void withdraw() override;

    // The Personality List control; the log entry of a broken link refers to it.
    static constexpr int kPersonalityControl = 3703;

    // The default record of a channel at a position for a radio type and range
    // (fixed-band models use the band's table).
    static std::array<uint8_t, kSize> defaultRecord(size_t position, const std::string& radioType,
                                                    int lowerMHz, int upperMHz);
    // How many default positions fit into a non-fixed range before the defaults wrap.
    static size_t defaultWrapCount(const ChannelRules& rules, int lowerMHz, int upperMHz);

private:
    ChannelBook& book_;
    int personalityId_ = 0;
    std::string alias_;
};

}  // namespace mq
