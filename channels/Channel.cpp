/*
 * Channel keeps one 20-byte channel record in its ListRecord bytes and converts it to and from the
 * texts the channel grid shows. toFields reads the record and fromFields writes it, encoding tone
 * words through the CTCSS and DCS tables. Tone words are always read and written as a whole
 * through readTone and setField, so the type bits and bit 12 survive index changes. The
 * personality link is held as an id: it is resolved from the record's index after loading,
 * rewritten by followPersonality when the list is renumbered, and checked by validate on the
 * validation pass.
 */
#include "channels/Channel.h"

#include <algorithm>

#include "channels/ChannelBook.h"
#include "core/CommandIds.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace CR = ChannelRecord;

namespace {

ToneCode readTone(std::span<const uint8_t> rec, const Field& f) {
    return ToneCode{static_cast<uint16_t>(getField(rec, f))};
}

const Field& toneField(Channel::Direction d) {
    return d == Channel::Direction::Receive ? CR::rxTone : CR::txTone;
}

// The index a tone word's table shows: an index outside the table reads as entry 1.
unsigned shownIndex(ToneCode tone) {
    // The table follows the type bits: the DCS types (2 and 3) use the 107-entry table and
    // anything else uses the 51-entry CTCSS table. Index 0 and kNotInTable (0xFF, above both
    // counts) fall outside and show as 1; for example, a CTCSS word with index 60 shows entry 1.
    size_t count = tone.isDcs() ? DcsTable::kCount : CtcssTable::kCount;
    return tone.index() == 0 || tone.index() > count ? 1u : tone.index();
}

// The texts of one direction's two tone lists.
void toneTexts(ToneCode tone, std::string& ctcssText, std::string& dcsText) {
    // Each list gets the text of its shown entry. A direction of type none therefore shows 67.0
    // and 023, and a CTCSS tone shows its own value beside DCS 023.
    auto shown = Channel::toneIndexesOf(tone);
    ctcssText = CtcssTable::text(CtcssTable::tenths(shown.ctcss));
    dcsText = DcsTable::text(DcsTable::code(shown.dcs));
}

// Encoding one direction by the type already stored: the table index of the typed value,
// or kNotInTable with the non-standard flag.
void encodeTone(std::span<uint8_t> rec, const Field& f, const std::string& ctcssText,
                const std::string& dcsText) {
    // The type is read from the record, so the new tone type must already be stored. Type none
    // leaves the word untouched and both texts are ignored.
    ToneCode tone = readTone(rec, f);
    if (tone.type() == ToneCode::kTypeNone)
        return;
    uint16_t index;
    if (tone.isDcs()) {
        // Codes above 777 are capped before the lookup, and because 777 is not in the table they
        // store kNotInTable. A negative leading integer also stores kNotInTable. For example,
        // "023" gives 23 and index 2.
        long long code = std::min<long long>(leadingInteger(dcsText), DcsTable::kMaxCode);
        index = code < 0 ? ToneCode::kNotInTable : DcsTable::indexOf(static_cast<int>(code));
    } else {
        // Text to tenths: "67.0" gives 670.001, which truncates to 670 and index 2. The 0.001
        // keeps a product that lands just below a whole tenth from truncating one tenth low. The
        // result is clamped to 40.0..300.0 Hz, so "30" becomes 400, which is not in the table.
        double tenths = std::clamp(leadingNumber(ctcssText) * 10 + 0.001,
                                   double{CtcssTable::kMinTenths}, double{CtcssTable::kMaxTenths});
        index = CtcssTable::indexOf(static_cast<unsigned>(tenths));
    }
    // setIndex keeps bits 15-12, so the type and bit 12 survive. The non-standard flag is set
    // exactly when the value missed the table.
    tone.setIndex(index);
    tone.setNonStandard(index == ToneCode::kNotInTable);
    setField(rec, f, tone.word);
}

void setStep(std::span<uint8_t> rec, const Field& f, uint32_t frequency, uint8_t code) {
    // A direction without a frequency stores step code none, whatever code was passed.
    setField(rec, f, frequency == BcdFrequency::kNone ? StepCode::kNone : code);
}

}  // namespace

Channel::Channel(ChannelBook& book) : ListRecord(kSize), book_(book) {
    const auto& cat = catalogue();
    // The position is the number of channels already in the book, so an appended channel gets the
    // defaults of its own slot. The range comes from the model catalogue and the radio type from
    // the identity settings.
    auto rec = defaultRecord(book.channels().size(), identity().radioType, cat.lowerLimit(),
                             cat.upperLimit());
    std::copy(rec.begin(), rec.end(), bytes().begin());
}

