/*
 * Keeps the emergency section's bytes together with two resolved references, the revert channel
 * and the DTMF signalling system, held as record ids. afterLoad turns the stored positions into
 * ids, validate logs ids that no longer resolve, and withdraw removes those log entries;
 * selectRevert and store write both the id and the byte back. idText reads the ID in one of three
 * encodings chosen by the ID type, and setDtmfId writes the DTMF one. attachDtmfSystems has to
 * come before afterLoad, since a null list leaves the system id at 0.
 */
#include "signalling/EmergencyData.h"

#include <cstdio>

#include "core/CommandIds.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"

namespace mq {

// Fails the build when kLayout does not pass validLayout for the 32-byte section.
static_assert(validLayout(EmergencyData::kLayout, EmergencyData::kSize));

namespace {
// Masks to 16 bits and prints four upper-case hexadecimal digits with leading zeros, e.g. 0x1A
// gives "001A" and 0x12345 gives "2345".
std::string hex4(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", value & 0xFFFFu);
    return buf;
}
}  // namespace

EmergencyData::EmergencyData(ChannelBook& book) : Section(kAddress, kSize), book_(book) {
    // The qualified call runs this class's version, which also clears both resolved ids.
    EmergencyData::setDefaults();
}

void EmergencyData::setDefaults() {
    // Writes each field's default from kLayout; the ids are reset after it so no reference from an
    // earlier image survives.
    applyDefaults(bytes(), kLayout);
    revertChannelId_ = 0;
    systemId_ = 0;
}

const Channel* EmergencyData::liveChannel(int id) const {
    // Id 0 means no reference, so it resolves to null without a lookup.
    const Channel* found = id ? book_.channels().findById(id) : nullptr;
    // A record that is found but not in use counts as gone, the same as a deleted one.
    return found && found->isValid() ? found : nullptr;
}

const DTMFSystemData* EmergencyData::liveSystem(int id) const {
    const DTMFSystemData* found = (id && systems_) ? systems_->findById(id) : nullptr;
    return found && found->isValid() ? found : nullptr;
}

void EmergencyData::afterLoad() {
    revertChannelId_ = 0;
    // Byte 1 is a 1-based channel number: 0 means none, and 3 means the channel at index 2 when
    // that channel is in use.
    size_t n = getField(bytes(), kRevertChannel);
    const auto& channels = book_.channels();
    // The n != 0 test comes first, so n - 1 cannot wrap around for an unsigned n of 0.
    if (n != 0 && n - 1 < channels.size() && channels[n - 1].isValid())
        revertChannelId_ = channels[n - 1].id();

    systemId_ = 0;
    size_t system = getField(bytes(), kSystem);
    if (idType() == kIdFourHex && systems_ && system < systems_->size() &&
        (*systems_)[system].isValid())
        systemId_ = (*systems_)[system].id();
}

void EmergencyData::validate(const ImageChange& context) {
    // Only the validation pass logs; every other change kind leaves the log as it is.
    if (context.kind != ChangeKind::Validation)
        return;
    const auto& lang = language();
    auto& log = InvalidEntryLog::instance();
    // A stored id that no longer resolves is logged under a fixed key, so withdraw and
    // selectRevert can remove exactly that entry later.
    if (revertChannelId_ != 0 && !liveChannel(revertChannelId_))
        log.add({lang.text(TextId::EmergencyTitle), lang.text(TextId::EmergencyRevertLabel),
                 TextId::EmergencyRevertLabel, kRevertLogKey, kRevertControl,
                 CommandId::Emergency});
    if (systemId_ != 0 && !liveSystem(systemId_))
        log.add({lang.text(TextId::EmergencyTitle), lang.text(TextId::EmergencySystemLabel),
                 TextId::EmergencySystemLabel, kSystemLogKey, kSystemControl,
                 CommandId::Emergency});
}

void EmergencyData::withdraw() {
    InvalidEntryLog::instance().remove(kRevertLogKey);
    InvalidEntryLog::instance().remove(kSystemLogKey);
}

std::vector<EmergencyData::RevertChoice> EmergencyData::revertChoices() const {
    // Entry 0 has channel id 0 and stands for no channel; the channel entries follow it.
    std::vector<RevertChoice> choices{{language().text(TextId::EmergencyRevertFirst), 0}};
    const auto& channels = book_.channels();
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].isValid())
            choices.push_back({std::to_string(i + 1), channels[i].id()});
    return choices;
}

