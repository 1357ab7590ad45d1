/*
 * Keeps the 104-byte radio information record. Defaults come from the current identity and
 * catalogue. The display texts mix record fields with range, signalling and firmware read live
 * from the identity. The factory dialog reads and writes fields as list texts and whole-MHz BCD
 * edges. setProgramDate writes the eight date bytes, and lastProgrammed reads them back with each
 * value clamped. Text fields are fixed-width byte runs written by storeBytes.
 */
#include "settings/RadioInfoData.h"

#include <cstdio>

#include "core/Bcd.h"
#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"

namespace mq {

static_assert(validLayout(RadioInfoData::kLayout, RadioInfoData::kSize));

namespace {

std::string lastProgrammed(std::span<const uint8_t> b) {
    using R = RadioInfoData;
    unsigned year = getField(b, R::kYear), month = getField(b, R::kMonth),
             day = getField(b, R::kDay), hour = getField(b, R::kHour),
             minute = getField(b, R::kMinute), second = getField(b, R::kSecond);
    // The century byte is ignored: years 0-37 map to 2000-2037 and anything higher is capped at
    // 2037, so 24 gives 2024 and 99 gives 2037.
    year = year < 38 ? 2000 + year : 2037;
    if (month > 12)
        month = 12;
    if (day > 31)
        day = 31;
    // An hour out of range becomes 0, while the other fields clamp to their maximum; a day or
    // month of 0 is left unchanged.
    if (hour > 23)
        hour = 0;
    if (minute > 59)
        minute = 59;
    if (second > 59)
        second = 59;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", year, month, day, hour, minute,
                  second);
    return buf;
}

// These three read the identity, not the record, so the span goes unused.
std::string currentRange(std::span<const uint8_t>) {
    const auto& id = identity();
    return formatRange(id.lowerLimit(), id.upperLimit());
}
std::string currentSignalling(std::span<const uint8_t>) {
    return language().listLabel(TextId::SignallingTypes, identity().signalCode);
}
std::string currentFirmware(std::span<const uint8_t>) {
    // Firmware text is "V" followed by at most the first seven characters of the identity's
    // firmware string.
    return concat({"V", std::string_view(identity().firmware).substr(0, 7)});
}

void storeBytes(std::span<uint8_t> record, const Field& f, std::string_view text) {
    // Writes exactly the field's byte width: longer text is cut and shorter text is padded with
    // zeros, so "ABC" in the 12-byte model name gives three letters and nine zero bytes.
    auto out = record.subspan(f.byte, f.width / 8u);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{0};
}

std::string_view trimmed(std::string_view s, bool left) {
    // Trailing spaces are always removed; leading spaces only when left is true.
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    while (left && !s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// Stores the code of a list text, 0xFF (masked) when the list has no such entry.
void storeListText(std::span<uint8_t> record, const Field& f, int list, const std::string& text) {
    int code = language().listCode(list, text);
    // max is the largest value the field's width holds: 1 for the one-bit band flag, 255 for the
    // signalling byte. A missing text (negative code) or code 2 for the band flag therefore stores
    // 0xFF.
    uint64_t max = (uint64_t{1} << f.width) - 1;
    setField(record, f,
             code < 0 || static_cast<uint64_t>(code) > max ? 0xFFu : static_cast<uint32_t>(code));
}

}  // namespace

// Entries follow the DisplayText order, so displayTexts, modelName and serialNumber index this
// array by those enum values.
const std::array<ControlField, 6> RadioInfoData::kControls{
    textControl(kModelControl, kModelName),
    shownControl(kRangeControl, "frequencyRange", currentRange),
    shownControl(kSignallingControl, "signallingType", currentSignalling),
    shownControl(kDateControl, "lastProgrammed", lastProgrammed),
    shownControl(kFirmwareControl, "firmware", currentFirmware),
    textControl(kSerialControl, kSerial),
};

RadioInfoData::RadioInfoData() : Section(kAddress, kSize) {
    RadioInfoData::setDefaults();
}

void RadioInfoData::setDefaults() {
    applyDefaults(bytes(), kLayout);
    const auto& id = identity();
    setModelName(id.modelName);
    setField(bytes(), kAttribute, static_cast<uint32_t>(catalogue().rangeAttribute()));
    setField(bytes(), kSignalCode, static_cast<uint32_t>(id.signalCode));
    setRangeEdges(id.lowerLimit(), id.upperLimit());
    // The serial number starts as one '-' per byte of its field, and the date as the current local
    // time.
    storeBytes(bytes(), kSerial, std::string(kSerial.width / 8u, '-'));
    setProgramDate(std::time(nullptr));
}

void RadioInfoData::setProgramDate(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    // Values follow the byte order of the date fields: month as 1-12, year as two digits, century
    // fixed at 20 and a closing 0. For example, 2024-03-05 14:07:09 gives 9, 7, 14, 5, 3, 24, 20,
    // 0.
    const int values[] = {
        t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon + 1, (t.tm_year + 1900) % 100, 20, 0};
    for (size_t i = 0; i < 8; ++i)
        record()[kDateOffset + i] = static_cast<uint8_t>(values[i]);
}

std::string RadioInfoData::lastProgrammedText() const {
    return lastProgrammed(bytes());
}

std::array<std::string, RadioInfoData::kDisplayTextCount> RadioInfoData::displayTexts() const {
    std::array<std::string, kDisplayTextCount> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = displayText(bytes(), kControls[i]);
    return texts;
}

std::string RadioInfoData::modelName() const {
    return displayText(bytes(), kControls[ModelName]);
}
std::string RadioInfoData::serialNumber() const {
    return displayText(bytes(), kControls[SerialNumber]);
}
void RadioInfoData::setModelName(std::string_view name) {
    storeBytes(bytes(), kModelName, name);
}
void RadioInfoData::setSerialNumber(std::string_view serial) {
    storeBytes(bytes(), kSerial, serial);
}

uint32_t RadioInfoData::encodeEdge(int mhz) {
    // Negative input is stored as 0; the MHz value is scaled by kUnitsPerMHz and packed as BCD
    // digits.
    return numberToBcd(static_cast<uint32_t>(mhz < 0 ? 0 : mhz) * kUnitsPerMHz);
}

int RadioInfoData::decodeEdge(uint32_t word) {
    auto units = bcdToNumber(word);
    // A word that is not valid BCD decodes to 0, and any remainder below a whole MHz is dropped by
    // the integer division.
    return units ? static_cast<int>(*units / kUnitsPerMHz) : 0;
}

void RadioInfoData::setRangeEdges(int lowerMHz, int upperMHz) {
    setField(bytes(), kLowerEdge, encodeEdge(lowerMHz));
    setField(bytes(), kUpperEdge, encodeEdge(upperMHz));
}

RadioInfoData::FactoryFields RadioInfoData::factoryFields() const {
    const auto& lang = language();
    auto b = bytes();
    FactoryFields f;
    // The model name is trimmed at both ends; the serial number below only on the right.
    f.modelName = std::string(trimmed(modelName(), true));
    f.bandFlag = lang.listLabel(TextId::FactoryBandFlags, static_cast<int>(getField(b, kBandFlag)));
    f.rangeId = static_cast<int>(getField(b, kRangeId));
    f.lowerMHz = decodeEdge(getField(b, kLowerEdge));
    f.upperMHz = decodeEdge(getField(b, kUpperEdge));
    f.signallingType =
        lang.listLabel(TextId::FactorySignallingTypes, static_cast<int>(getField(b, kSignalCode)));
    f.serialNumber = std::string(trimmed(serialNumber(), false));
    f.language = lang.listLabel(TextId::FactoryLanguages, static_cast<int>(getField(b, kLanguage)));
    return f;
}

void RadioInfoData::storeFactoryFields(const FactoryFields& f, std::string_view reportedModelCode) {
    auto b = bytes();
    // The list fields go through storeListText, so a text the language list lacks is stored as
    // 0xFF rather than rejected.
    setModelName(trimmed(f.modelName, true));
    storeListText(b, kBandFlag, TextId::FactoryBandFlags, f.bandFlag);
    setField(b, kRangeId, static_cast<uint32_t>(f.rangeId));
    setRangeEdges(f.lowerMHz, f.upperMHz);
    storeListText(b, kSignalCode, TextId::FactorySignallingTypes, f.signallingType);
    setSerialNumber(f.serialNumber);
    storeListText(b, kLanguage, TextId::FactoryLanguages, f.language);
    storeBytes(b, kModelCode, reportedModelCode);
}

}  // namespace mq