uint32_t Channel::rxFrequency() const {
    return getField(bytes(), CR::rxFrequency);
}
uint32_t Channel::txFrequency() const {
    return getField(bytes(), CR::txFrequency);
}
ToneCode Channel::rxTone() const {
    return readTone(bytes(), CR::rxTone);
}
ToneCode Channel::txTone() const {
    return readTone(bytes(), CR::txTone);
}
int Channel::personalityIndexInRecord() const {
    return static_cast<int>(getField(bytes(), CR::personalityIndex));
}
bool Channel::flag(int bit) const {
    // Bits outside 0..7 read as false instead of shifting past the byte.
    return bit >= 0 && bit < 8 && ((record()[CR::kFlagsByte] >> bit) & 1u);
}

Channel::ToneIndexes Channel::toneIndexesOf(ToneCode tone) {
    // The list of the other table shows its first standard entry: 67.0 Hz, code 023.
    ToneIndexes shown{2, 2};
    if (tone.type() == ToneCode::kTypeCtcss)
        shown.ctcss = shownIndex(tone);
    else if (tone.isDcs())
        shown.dcs = shownIndex(tone);
    return shown;
}

Channel::ToneIndexes Channel::toneIndexes(Direction d) const {
    return toneIndexesOf(readTone(bytes(), toneField(d)));
}

void Channel::repairToneIndexes() {
    for (Direction d : {Direction::Receive, Direction::Transmit}) {
        ToneCode tone = readTone(bytes(), toneField(d));
        // An index inside its table equals its shown index. Only 0 or an index above the count,
        // including kNotInTable from a non-standard value, is rewritten to 1, and the non-standard
        // flag is left as it was.
        if (tone.type() == ToneCode::kTypeNone || shownIndex(tone) == tone.index())
            continue;
        tone.setIndex(1);
        setField(bytes(), toneField(d), tone.word);
    }
}

void Channel::setToneIndex(Direction d, int ctcssIndex, int dcsIndex) {
    ToneCode tone = readTone(bytes(), toneField(d));
    if (tone.type() == ToneCode::kTypeNone)
        return;
    // Only the index of the list matching the stored type is used; the other argument is ignored.
    int index = tone.isDcs() ? dcsIndex : ctcssIndex;
    if (index < 0)
        return;  // nothing chosen: the stored tone stays
    tone.setIndex(static_cast<unsigned>(index));
    tone.setNonStandard(false);
    setField(bytes(), toneField(d), tone.word);
}

void Channel::setFrequencies(uint32_t rxFreq, uint8_t rxStep, uint32_t txFreq, uint8_t txStep) {
    auto rec = bytes();
    // A channel with no receive frequency also stores no transmit frequency, and setValid at the
    // end then marks it invalid.
    if (rxFreq == BcdFrequency::kNone)
        txFreq = BcdFrequency::kNone;
    // Each set frequency is kept inside the model's range (when the range is known).
    int lower = catalogue().lowerLimit(), upper = catalogue().upperLimit();
    // When lower >= upper the range is unknown and nothing is clamped. The clamp compares BCD
    // words directly, which works because legal words have eight digits. For example, with a
    // 400..470 MHz range, 0x48000000 (480 MHz) becomes 0x47000000.
    if (lower < upper) {
        uint32_t lo = BcdFrequency::fromMHz(lower), hi = BcdFrequency::fromMHz(upper);
        if (rxFreq != BcdFrequency::kNone)
            rxFreq = std::clamp(rxFreq, lo, hi);
        if (txFreq != BcdFrequency::kNone)
            txFreq = std::clamp(txFreq, lo, hi);
    }
    setField(rec, CR::rxFrequency, rxFreq);
    setField(rec, CR::txFrequency, txFreq);
    // Step codes are stored after the frequencies are final, so a frequency cleared above gets
    // step code none.
    setStep(rec, CR::rxStep, rxFreq, rxStep);
    setStep(rec, CR::txStep, txFreq, txStep);
    setValid(rxFreq != BcdFrequency::kNone);
}

