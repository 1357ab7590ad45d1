/*
 * Keeps up to kCapacity recent paths in memory, newest first, and mirrors them to an INI file at
 * store_. load reads the keys File1 upward and skips empty ones; save rewrites every key and
 * blanks those past the end of the list.
 */
#include "document/RecentFileList.h"

#include <algorithm>
#include <cstdlib>

#include "core/IniFile.h"

namespace mq {

namespace {
constexpr const char* kSection = "Recent File List";
std::string keyOf(size_t i) {
    // Keys are 1-based: index 0 is "File1".
    return "File" + std::to_string(i + 1);
}
}  // namespace

RecentFileList::RecentFileList(std::filesystem::path store) : store_(std::move(store)) {}

std::filesystem::path RecentFileList::defaultStore() {
    std::filesystem::path base;
    // An empty XDG_CONFIG_HOME or HOME counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / (std::string(kApplicationKey) + ".ini");
}

void RecentFileList::load() {
    entries_.clear();
    IniDocument ini;
    ini.load(store_);
    for (size_t i = 0; i < kCapacity; ++i) {
        auto v = ini.readString(kSection, keyOf(i), "");
        // Gaps close up: with File2 empty, File3 becomes entries_[1].
        if (!v.empty())
            entries_.emplace_back(v);
    }
}

bool RecentFileList::save() const {
    std::error_code ec;
    // A failure to create the folder is ignored here; save still reports the outcome of ini.save.
    std::filesystem::create_directories(store_.parent_path(), ec);
    IniDocument ini;
    // The existing file is read first, so the rewrite starts from what it already holds.
    ini.load(store_);
    for (size_t i = 0; i < kCapacity; ++i)
        ini.writeString(kSection, keyOf(i), i < entries_.size() ? entries_[i].string() : "");
    return ini.save(store_);
}

void RecentFileList::add(const std::filesystem::path& path) {
    // Normalising makes one entry of "a/../b.mq" and "b.mq"; the erase removes the earlier copy
    // before the path goes to the top.
    auto absolute = std::filesystem::absolute(path).lexically_normal();
    std::erase(entries_, absolute);
    entries_.insert(entries_.begin(), absolute);
    if (entries_.size() > kCapacity)
        entries_.resize(kCapacity);
}

void RecentFileList::remove(size_t index) {
    // An out-of-range index is ignored.
    if (index < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace mq
