/*
 * Reads and writes the identity keys of Settings.ini for the process-wide Settings object and
 * loads its language file from the program directory. open must run first, as it sets the paths
 * every later read and write uses; selectLanguage or useLanguageFile then attach a language, which
 * is handed a pointer to the identity's radio type. The Language and User Mode keys are read from
 * the file each time they are asked for.
 */
#include "core/Settings.h"

#include <algorithm>
#include <clocale>

namespace mq {

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

// Resets the identity and the new-range state before reading, so a second open on another
// directory keeps nothing of the first. The locale comes from the environment, except LC_NUMERIC,
// which is pinned to C.
void Settings::open(const std::filesystem::path& programDir,
                    const std::filesystem::path& settingsFile) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");  // numbers in files and on screen use '.'
    programDir_ = programDir;
    settingsPath_ = settingsFile.empty() ? programDir / "Settings.ini" : settingsFile;
    identity_ = RadioIdentity{};
    previousRangeText.clear();
    lastNewRangeAnswer = kAnswerYes;
    IniDocument ini;
    ini.load(settingsPath());
    identity_.signalCode = ini.readInt("Setting", "Signal", 0);
    identity_.comPort = ini.readInt("Setting", "ComPort", 1);
    identity_.modelName = ini.readString("Setting", "ModelName", "");
    identity_.radioType = ini.readString("Setting", "ModelID", "");
    identity_.rangeText = ini.readString("Setting", "FreqRange", "");
    language_.followRadioType(&identity_.radioType);
}

// Loads the file first so that keys not written here, such as Language or the User Mode level,
// survive the save.
bool Settings::save() const {
    IniDocument ini;
    ini.load(settingsPath());
    ini.writeString("Setting", "Signal", std::to_string(identity_.signalCode));
    ini.writeString("Setting", "ComPort", std::to_string(identity_.comPort));
    ini.writeString("Setting", "ModelID", identity_.radioType);
    ini.writeString("Setting", "ModelName", identity_.modelName);
    // A declined new range is not remembered: the range from before that read is.
    ini.writeString("Setting", "FreqRange",
                    lastNewRangeAnswer == kAnswerNo ? previousRangeText : identity_.rangeText);
    return ini.save(settingsPath());
}

int Settings::languageIndexSetting() const {
    return IniFile::readInt(settingsPath(), "Setting", "Language", 0);
}

// Takes, in sorted file order, the first .lng file of the program directory whose own language
// list names, at this index and trimmed, its own language name; files that fail to load or have a
// shorter list are skipped. Example: index 1 and a list "English, Deutsch" pick the file whose
// name is Deutsch. Failing all, the default file is loaded as index 0, and only that load can make
// the result false.
bool Settings::selectLanguage(int index, bool store) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(programDir_, ec)) {
        if (entry.is_directory(ec))
            continue;
        if (entry.path().extension() == ".lng")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    bool chosen = false;
    bool loaded = true;
    for (const auto& file : files) {
        Language candidate;
        if (!candidate.load(file))
            continue;
        auto names = split(candidate.languageList(), ',');
        if (index < 0 || static_cast<size_t>(index) >= names.size())
            continue;
        if (trim(names[static_cast<size_t>(index)]) != candidate.languageName())
            continue;
        language_ = std::move(candidate);
        languageName_ = language_.languageName();
        chosen = true;
        break;
    }
    if (!chosen) {
        loaded = language_.load(programDir_ / kDefaultLanguageFile);
        languageName_ = "English";
        index = 0;
    }
    // Runs after either branch, so the language in use follows the current radio type.
    language_.followRadioType(&identity_.radioType);
    if (auto help = language_.helpFile())
        helpFile = *help;
    languageIndex_ = index;
    if (store)
        IniFile::writeString(settingsPath(), "Setting", "Language", std::to_string(index));
    return loaded;
}

bool Settings::useLanguageFile(const std::filesystem::path& file) {
    Language chosen;
    if (!chosen.load(file))
        return false;
    language_ = std::move(chosen);
    language_.followRadioType(&identity_.radioType);
    languageName_ = language_.languageName();
    return true;
}

bool Settings::writeDefaultSettings(const std::filesystem::path& file) {
    IniDocument ini(
        "; Preferences of the programmer. [User Mode] Level unlocks the service functions.\n"
        "[Setting]\n"
        "Signal=0\n"
        "ComPort=1\n"
        "ModelName=MQ-370U\n"
        "ModelID=MQ-370\n"
        "FreqRange=400-470\n"
        "Language=0\n");
    return ini.save(file);
}

int Settings::serviceLevelValue() const {
    return IniFile::readInt(settingsPath(), "User Mode", "Level", 0);
}

// Any other value, including 0 for a missing key, gives Normal.
ServiceLevel Settings::serviceLevel() const {
    switch (serviceLevelValue()) {
        case kServiceCodeFull:
            return ServiceLevel::Full;
        case kServiceCodeFactory:
            return ServiceLevel::Factory;
        default:
            return ServiceLevel::Normal;
    }
}

}  // namespace mq
