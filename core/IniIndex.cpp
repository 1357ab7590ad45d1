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
    NameMap<std::string>* keys = nullptr;
    const char* keysOf = nullptr;  // the section line `keys` was found for
    doc.forEachEntry([&](std::string_view section, std::string_view key, std::string_view value) {
        if (section.data() != keysOf) {  // a section line of its own, maybe a repeated name
            auto it = sections_.find(section);
            if (it == sections_.end())
                it = sections_.emplace(std::string(section), NameMap<std::string>{}).first;
            keys = &it->second;
            keysOf = section.data();
        }
        if (keys->find(key) == keys->end())  // the first match wins
            keys->emplace(std::string(key), std::string(value));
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
