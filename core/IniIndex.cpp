#include "core/IniIndex.h"

namespace mq {

std::size_t CaseInsensitiveHash::operator()(std::string_view s) const {
    // FNV-1a over the lower-case bytes.
    std::size_t h = 14695981039346656037ull;
    for (char c : s) {
        const char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        h = (h ^ static_cast<unsigned char>(l)) * 1099511628211ull;
    }
    return h;
}

IniIndex::IniIndex(const IniDocument& doc) {
    doc.forEachEntry(
        [this](std::string_view section, std::string_view key, std::string_view value) {
            auto keys = sections_.find(section);
            if (keys == sections_.end())
                keys = sections_.emplace(std::string(section), NameMap<std::string>{}).first;
            if (keys->second.find(key) == keys->second.end())  // the first match wins
                keys->second.emplace(std::string(key), std::string(value));
        });
}

const std::string* IniIndex::find(std::string_view section, std::string_view key) const {
    auto keys = sections_.find(trim(section));
    if (keys == sections_.end())
        return nullptr;
    auto value = keys->second.find(trim(key));
    return value == keys->second.end() ? nullptr : &value->second;
}

}  // namespace mq