int EmergencyData::revertSelection() const {
    if (revertChannelId_ == 0)
        return 0;
    auto choices = revertChoices();
    // Starts at 1 because position 0 carries id 0, which was handled above.
    for (size_t i = 1; i < choices.size(); ++i)
        if (choices[i].channelId == revertChannelId_)
            return static_cast<int>(i);
    // The referenced channel was deleted or is no longer in use, so no entry carries it.
    return -1;
}

void EmergencyData::selectRevert(int position) {
    auto choices = revertChoices();
    if (position < 0 || static_cast<size_t>(position) >= choices.size()) {
        // Out of range, -1 included, clears the reference and marks byte 1 with 0xFF for no
        // selection.
        revertChannelId_ = 0;
        setField(bytes(), kRevertChannel, 0xFF);
        return;
    }
    revertChannelId_ = choices[position].channelId;
    // The radio and the reference resolution read byte 1 as the channel number, so a
    // channel entry stores its channel's number, not its position in the list (the two
    // differ when an empty channel precedes it).
    int index = book_.channels().indexOf(liveChannel(revertChannelId_));
    // Position 0 has channel id 0 and stores 0; a channel entry stores index + 1, e.g. 2 for the
    // channel at index 1.
    setField(bytes(), kRevertChannel, revertChannelId_ ? static_cast<uint32_t>(index + 1) : 0u);
    // The new selection replaces any stale reference, so its log entry goes.
    InvalidEntryLog::instance().remove(kRevertLogKey);
}

std::vector<std::string> EmergencyData::systemChoices() const {
    std::vector<std::string> choices;
    // The list is empty unless the ID type is DTMF and a system list is attached.
    if (idType() != kIdDtmf || !systems_)
        return choices;
    for (size_t i = 0; i < systems_->size(); ++i)
        choices.push_back(std::to_string(i + 1));
    return choices;
}

std::string EmergencyData::idText() const {
    const uint8_t* r = record();
    switch (idType()) {
        case kIdDtmf: {
            std::string text;
            char buf[4];
            for (int i = 0; i < 4; ++i) {
                // Each byte prints as its own hexadecimal digit, so digit code 0xE gives "E" and
                // 0x5 gives "5".
                std::snprintf(buf, sizeof buf, "%X", r[kIdData.byte + i]);
                text += buf;
            }
            // Keeps the first idLength digits: bytes 1, 2, 3, 4 with length 2 give "12".
            text.resize(std::min<size_t>(text.size(), getField(bytes(), kIdLength)));
            for (char& c : text)
                c = c == 'E' ? '*' : c == 'F' ? '#' : c;
            return text.substr(0, 4);
        }
        case kIdFourHex:
            // The stored value is clamped before it is shown, so 0xFFFF shows as "DEEE" and 0 as
            // "0001".
            return hex4(clampFourHexId(static_cast<uint16_t>(getField(bytes(), kIdFourHexValue))));
        case kIdSixDigit: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%02u", getField(bytes(), kIdSixHigh));
            // Two decimal digits for the high nibble, then four hexadecimal digits of the low
            // word: nibble 0 and 0x1234 give "001234".
            return (buf + hex4(getField(bytes(), kIdSixLow))).substr(0, 6);
        }
        default:
            return {};
    }
}

bool EmergencyData::setDtmfId(std::string_view text) {
    text = text.substr(0, 4);
    std::array<uint8_t, 4> codes{};
    // All characters are checked before any byte is written, so a refusal leaves the record
    // unchanged.
    for (size_t i = 0; i < text.size(); ++i) {
        auto code = DTMFSystemData::digitCode(text[i]);
        if (!code)
            return false;
        codes[i] = *code;
    }
    uint8_t* id = record() + kIdData.byte;
    for (size_t i = 0; i < text.size(); ++i)
        id[i] = codes[i];
    for (size_t i = text.size(); i < text.size() + 3; ++i)
        id[i] = 0;
    // An empty text gives length 0 and zeroes the first three ID bytes.
    setField(bytes(), kIdLength, static_cast<uint32_t>(text.size()));
    return true;
}

