/*
 * Reads Model.dat for radio types, their model names and each type's frequency ranges. ranges_
 * holds the table of the type last passed to loadRanges; rangeAttribute, isKnownRange and
 * offerNewRange consult it against the identity's limits. The identity comes from attach or, when
 * none was given, from the settings. offerNewRange appends a FreqN key and reloads.
 * checkRadioIdentity vets a radio's report before decoding its range record.
 */
#include "core/ModelCatalogue.h"

#include <cstdio>

#include "core/Bcd.h"
#include "core/Format.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace {

// Per FrequencyRange's field order: 136-174 MHz, lower2 136, upper2 0, attribute 128 (bit 7 set,
// range ID 0).
constexpr FrequencyRange kFallbackRange{136, 174, 136, 0, 128};

int toInt(const std::string& s) {
    return parseLeadingInt32(s).value_or(0);
}

// "a, b, c, d, e" into a range; missing values stay 0 like a plain conversion would give.
FrequencyRange parseRangeKey(const std::string& value) {
    auto parts = split(value, ',');
    int v[5] = {0, 0, 0, 0, 0};
    // Fields past the fifth are ignored. "400, 480, 400, 480, 3" gives lower 400, upper 480,
    // lower2 400, upper2 480, attribute 3.
    for (size_t i = 0; i < 5 && i < parts.size(); ++i)
        v[i] = toInt(parts[i]);
    return {v[0], v[1], v[2], v[3], v[4]};
}

std::string modelTextOr(int id, const char* literal) {
    auto t = language().modelText(id);
    // The literal is used when the language file gives no text or an empty one.
    return t.empty() ? literal : t;
}

}  // namespace

ModelCatalogue& ModelCatalogue::instance() {
    static ModelCatalogue c;
    return c;
}

void ModelCatalogue::attach(std::filesystem::path modelFile, RadioIdentity* identity) {
    path_ = std::move(modelFile);
    identity_ = identity;
    // The table is emptied, so callers must call loadRanges again before range look-ups.
    ranges_.clear();
}

const RadioIdentity& ModelCatalogue::identity() const {
    return identity_ ? *identity_ : Settings::instance().identity();
}

std::filesystem::path ModelCatalogue::filePath() const {
    return path_.empty() ? settings().modelCataloguePath() : path_;
}

void ModelCatalogue::loadRanges(const std::string& radioType) {
    IniDocument ini;
    ini.load(filePath());
    // An absent Number means one entry. The count is then held to 1..1000.
    int count = ini.readInt(radioType, "Number", 1);
    if (count < 1)
        count = 1;
    if (count > 1000)
        count = 1000;  // a damaged catalogue must not exhaust memory
    ranges_.clear();
    loadedType_ = radioType;
    for (int i = 0; i < count; ++i) {
        auto value = ini.find(radioType, "Freq" + std::to_string(i));
        // Example: with Number=3, Freq0 and Freq1 present and Freq2 absent, the table gets 3
        // entries, the last being the fallback. If Freq0 is absent, the fallback is the only
        // entry.
        if (!value) {
            // The first missing entry gets 136-174; later entries are treated as absent.
            ranges_.push_back(kFallbackRange);
            break;
        }
        ranges_.push_back(parseRangeKey(*value));
    }
}

int ModelCatalogue::rangeAttribute() const {
    int lo = lowerLimit(), hi = upperLimit();
    for (const auto& r : ranges_)
        if (r.lower == lo && r.upper == hi)
            return r.attribute & 0xFF;
    return 0;
}

bool ModelCatalogue::isFixedBand() const {
    int lo = lowerLimit();
    // Only the lower limit is compared.
    return lo == 433 || lo == 446 || lo == 448;
}

bool ModelCatalogue::isKnownRange(int lower, int upper) const {
    for (const auto& r : ranges_)
        if (r.lower == lower && r.upper == upper)
            return true;
    return false;
}

NewRangeResult ModelCatalogue::offerNewRange(FrequencyRange& range, UserPrompt& prompt) {
    // Known means an exact match on lower and upper. No question is asked then, and nothing is
    // stored in the settings.
    if (isKnownRange(range.lower, range.upper))
        return NewRangeResult::Known;
    const char* question = settings().languageIndex() == 1
                               ? "发现一个新频段：%d-%d MHz, 是否添加？"
                               : "Find a new Frequency Range: %d-%d MHz,do you want to add?";
    auto text = formatText(question, {std::to_string(range.lower), std::to_string(range.upper)});
    auto answer = prompt.ask(0, text, PromptIcon::Information, false);
    // The answer is remembered before acting on it, declined or not.
    settings().lastNewRangeAnswer = answer == Answer::Yes ? kAnswerYes : kAnswerNo;
    if (answer != Answer::Yes)
        return NewRangeResult::Declined;

    range.lower2 = range.lower;
    range.upper2 = range.upper;
    auto file = filePath();
    const auto& type = identity().radioType;
    IniDocument ini;
    ini.load(file);
    // With 3 ranges in the table, this writes Number=4 and key Freq3.
    ini.writeString(type, "Number", std::to_string(ranges_.size() + 1));
    char value[96];
    std::snprintf(value, sizeof value, "%d, %d, %d, %d, %d", range.lower, range.upper, range.lower,
                  range.upper, range.attribute);
    ini.writeString(type, "Freq" + std::to_string(ranges_.size()), value);
    if (!ini.save(file)) {
        // Kept in memory only, so isKnownRange accepts it for this run.
        ranges_.push_back(range);
        return NewRangeResult::NotSaved;
    }
    // Rereading the file makes the table match what was saved.
    loadRanges(type);
    return NewRangeResult::Added;
}

