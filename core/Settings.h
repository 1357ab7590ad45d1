#pragma once
// The program's preferences (Settings.ini), its paths and the current language. One
// process-wide object; tests and tools open it on a program directory of their choice.

#include <filesystem>
#include <string>

#include "core/Language.h"
#include "core/RadioIdentity.h"

namespace mq {

enum class ServiceLevel { Normal, Factory, Full };

inline constexpr int kServiceCodeFull = 64028317;
inline constexpr int kServiceCodeFactory = 47302618;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr const char* kDefaultLanguageFile = "KVN_E.lng";

class Settings {
public:
    static Settings& instance();

    // Points the object at a program directory and reads its Settings.ini, or the given
    // settings file (the per-user one of an installed program; see settingsFileFor). Missing
    // keys keep their defaults. Does not choose a language; call selectLanguage for that.
    void open(const std::filesystem::path& programDir,
              const std::filesystem::path& settingsFile = {});
    // Writes the identity keys back (at process end).
    bool save() const;

    // Chooses the language file for an index, falling back to KVN_E.lng and index 0, and
    // stores the index in Settings.ini (unless `store` is false, for read-only tools).
    // False when not even the fallback could be read (language().path() names it).
    bool selectLanguage(int index, bool store = true);
    // Uses one language file directly (translators' checks).
    bool useLanguageFile(const std::filesystem::path& file);
    // Writes a Settings.ini holding the defaults of a fresh installation.
    static bool writeDefaultSettings(const std::filesystem::path& file);
    int languageIndexSetting() const;  // Setting/Language of Settings.ini

    int serviceLevelValue() const;  // User Mode/Level, read on demand
    ServiceLevel serviceLevel() const;

    const std::filesystem::path& programDir() const { return programDir_; }
    const std::filesystem::path& settingsPath() const { return settingsPath_; }
    std::filesystem::path modelCataloguePath() const { return programDir_ / "Model.dat"; }

    RadioIdentity& identity() { return identity_; }
    const RadioIdentity& identity() const { return identity_; }

    Language& language() { return language_; }
    const Language& language() const { return language_; }
    int languageIndex() const { return languageIndex_; }
    const std::string& languageName() const { return languageName_; }

    std::string previousRangeText;        // set by a read before it adopts a new range
    int lastNewRangeAnswer = kAnswerYes;  // the answer to the last new-range question
    std::string helpFile;

private:
    std::filesystem::path programDir_;
    std::filesystem::path settingsPath_;
    RadioIdentity identity_;
    Language language_;
    int languageIndex_ = 0;
    std::string languageName_ = "English";
};

// Shorthands for the process-wide objects.
inline Settings& settings() {
    return Settings::instance();
}
inline RadioIdentity& identity() {
    return Settings::instance().identity();
}
inline Language& language() {
    return Settings::instance().language();
}

}  // namespace mq
