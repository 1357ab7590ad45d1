// The values of personalities, scan lists, DTMF systems, emergency, the identity and the
// test frequencies: control tables where a field is stored as it is, the records' own
// methods where the editors apply more rules (channel references, IDs).

#include <cstdlib>
#include <sstream>

#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "exchange/ValueBuilders.h"
#include "image/RadioImage.h"

namespace mq::exchange {

namespace SR = ScanListRecord;

namespace {

// Only 1 to 4 decimal digits are accepted, so atoi cannot overflow. "", "-1", "3a" and "12345"
// give nullopt, and "0" gives 0.
std::optional<int> wholeNumber(std::string_view text) {
    std::string s(text);
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::atoi(s.c_str());
}

Value checkValue(std::span<uint8_t> record, const ControlField& control) {
    // The Value keeps the record span and a reference to the control, so both the bytes and the
    // control table entry must outlive it.
    return Value{std::string(control.field.name),
                 [record, &control] { return onOff(valueOf(record, control) != 0); },
                 [record, &control](const std::string& t) {
                     auto on = checkState(t);
                     if (!on)
                         return SetResult::refused("not on or off");
                     // A refused text returns before storeCode, which leaves the byte unchanged.
                     storeCode(record, control, *on ? 1 : 0);
                     return SetResult::stored();
                 }};
}

std::string channelNumberText(const ChannelBook& book, int id) {
    // Id 0 means no channel; an id no channel has also shows as "-".
    auto* c = id ? book.channels().findById(id) : nullptr;
    return c ? std::to_string(c->number()) : std::string("-");
}

// A channel in use by its number; 0 when there is none.
int channelIdOf(const ChannelBook& book, std::string_view text) {
    auto n = wholeNumber(text);
    // "0", "-" and any non-number give 0, which callers treat as "no channel in use".
    return n && *n > 0 ? book.channelIdOfNumber(static_cast<unsigned>(*n)) : 0;
}

enum class Reference { Priority1, Priority2, Designated };

Value referenceValue(ScanList& s, ChannelBook& book, Reference which, const char* key) {
    // The id is read again on every call, so get always shows the list's current reference.
    auto idOf = [&s, which] {
        return which == Reference::Priority1   ? s.priority1Id()
               : which == Reference::Priority2 ? s.priority2Id()
                                               : s.designatedId();
    };
    return Value{
        key, [&book, idOf] { return channelNumberText(book, idOf()); },
        [&s, &book, which, idOf](const std::string& t) {
            // Text equal to the current one is stored without writing, so an unchanged "-" passes
            // even though "-" names no channel.
            if (t == channelNumberText(book, idOf()))
                return SetResult::stored();
            int id = channelIdOf(book, t);
            if (!id)
                return SetResult::refused("no channel " + t + " in use");
            int d = s.designatedId(), p1 = s.priority1Id(), p2 = s.priority2Id();
            (which == Reference::Priority1 ? p1 : which == Reference::Priority2 ? p2 : d) = id;
            // All three references are rewritten together, with only the chosen one replaced by
            // the new id.
            s.setReferences(d, p1, p2);
            return SetResult::stored();
        }};
}

std::string membersText(const ScanList& s, const ChannelBook& book) {
    std::string text;
    // Empty member slots (id 0) are skipped. Ids {5, 0, 9} for channels numbered 2 and 4 give "2
    // 4", and no members give "-".
    for (int id : s.memberIds())
        if (id)
            text += concat({text.empty() ? "" : " ", channelNumberText(book, id)});
    return text.empty() ? "-" : text;
}

SetResult setMembers(ScanList& s, ChannelBook& book, const std::string& text) {
    if (text == membersText(s, book))
        return SetResult::stored();
    // Zero-filled, so the slots after the last word stay empty, and "-" clears every member.
    std::array<int, SR::kMemberCount> ids{};
    std::istringstream in(text == "-" ? std::string() : text);
    size_t n = 0;
    for (std::string word; in >> word; ++n) {
        // Both refusals return before setMembers, so an over-long list or one unknown channel
        // leaves the members unchanged.
        if (n == ids.size())
            return SetResult::refused("more than " + std::to_string(ids.size()) + " members");
        ids[n] = channelIdOf(book, word);
        if (!ids[n])
            return SetResult::refused("no channel " + word + " in use");
    }
    s.setMembers(ids);
    return SetResult::stored();
}

}  // namespace

std::vector<Value> personalityValues(Personality& p) {
    std::vector<Value> v;
    // The personality's number is shown read-only ahead of its control table.
    v.push_back(shownValue("number", [&p] { return std::to_string(p.number()); }));
    addControlValues(v, p.bytes(), PersonalityRecord::kControls);
    return v;
}

std::vector<Value> scanListValues(ScanList& s, ChannelBook& book) {
    std::vector<Value> v;
    v.push_back(shownValue("number", [&s] { return std::to_string(s.number()); }));
    addControlValues(v, s.bytes(), SR::kChoices);
    // The values are built in order: choices, check boxes, the three channel references, the entry
    // count, then members. Appliers that walk a record's values in order set them in this
    // sequence.
    for (const auto& check : SR::kChecks)
        if (check.control)  // a bit without a check box is no editor's
            v.push_back(checkValue(s.bytes(), check));
    v.push_back(referenceValue(s, book, Reference::Priority1, "priority1Channel"));
    v.push_back(referenceValue(s, book, Reference::Priority2, "priority2Channel"));
    v.push_back(referenceValue(s, book, Reference::Designated, "designatedChannel"));
    addControlValues(v, s.bytes(), SR::kEntryCountControl);
    v.push_back(Value{"members", [&s, &book] { return membersText(s, book); },
                      [&s, &book](const std::string& t) { return setMembers(s, book, t); }});
    return v;
}

std::vector<Value> dtmfValues(DTMFSystemData& d, int number) {
    std::vector<Value> v;
    // The number comes from the caller, the position the list gives this DTMF system.
    v.push_back(shownValue("number", [number] { return std::to_string(number); }));
    v.push_back(Value{"id", [&d] { return d.idText(); },
                      [&d](const std::string& t) {
                          return d.setIdText(t) ? SetResult::stored()
                                                : SetResult::refused(
                                                      "not up to 8 DTMF digits (0-9, A-D, *, #)");
                      }});
    addControlValues(v, d.bytes(), DTMFSystemData::kBasicControls);
    addControlValues(v, d.bytes(), DTMFSystemData::kAdvancedControls);
    return v;
}

namespace {

// A value of the emergency page's own controls, stored through its text form.
Value emergencyFormValue(EmergencyData& e, const char* key, int control,
                         std::function<std::vector<std::string>()> choices) {
    return Value{key,
                 [&e, control] {
                     TextForm form;
                     e.load(form);
                     return form.text(control);
                 },
                 [&e, control, choices](const std::string& t) {
                     TextForm form;
                     e.load(form);
                     if (t == form.text(control))
                         return SetResult::stored();
                     // The choices are asked for at set time, so they reflect the image as it is
                     // then.
                     auto offered = choices();
                     if (std::find(offered.begin(), offered.end(), t) == offered.end())
                         return SetResult::refused(notAnEntry(offered));
                     TextForm change;
                     // The stored form carries only this control's text.
                     change.texts[control] = t;
                     e.store(change);
                     return SetResult::stored();
                 }};
}

SetResult setEmergencyId(EmergencyData& e, const std::string& t) {
    // Re-applying the current ID always passes; a new ID is accepted only while the ID type is
    // DTMF.
    if (t == e.idText())
        return SetResult::stored();
    if (e.idType() != EmergencyData::kIdDtmf)
        return SetResult::refused("this ID type's ID is kept as it is");
    return e.setDtmfId(t) ? SetResult::stored()
                          : SetResult::refused("not up to 4 DTMF digits (0-9, A-D, *, #)");
}

}  // namespace

std::vector<Value> emergencyValues(EmergencyData& e) {
    std::vector<Value> v;
    addControlValues(v, e.bytes(), EmergencyData::kControls);
    // The ID types offered depend on the radio's signalling type.
    for (auto& value : v)
        if (value.key == EmergencyData::kIdType.name)
            value.set = [&e, plain = value.set](const std::string& t) {
                // The offered labels depend on the identity's signalling code. The text is
                // accepted if it is offered or equals the type shown now, so a codeplug's current
                // type can be re-applied before the table's own setter runs.
                std::vector<std::string> offered;
                for (const auto& item : EmergencyData::idTypeChoices(identity().signalCode))
                    offered.push_back(item.label);
                if (std::find(offered.begin(), offered.end(), t) == offered.end() &&
                    t != displayText(e.bytes(), *findControl(EmergencyData::kControls,
                                                             TextId::EmergencyIdTypes)))
                    return SetResult::refused(notAnEntry(offered));
                return plain(t);
            };
    v.push_back(emergencyFormValue(e, "revertChannel", EmergencyData::kRevertControl, [&e] {
        // The revert channel is offered as the texts of revertChoices.
        std::vector<std::string> texts;
        for (const auto& c : e.revertChoices())
            texts.push_back(c.text);
        return texts;
    }));
    v.push_back(emergencyFormValue(e, "signallingSystem", EmergencyData::kSystemControl,
                                   [&e] { return e.systemChoices(); }));
    v.push_back(Value{"id", [&e] { return e.idText(); },
                      [&e](const std::string& t) { return setEmergencyId(e, t); }});
    return v;
}

std::vector<Value> identityValues() {
    // Every identity value is read-only and taken from the connected model's identity, not from
    // the record bytes.
    std::vector<Value> v;
    v.push_back(shownValue("radioType", [] { return identity().radioType; }));
    v.push_back(shownValue("modelName", [] { return identity().modelName; }));
    v.push_back(shownValue("frequencyRange", [] { return identity().rangeText; }));
    v.push_back(shownValue("firmware", [] { return identity().firmware; }));
    v.push_back(shownValue("signallingType", [] {
        return language().listLabel(TextId::SignallingTypes, identity().signalCode);
    }));
    v.push_back(shownValue("rangeAttribute", [] {
        char attribute[8];
        // The attribute is printed as two upper-case hex digits, e.g. "0x1F".
        std::snprintf(attribute, sizeof attribute, "0x%02X", catalogue().rangeAttribute());
        return std::string(attribute);
    }));
    return v;
}

std::vector<Value> testFrequencyValues(RadioImage& image, size_t rxText, size_t txText, size_t k) {
    auto& tf = image.testFreqs();
    // at indexes the test frequencies' text list. rxText and txText are base indices, and k is
    // added to them.
    auto value = [&tf](const char* key, size_t at) {
        return Value{key,
                     [&tf, at] {
                         auto t = tf.toTexts()[at];
                         // An empty text is shown as "-", the form that set takes for clearing.
                         return t.empty() ? std::string("-") : t;
                     },
                     [&tf, at](const std::string& t) {
                         bool ok = true;
                         // "-" clears the entry. The text is parsed only to check it; the stored
                         // form is the typed text.
                         std::string typed = t == "-" ? std::string() : t;
                         parseTestFrequency(typed, &ok);
                         if (!ok)
                             return SetResult::refused("not a frequency in MHz: " + t);
                         // The whole text list is read, one entry is replaced, and the list is
                         // written back.
                         auto texts = tf.toTexts();
                         texts[at] = typed;
                         tf.fromTexts(texts);
                         return SetResult::stored();
                     }};
    };
    std::vector<Value> v;
    // Shown numbers are 1-based: k 0 is shown as "1".
    v.push_back(shownValue("number", [k] { return std::to_string(k + 1); }));
    v.push_back(value("rxFrequency", rxText + k));
    v.push_back(value("txFrequency", txText + k));
    return v;
}

}  // namespace mq::exchange
