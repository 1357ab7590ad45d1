/*
 * Keeps an INI file as its lines and answers lookups by scanning them, so a write changes one key
 * and keeps every other line. Lines are classed as they are read: a trimmed line starting with '['
 * and holding ']' is a section, one starting with ';' a comment, and any other with '=' a key.
 * find, writeString and sections apply these rules line by line. IniFile opens a document per
 * call, so each read loads the file and each write loads, edits and saves it.
 */
#include "core/IniFile.h"

#include <climits>

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Format.h"

namespace mq {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isComment(std::string_view line) {
    auto t = trim(line);
    return !t.empty() && t.front() == ';';
}

// "[name]" gives name; anything else gives nullopt.
std::optional<std::string_view> sectionName(std::string_view line) {
    auto t = trim(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    auto close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Text after ']' is ignored: "[Main] ; note" gives "Main".
    return trim(t.substr(1, close - 1));
}

// "key=value" gives (key, value), both trimmed.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line) {
    // A comment or section line that holds '=' is not a key, e.g. "; a=b".
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    // Splits at the first '=', so "path=a=b" gives the key "path" and the value "a=b".
    return std::make_pair(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
}

}  // namespace

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        auto pos = s.find(sep, start);
        // pos - start is the piece's length and npos takes the rest. Adjacent separators and one
        // at an end give empty pieces: "a,,b," splits into "a", "", "b", "".
        out.emplace_back(s.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos)
            break;
        start = pos + 1;
    }
    return out;
}

IniDocument::IniDocument(std::string_view text) {
    std::string_view rest = text;
    // A UTF-8 byte order mark is not part of the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    while (!rest.empty()) {
        auto nl = rest.find('\n');
        auto line = rest.substr(0, nl);
        // Strips the carriage return of a CRLF ending, so stored lines hold no '\r'.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        // A text ending in '\n' adds no empty last line, so text() writes back the same line
        // count.
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
}

bool IniDocument::load(const std::filesystem::path& path) {
    // Cleared first so a failed read leaves an empty document.
    lines_.clear();
    const BoundedFile file = readBounded(path, kMaxIniFileSize);
    if (!file.ok())
        return false;
    *this = IniDocument(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    return true;
}

std::string IniDocument::text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

bool IniDocument::save(const std::filesystem::path& path) const {
    return writeFileAtomically(path, text()) == WriteOutcome::Written;
}

std::optional<std::string> IniDocument::find(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const auto& line : lines_) {
        if (auto name = sectionName(line)) {
            // Each section line sets inSection anew, so a name repeated later is searched again;
            // the earlier part's keys come first.
            inSection = equalsIgnoreCase(*name, trim(section));
            continue;
        }
        if (!inSection)
            continue;
        if (auto kv = keyValue(line); kv && equalsIgnoreCase(kv->first, trim(key)))
            return std::string(kv->second);
    }
    return std::nullopt;
}

void IniDocument::forEachEntry(const EntryVisitor& visit) const {
    // The rules of sectionName() and keyValue(), with each line trimmed once.
    std::optional<std::string_view> section;
    for (const auto& line : lines_) {
        const auto t = trim(line);
        if (t.size() >= 2 && t.front() == '[') {
            if (auto close = t.find(']'); close != std::string_view::npos) {
                section = trim(t.substr(1, close - 1));
                continue;
            }
        }
        // Keys before the first section, blank lines and comments are skipped; a '[' line without
        // ']' is not a section and counts as a key when it holds '='.
        if (!section || t.empty() || t.front() == ';')
            continue;
        if (auto eq = t.find('='); eq != std::string_view::npos)
            visit(*section, trim(t.substr(0, eq)), trim(t.substr(eq + 1)));
    }
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    auto v = find(section, key);
    return v ? *v : std::string(def);
}

int IniDocument::readInt(std::string_view section, std::string_view key, int def) const {
    auto v = find(section, key);
    if (!v)
        return def;
    // A value parseLeadingInt32 does not accept reads as 0, not def; only a missing key gives def.
    return parseLeadingInt32(*v).value_or(0);
}

void IniDocument::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    // The key is trimmed but the value is written as given; find trims it again when reading.
    std::string newLine = std::string(trim(key)) + "=" + std::string(value);
    bool inSection = false;
    std::optional<size_t> sectionEnd;  // index after the last line of the first matching section
    bool seenSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = sectionName(lines_[i])) {
            // Only the first matching section is updated: the next section header ends the scan.
            if (inSection)
                break;
            inSection = equalsIgnoreCase(*name, trim(section));
            if (inSection) {
                seenSection = true;
                // sectionEnd moves past each nonblank line of the section, so a new key lands
                // after its last entry and before any blank lines that separate it from the next
                // section.
                sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (auto kv = keyValue(lines_[i]); kv && equalsIgnoreCase(kv->first, trim(key))) {
            lines_[i] = std::string(kv->first) + "=" + std::string(value);  // keeps its spelling
            return;
        }
        if (!trim(lines_[i]).empty())
            sectionEnd = i + 1;
    }
    if (seenSection) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), newLine);
        return;
    }
    // A new section is set off by one blank line unless the text already ends in one.
    if (!lines_.empty() && !trim(lines_.back()).empty())
        lines_.emplace_back();
    lines_.push_back(concat({"[", trim(section), "]"}));
    lines_.push_back(newLine);
}

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> out;
    for (const auto& line : lines_) {
        auto name = sectionName(line);
        if (!name)
            continue;
        bool known = false;
        for (const auto& s : out)
            known = known || equalsIgnoreCase(s, *name);
        if (!known)
            out.emplace_back(*name);
    }
    return out;
}

std::string IniFile::readString(const std::filesystem::path& path, std::string_view section,
                                std::string_view key, std::string_view def) {
    IniDocument doc;
    // The result of load is ignored: a missing file gives an empty document and so the default.
    doc.load(path);
    return doc.readString(section, key, def);
}

int IniFile::readInt(const std::filesystem::path& path, std::string_view section,
                     std::string_view key, int def) {
    IniDocument doc;
    doc.load(path);
    return doc.readInt(section, key, def);
}

bool IniFile::writeString(const std::filesystem::path& path, std::string_view section,
                          std::string_view key, std::string_view value) {
    IniDocument doc;
    // A missing file loads empty, so the save writes a new file holding just this section and key.
    doc.load(path);
    doc.writeString(section, key, value);
    return doc.save(path);
}

}  // namespace mq
