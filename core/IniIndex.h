#pragma once
// A read-only index of an INI document for files consulted thousands of times (the language
// file): built once, it answers a look-up without scanning the lines. It keeps the
// document's rules: section and key names compare case-insensitively, the first match wins
// (also across repeated sections of one name), and keys before the first section belong to
// none.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/IniFile.h"

namespace mq {

// Case-insensitive (ASCII) hashing and equality that also take string views, so a look-up
// builds no string.
struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoreCase(a, b); }
};

class IniIndex {
public:
    IniIndex() = default;
    explicit IniIndex(const IniDocument& doc);

    // The value of a key (names trimmed), or null; valid while the index lives.
    const std::string* find(std::string_view section, std::string_view key) const;

private:
    template <typename T>
    using NameMap = std::unordered_map<std::string, T, CaseInsensitiveHash, CaseInsensitiveEqual>;
    NameMap<NameMap<std::string>> sections_;
};

}  // namespace mq
