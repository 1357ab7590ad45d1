#pragma once
// Look-ups in the chosen language file: messages (S01), texts and lists (S02), model texts
// (S03) and per-radio-type numbers (S00, in the section named after the radio type).
//
// A list text is a ';'-separated sequence of items, each either a choice "code.label" or a
// value range "min:step:max:div:base:inc:dec". Drop-down lists store an entry's code, never
// its position.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/IniFile.h"
#include "core/IniIndex.h"

namespace mq {

// A drop-down list never holds more values than this, however many value ranges a
// (damaged) language file gives it: a list of 20 ranges of 100000 values took half a
// minute and two gigabytes.
inline constexpr long long kMaxListValues = 100000;

struct ListItem {
    int code = 0;
    std::string label;
    bool operator==(const ListItem&) const = default;
};

// One parsed item of a list text. Malformed items (and value ranges whose step, divisor or
// code step is 0) are dropped by the parser, so nothing downstream can divide by zero.
struct ListTextItem {
    enum class Kind { Choice, Range } kind = Kind::Choice;
    int code = 0;
    std::string label;
    // Value range: values min..max by step; first code base, each next code inc higher;
    // shown divided by div with dec decimals.
    long long min = 0, step = 1, max = 0, div = 1, base = 0, inc = 1, dec = 0;
};

std::vector<ListTextItem> parseListText(std::string_view text);

// Operations on a list text, independent of where the text came from.
std::string listTextLabel(std::string_view text, int code);
int listTextCode(std::string_view text, std::string_view label);
// All items, value ranges expanded, at most kMaxListValues of them in all (`capped` tells
// whether the list was cut there).
std::vector<ListItem> listTextItems(std::string_view text, bool* capped = nullptr);
std::vector<std::string> listTextNames(std::string_view text);

class Language {
public:
    bool load(const std::filesystem::path& path);
    const std::filesystem::path& path() const { return path_; }

    // The radio type whose section answers number(): a fixed one, or one that follows a
    // text owned elsewhere (the current identity's radio type).
    void setRadioType(std::string type) {
        radioType_ = std::move(type);
        radioTypeSource_ = nullptr;
    }
    void followRadioType(const std::string* source) { radioTypeSource_ = source; }
    const std::string& radioType() const {
        return radioTypeSource_ ? *radioTypeSource_ : radioType_;
    }

    std::string message(int n) const;
    std::string text(int n) const;
    // Reads S01 (fromMessages) or S02 and tells whether the key exists.
    std::optional<std::string> textIfPresent(bool fromMessages, int n) const;
    std::string modelText(int n) const;
    int number(int n) const;

    std::string listLabel(int n, int code) const { return listTextLabel(text(n), code); }
    int listCode(int n, std::string_view label) const { return listTextCode(text(n), label); }
    // Says in the log, once per list, when a list had to be cut short.
    std::vector<ListItem> listItems(int n) const;
    std::vector<std::string> listNames(int n) const { return listTextNames(text(n)); }

    // Setting/Language (default "English"), Setting/LanguageList and Setting/HelpFile.
    std::string languageName() const;
    std::string languageList() const;
    std::optional<std::string> helpFile() const;

private:
    // The value of a key of a section, or def; through the index made when the file loaded.
    std::string lookUp(std::string_view section, std::string_view key,
                       std::string_view def = {}) const;

    std::filesystem::path path_;
    IniIndex index_;  // the file's keys, for look-ups without scanning its lines
    std::string radioType_;
    const std::string* radioTypeSource_ = nullptr;
    mutable std::set<int> cutLists_;  // lists already reported as cut short
};

// "S01%05d" and friends.
std::string languageKey(int prefix, int n);

}  // namespace mq