std::vector<std::string> ModelCatalogue::radioTypes() const {
    std::vector<std::string> out;
    // Setting/ModelID is read from path_ as given, split at commas and trimmed, and blank names
    // are dropped.
    for (auto& t : split(IniFile::readString(path_, "Setting", "ModelID", ""), ','))
        if (!trim(t).empty())
            out.emplace_back(trim(t));
    return out;
}

std::vector<std::string> ModelCatalogue::modelsOfType(const std::string& type) const {
    std::vector<std::string> out;
    for (auto& m : split(IniFile::readString(path_, "Setting", type, ""), ','))
        if (!trim(m).empty())
            out.emplace_back(trim(m));
    return out;
}

std::string ModelCatalogue::typeOfModel(const std::string& name) const {
    // The first type listing the exact name wins.
    for (const auto& type : radioTypes())
        for (const auto& model : modelsOfType(type))
            if (model == name)
                return type;
    return {};
}

IdentityCheck ModelCatalogue::checkRadioIdentity(bool forWrite, const std::string& reportedType,
                                                 const std::string& reportedFirmware,
                                                 int versionVerdict,
                                                 const std::array<uint8_t, 9>& rangeRecord,
                                                 FrequencyRange& range, UserPrompt& prompt) {
    auto& lang = language();
    // Writing needs the identity's own type; reading accepts any of the three known types.
    bool typeOk = forWrite ? reportedType == identity().radioType : isKnownRadioType(reportedType);
    if (!typeOk) {
        // Say what was found: the user may have connected another radio than intended.
        auto text = lang.message(MessageId::RadioTypeRefused);
        if (!reportedType.empty())
            text +=
                concat({"\n", formatText(lang.message(MessageId::RadioTypeFound), {reportedType})});
        prompt.inform(MessageId::RadioTypeRefused, text, PromptIcon::Error);
        return IdentityCheck::WrongType;
    }
    // Reading loads the reported type's table before the firmware check, so it is loaded even when
    // the version is refused.
    if (!forWrite)
        loadRanges(reportedType);
    // Verdict 1 refuses the firmware and 3 reports it as newer; any other verdict is accepted.
    // Only the first four characters of the firmware are shown.
    if (versionVerdict == 1 || versionVerdict == 3) {
        int id = versionVerdict == 1 ? MessageId::VersionRefused : MessageId::VersionNewer;
        auto text = formatText(lang.message(id), {std::string_view(reportedFirmware).substr(0, 4)});
        prompt.inform(id, text, PromptIcon::Error);
        return IdentityCheck::VersionRefused;
    }
    // `range` is written only on acceptance.
    range = decodeRangeRecord(rangeRecord);
    return IdentityCheck::Accepted;
}

bool isKnownRadioType(const std::string& type) {
    if (type.empty())
        return false;
    // "MQ-370" is accepted as a literal even when the language file names the type differently.
    return type == modelTextOr(ModelTextId::TypeMQ370, "MQ-370") || type == "MQ-370" ||
           type == modelTextOr(ModelTextId::TypeMQ470, "MQ-470") ||
           type == modelTextOr(ModelTextId::TypeMQ490, "MQ-490");
}

bool isNarrowGridType(const std::string& type) {
    if (type.empty())
        return false;
    return type == modelTextOr(ModelTextId::TypeMQ470, "MQ-470") ||
           type == modelTextOr(ModelTextId::TypeMQ490, "MQ-490");
}

FrequencyRange decodeRangeRecord(const std::array<uint8_t, 9>& record) {
    // Reads the 4 bytes at offset as a little-endian BCD word. An invalid word gives 0, which the
    // floors below turn into 136 or 174.
    auto edge = [&](int offset) {
        auto v = bcdToNumber(readLe32(record.data() + offset));
        // Example: 43312500 units give 433 MHz; the fraction is dropped.
        return v ? static_cast<int>(*v / kUnitsPerMHz) : 0;  // 10 Hz units to whole MHz
    };
    FrequencyRange r;
    r.attribute = record[0];
    r.lower = edge(1);
    r.upper = edge(5);
    if (r.lower < 136)
        r.lower = 136;
    if (r.upper < 136)
        r.upper = 174;
    r.lower2 = r.lower;
    r.upper2 = r.upper;
    return r;
}

}  // namespace mq
