// A channel's values: frequencies by the step rule and the model's range, tones by the
// tables, the personality by number, lists and switches through the control table.

#include <algorithm>
#include <cstdlib>

#include "channels/ChannelBook.h"
#include "core/ModelCatalogue.h"
#include "core/NumberText.h"
#include "exchange/ChannelText.h"
#include "exchange/ValueBuilders.h"

namespace mq::exchange {

namespace CR = ChannelRecord;

namespace {

using Direction = Channel::Direction;

// The frequencies and step codes of both directions are read first, so the direction not being set
// is written back exactly as it was.
SetResult setFrequency(Channel& ch, Direction d, const std::string& text) {
    auto rec = ch.bytes();
    uint32_t rx = ch.rxFrequency(), tx = ch.txFrequency();
    auto rxStep = static_cast<uint8_t>(getField(rec, CR::rxStep));
    auto txStep = static_cast<uint8_t>(getField(rec, CR::txStep));
    auto f = frequencyOfText(text);
    // On refusal, nothing has been written to the channel.
    if (!f.ok)
        return SetResult::refused(f.message);
    (d == Direction::Receive ? rx : tx) = f.bcd;
    (d == Direction::Receive ? rxStep : txStep) = f.step;
    // Both directions are written in one call, each with its own step code.
    ch.setFrequencies(rx, rxStep, tx, txStep);
    // When clamping or the grid changed the value, the result is adjusted and carries the
    // explanation. Otherwise it is a plain store.
    return f.message.empty() ? SetResult::stored() : SetResult::adjusted(f.message);
}

SetResult setTone(Channel& ch, Direction d, const std::string& text) {
    // The receive direction reads its type list from kListControls[2] and the transmit direction
    // from kListControls[3]. The same control is used to store the type code below.
    auto tone =
        toneOfText(text, d == Direction::Receive ? CR::kListControls[2] : CR::kListControls[3]);
    if (!tone.ok)
        return SetResult::refused(tone.message);
    // The type code is stored before the index. For the no-tone type, the index stays at
    // ToneOfText's default of -1.
    storeCode(ch.bytes(), d == Direction::Receive ? CR::kListControls[2] : CR::kListControls[3],
              tone.typeCode);
    ch.setToneIndex(d, tone.index, tone.index);
    return SetResult::stored();
}

Value toneValue(Channel& ch, Direction d, const char* key) {
    // Both lambdas capture the channel by reference, so the channel must outlive the Value.
    return Value{key, [&ch, d] { return toneText(ch, d); },
                 [&ch, d](const std::string& t) { return setTone(ch, d, t); }};
}

// The control is captured by reference as well, so it must stay valid for as long as the Value is
// used, as the static control tables do.
Value flagValue(Channel& ch, const ControlField& control) {
    return Value{std::string(control.field.name),
                 [&ch, &control] { return onOff(valueOf(ch.bytes(), control) != 0); },
                 [&ch, &control](const std::string& t) {
                     // Only texts checkState recognises are accepted; anything else leaves the bit
                     // untouched.
                     auto on = checkState(t);
                     if (!on)
                         return SetResult::refused("not on or off");
                     storeCode(ch.bytes(), control, *on ? 1 : 0);
                     return SetResult::stored();
                 }};
}

SetResult setPersonality(Channel& ch, ChannelBook& book, const std::string& text) {
    char* end = nullptr;
    // strtol skips leading whitespace and takes a sign, so " 3" and "+3" pass. Trailing text is
    // caught through end, and an empty text is refused outright.
    long n = std::strtol(text.c_str(), &end, 10);
    auto& list = book.personalities();
    // The number is 1-based within the book's list and must name a valid entry: "3" selects
    // list[2].
    if (text.empty() || *end || n < 1 || static_cast<size_t>(n) > list.size() ||
        !list[static_cast<size_t>(n - 1)].isValid())
        return SetResult::refused("no personality " + text);
    // followPersonality is called only after the new id is stored.
    ch.setPersonalityId(list[static_cast<size_t>(n - 1)].id());
    ch.followPersonality();
    return SetResult::stored();
}

}  // namespace

std::vector<Value> channelValues(Channel& ch, ChannelBook& book) {
    std::vector<Value> v;
    // number and inUse are shown only: shownValue leaves them without a setter.
    v.push_back(shownValue("number", [&ch] { return std::to_string(ch.number()); }));
    v.push_back(shownValue("inUse", [&ch] { return std::string(ch.isValid() ? "yes" : "no"); }));
    v.push_back(
        Value{"rxFrequency", [&ch] { return frequencyText(ch.rxFrequency()); },
              [&ch](const std::string& t) { return setFrequency(ch, Direction::Receive, t); }});
    v.push_back(
        Value{"txFrequency", [&ch] { return frequencyText(ch.txFrequency()); },
              [&ch](const std::string& t) { return setFrequency(ch, Direction::Transmit, t); }});
    v.push_back(toneValue(ch, Direction::Receive, "rxTone"));
    v.push_back(toneValue(ch, Direction::Transmit, "txTone"));
    // The image keeps no spacing (the nibble is cleared on every pack): a changed spacing would
    // be lost on saving, so it is refused rather than taken.
    v.push_back(Value{"spacing", [&ch] { return displayText(ch.bytes(), CR::kListControls[0]); },
                      [&ch](const std::string& t) {
                          // Only the text already shown is accepted, so exporting and importing
                          // the same value still succeeds.
                          auto shown = displayText(ch.bytes(), CR::kListControls[0]);
                          return t == shown ? SetResult::stored()
                                            : SetResult::refused(
                                                  "the radio keeps no channel spacing: " + shown);
                      }});
    // The second list control needs no special rule and is bound through the generic control
    // value.
    v.push_back(controlValue(ch.bytes(), CR::kListControls[1]));
    v.push_back(Value{"personality",
                      [&ch, &book] {
                          // The personality is shown by its number, not its id. "-" means the id
                          // matches no personality in the book.
                          auto* p = book.personalities().findById(ch.personalityId());
                          return p ? std::to_string(p->number()) : std::string("-");
                      },
                      [&ch, &book](const std::string& t) { return setPersonality(ch, book, t); }});
    // Flags follow the order of this bit list, not the table's order. A bit with no matching
    // control adds nothing, and each control sharing a bit adds its own value.
    for (int bit :
         {CR::kFlagCompandor, CR::kFlagScramble, CR::kFlagBeatShift, CR::kFlagAutoStartScan})
        for (const auto& c : CR::kOptionControls)
            if (c.field.shift == bit)
                v.push_back(flagValue(ch, c));
    return v;
}

}  // namespace mq::exchange