ChannelFields Channel::toFields() const {
    auto rec = bytes();
    const auto& lists = CR::kListControls;
    ChannelFields f;
    f.spacingText = displayText(rec, lists[0]);
    f.powerText = displayText(rec, lists[1]);
    f.rxTypeText = displayText(rec, lists[2]);
    f.txTypeText = displayText(rec, lists[3]);
    f.rxFrequency = rxFrequency();
    f.txFrequency = txFrequency();
    toneTexts(rxTone(), f.rxCtcssText, f.rxDcsText);
    toneTexts(txTone(), f.txCtcssText, f.txDcsText);
    // Step code none is reported for a missing frequency, whatever byte the record holds.
    f.rxStepCode =
        f.rxFrequency == BcdFrequency::kNone ? StepCode::kNone : uint8_t(getField(rec, CR::rxStep));
    f.txStepCode =
        f.txFrequency == BcdFrequency::kNone ? StepCode::kNone : uint8_t(getField(rec, CR::txStep));
    // The alias lives only in this object, never in the 20 bytes.
    f.alias = alias_;
    readFlags(f);
    return f;
}

void Channel::fromFields(const ChannelFields& f) {
    auto rec = bytes();
    const auto& lists = CR::kListControls;
    storeText(rec, lists[0], f.spacingText);
    storeText(rec, lists[1], f.powerText);
    storeText(rec, lists[2], f.rxTypeText);
    storeText(rec, lists[3], f.txTypeText);
    // The type texts are stored above first because encodeTone reads the tone type from the
    // record. Flags and the personality index are not touched here.
    setFrequencies(f.rxFrequency, f.rxStepCode, f.txFrequency, f.txStepCode);
    encodeTone(rec, CR::rxTone, f.rxCtcssText, f.rxDcsText);
    encodeTone(rec, CR::txTone, f.txCtcssText, f.txDcsText);
    alias_ = f.alias;
}

void Channel::copyReceiveToTransmit() {
    auto rec = bytes();
    // Raw fields are copied without range checks. The receive tone word, including its type,
    // non-standard flag and bit 12, becomes the transmit word.
    setField(rec, CR::txFrequency, getField(rec, CR::rxFrequency));
    setField(rec, CR::txTone, getField(rec, CR::rxTone));
    setField(rec, CR::txStep, getField(rec, CR::rxStep));
}

void Channel::readFlags(ChannelFields& f) const {
    // Bit 0 is not read, so flags[0] keeps whatever the caller had.
    for (int bit = 1; bit < 8; ++bit)
        f.flags[size_t(bit)] = flag(bit) ? 1 : 0;
    f.personalityIndex = personalityIndexInRecord();
}

void Channel::writeFlags(const ChannelFields& f) {
    setField(bytes(), CR::personalityIndex, static_cast<uint32_t>(f.personalityIndex));
    uint8_t& b = record()[CR::kFlagsByte];
    // Only bits 1..6 are written; bits 0 and 7 of the stored byte keep their values.
    for (int bit = 1; bit <= 6; ++bit) {
        uint8_t mask = uint8_t(1u << bit);
        b = f.flags[size_t(bit)] ? uint8_t(b | mask) : uint8_t(b & ~mask);
    }
}

void Channel::resolvePersonality() {
    const auto& list = book_.personalities();
    size_t index = static_cast<size_t>(personalityIndexInRecord());
    // An index beyond the list, or one that points at an invalid personality, leaves the channel
    // unlinked (id 0).
    personalityId_ = index < list.size() && list[index].isValid() ? list[index].id() : 0;
}

void Channel::followPersonality() {
    const auto& list = book_.personalities();
    // An unlinked channel keeps its stored index. A linked id that is no longer in the list also
    // leaves the index as stored, so validate still finds the broken link.
    if (personalityId_ == 0)
        return;
    if (auto* p = list.findById(personalityId_))
        setField(bytes(), CR::personalityIndex, static_cast<uint32_t>(list.indexOf(p)));
}

int Channel::number() const {
    return book_.channels().indexOf(this) + 1;
}

void Channel::validate(const ImageChange& context) {
    if (context.kind != ChangeKind::Validation)
        return;
    // validPersonality also returns nullptr for id 0, so an unlinked channel is logged as well.
    if (book_.validPersonality(personalityId_))
        return;
    const Language& lang = language();
    InvalidEntry entry;
    entry.column1 = lang.text(TextId::PersonalityListLabel);
    // The second column combines the caption, the channel number and the page name. The key from
    // logKey is what withdraw later removes by.
    entry.column2 = lang.text(TextId::ChannelCaption) +
                    formatText(" - %u : ", {std::to_string(number())}) +
                    lang.text(TextId::ChannelMiscPage);
    entry.messageId = kPersonalityControl;
    entry.controlId = kPersonalityControl;
    entry.key = logKey();
    entry.editorId = CommandId::Channel;
    entry.recordId = id();
    InvalidEntryLog::instance().add(entry);
}

void Channel::withdraw() {
    // Removes the entry that validate added under the same key.
    InvalidEntryLog::instance().remove(logKey());
}

}  // namespace mq
