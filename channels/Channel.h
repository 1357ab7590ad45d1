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

// The editable form of one channel record, shared by the channel pages and the grid. List
// fields hold the entry text of their language list; an unknown text stores code -1 (all
// bits of the field set).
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

    // Record to field view. Tone indexes outside their table are repaired in the record
    // (index 1) first. Fills every field, the flags and personality index included.
    ChannelFields toFields();
    // Field view to record: spacing, power, tone types, frequencies (clamped into the
    // model's range), tone indexes and step codes. Flags and personality index are left
    // to writeFlags.
    void fromFields(const ChannelFields& fields);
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
