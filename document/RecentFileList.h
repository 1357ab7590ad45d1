#pragma once
// The four most recently used codeplug files, kept per user under the application key
// "MQ-370 Serial": on Linux the file "MQ-370 Serial.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), section [Recent File List], keys File1..File4.

#include <filesystem>
#include <string>
#include <vector>

namespace mq {

inline constexpr const char* kApplicationKey = "MQ-370 Serial";

class RecentFileList {
public:
    static constexpr size_t kCapacity = 4;

    // Where the list is stored; the default is the per-user location above.
    explicit RecentFileList(std::filesystem::path store = defaultStore());

    void load();
    bool save() const;

    // Puts a path at the top (moving it when already listed), dropping the oldest entry.
    void add(const std::filesystem::path& path);
    void remove(size_t index);
    const std::vector<std::filesystem::path>& entries() const { return entries_; }
    const std::filesystem::path& store() const { return store_; }

    static std::filesystem::path defaultStore();

private:
    std::filesystem::path store_;
    std::vector<std::filesystem::path> entries_;
};

}  // namespace mq