uint16_t EmergencyData::clampFourHexId(uint16_t value) {
    unsigned first = value >> 12;
    // The first digit is capped at D and the three later ones at E: 0xF0F5 becomes 0xD0E5.
    unsigned result = std::min(first, 0xDu) << 12;
    for (int shift = 8; shift >= 0; shift -= 4) {
        unsigned digit = (value >> shift) & 0xFu;
        result |= std::min(digit, 0xEu) << shift;
    }
    // An all-zero value becomes 1.
    return static_cast<uint16_t>(result == 0 ? 1 : result);
}

std::string EmergencyData::normaliseFourHexText(std::string_view text) {
    unsigned value = 0;
    for (size_t i = 0; i < text.size() && i < 4; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        // Parsing stops at the first character that is not hexadecimal, so "1G" reads as 1 and
        // shows as "0001".
        if (digit < 0)
            break;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    // An empty or unparsable text gives 0, which the clamp turns into "0001".
    return hex4(clampFourHexId(static_cast<uint16_t>(value)));
}

std::string EmergencyData::normaliseSixDigitText(std::string_view text) {
    // A text of six or more characters is kept exactly as typed.
    return text.size() < 6 ? std::string("000001") : std::string(text);
}

std::vector<ListItem> EmergencyData::idTypeChoices(int signalCode) {
    auto items = language().listItems(TextId::EmergencyIdTypes);
    // Any other code sets drop to the list size, so nothing is removed; a list too short for the
    // position is also left whole.
    size_t drop = signalCode == 1 ? 3 : signalCode == 2 ? 2 : items.size();
    if (drop < items.size())
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(drop));
    return items;
}

std::string EmergencyData::sendModeChoice(int type) {
    auto items = language().listItems(TextId::EmergencySendModes);
    size_t index = 0;
    // The two HDC types take entry 1, types 1 and 2 take entry 0, and every other type gets an
    // empty text.
    if (type == kIdFourHex || type == kIdSixDigit)
        index = 1;
    else if (type != 1 && type != kIdDtmf)
        return {};
    return index < items.size() ? items[index].label : std::string();
}

void EmergencyData::load(TextForm& form) const {
    loadControls(bytes(), kControls, form);
    int selected = revertSelection();
    auto choices = revertChoices();
    // A reference that is no longer offered shows as an empty selection.
    form.texts[kRevertControl] = selected < 0 ? std::string() : choices[selected].text;
    auto systems = systemChoices();
    form.texts[kSystemControl] = systems.empty() ? std::string() : systems.front();
    // The ID edit shows the ID in the encoding of the ID type the record holds.
    form.texts[kIdControl] = idText();
}

bool EmergencyData::store(const TextForm& form) {
    // The plain fields, the ID type included, are stored first, so they stay stored when the ID is
    // refused below.
    storeControls(bytes(), kControls, form);

    if (auto it = form.texts.find(kRevertControl); it != form.texts.end()) {
        auto choices = revertChoices();
        int position = -1;
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i].text == it->second)
                position = static_cast<int>(i);
        // A text that matches no entry leaves position at -1, which clears the reference to 0xFF.
        selectRevert(position);
    }

    if (auto it = form.texts.find(kSystemControl); it != form.texts.end()) {
        auto systems = systemChoices();
        for (size_t i = 0; i < systems.size(); ++i)
            if (systems[i] == it->second) {
                // Writes the system's position into byte 3 and keeps its id as the resolved
                // reference.
                setField(bytes(), kSystem, static_cast<uint32_t>(i));
                systemId_ = (*systems_)[i].id();
            }
    }

    const auto& lang = language();
    auto typeIt = form.texts.find(TextId::EmergencyIdTypes);
    std::string typeText =
        typeIt != form.texts.end()
            ? typeIt->second
            : displayText(bytes(), *findControl(kControls, TextId::EmergencyIdTypes));
    if (typeText == lang.text(TextId::EmergencyIdTypeDtmf)) {
        auto idIt = form.texts.find(kIdControl);
        // An ID that equals the one shown is not written again, so an unchanged form cannot be
        // refused.
        if (idIt != form.texts.end() && idIt->second != idText())
            return setDtmfId(idIt->second);
    } else if (typeText != lang.text(TextId::EmergencyIdTypeFourHex) &&
               typeText != lang.text(TextId::EmergencyIdTypeSixDigit)) {
        // Any type without an ID keeps the ID bytes but sets the length to 0.
        setField(bytes(), kIdLength, 0);
    }
    return true;
}

}  // namespace mq
