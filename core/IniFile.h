#pragma once
// INI files read and written key by key: Settings.ini, Model.dat and the language files.
//
// Section and key names compare case-insensitively, the first match wins, blanks around
// names and values are trimmed and lines starting with ';' are comments. A missing file or
// section yields the defaults. Writing updates the key in place or appends it, keeping every
// other line, and replaces the file atomically so a crash never leaves half a file (through
// a symbolic link, its target). Files are read with a size bound, never from a device.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"  // INI values are read as numbers with parseLeadingInt

namespace mq {

// Settings, catalogue and language files are a few dozen kilobytes.
inline constexpr std::size_t kMaxIniFileSize = 4 * 1024 * 1024;

// A parsed INI file kept in memory as its lines, for files consulted many times (the
// language file) and for in-place updates.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // Loads a file; a missing, unreadable or oversized file (kMaxIniFileSize) gives an
    // empty document and false.
    bool load(const std::filesystem::path& path);
    // Writes the document through a temporary file in the same folder, then renames it.
    bool save(const std::filesystem::path& path) const;

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int readInt(std::string_view section, std::string_view key, int def) const;
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // Every key in a section, in file order, with its section's name (keys before the first
    // section are in none and left out); names and values trimmed.
    using EntryVisitor =
        std::function<void(std::string_view section, std::string_view key, std::string_view value)>;
    void forEachEntry(const EntryVisitor& visit) const;

    // Names of the sections, in file order (a repeated name is listed once).
    std::vector<std::string> sections() const;
    std::string text() const;

private:
    std::vector<std::string> lines_;
};

// Stateless access by path, like a platform profile API: every call reads the file anew.
class IniFile {
public:
    static std::string readString(const std::filesystem::path& path, std::string_view section,
                                  std::string_view key, std::string_view def);
    static int readInt(const std::filesystem::path& path, std::string_view section,
                       std::string_view key, int def);
    static bool writeString(const std::filesystem::path& path, std::string_view section,
                            std::string_view key, std::string_view value);
};

std::string_view trim(std::string_view s);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::vector<std::string> split(std::string_view s, char sep);

}  // namespace mq
