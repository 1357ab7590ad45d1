/*
 * Saves radio images as codeplug files in a per-user folder and lists them again. A file name
 * joins model, serial and local time with '_'. The serial is read from the image's
 * radio-information area, and both texts are made path-safe. '_before-write' marks backups taken
 * before a write, and '-2', '-3' and so on are appended on a clash. listBackups parses those names
 * back, taking the model from each file's header.
 */
#include "codeplug/Backups.h"

#include <algorithm>
#include <cstdlib>

#include "codeplug/CodeplugFile.h"
#include "core/FieldTable.h"
#include "core/ModelCatalogue.h"
#include "settings/RadioInfoData.h"

namespace mq {
namespace {

constexpr const char* kBeforeWriteSuffix = "_before-write";

// Letters, digits, '-' and '.' stay; anything else becomes '_' so a radio's texts cannot
// make a path.
std::string fileSafe(std::string text) {
    // Example: "MQ 370/U" becomes "MQ_370_U".
    for (char& c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '.'))
            c = '_';
    // An empty text becomes "unknown", so no part of the name is empty.
    return text.empty() ? "unknown" : text;
}

std::string serialOf(std::span<const std::uint8_t, kImageSize> image) {
    std::string serial;
    const auto field = RadioInfoData::kSerial;
    // At most 16 bytes are read; a 0 or 0xFF byte ends the serial early.
    for (size_t i = 0; i < 16; ++i) {
        std::uint8_t b = image[RadioInfoData::kAddress + field.byte + i];
        if (b == 0 || b == 0xFF)
            break;
        serial += static_cast<char>(b);
    }
    return serial;
}

std::string timeText(std::time_t when, const char* format) {
    std::tm local{};
    localtime_r(&when, &local);
    // 32 bytes hold both formats used here (15 and 19 characters).
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace

std::filesystem::path backupFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // The order is XDG_DATA_HOME, then HOME/.local/share, then the temporary directory; a variable
    // set to an empty value counts as unset.
    if (data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "mqcps" / "backups";
}

SavedBackup saveBackup(std::span<const std::uint8_t, kImageSize> image, RadioIdentity radio,
                       BackupKind kind, std::time_t when) {
    SavedBackup saved;
    std::error_code ec;
    const auto folder = backupFolder();
    // A failure to create the folder is left to writeFile to report.
    std::filesystem::create_directories(folder, ec);
    const std::string serial = serialOf(image);
    std::string stem = fileSafe(radio.modelName) + "_" + fileSafe(serial) + "_" +
                       timeText(when, "%Y%m%d-%H%M%S") +
                       (kind == BackupKind::BeforeWrite ? kBeforeWriteSuffix : "");
    auto path = folder / (stem + ".dat");
    // Numbering starts at 2 and is added after the whole stem, suffix included: a second
    // before-write backup in the same second gets "..._before-write-2.dat".
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".dat");
    const std::string note = (kind == BackupKind::Read ? "Read from the radio on "
                                                       : "Held by the radio before a write on ") +
                             timeText(when, "%Y-%m-%d %H:%M:%S");
    auto header = buildHeader(radio, catalogue().rangeAttribute());
    saved.outcome = writeFile(path, header, image, note);
    saved.path = path;
    return saved;
}

std::vector<BackupEntry> listBackups(const std::filesystem::path& folder) {
    std::vector<BackupEntry> list;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec) || e.path().extension() != ".dat")
            continue;
        BackupEntry b;
        b.path = e.path();
        std::string stem = e.path().stem().string();
        // Erasing from the suffix also drops any clash number after it. For a read backup, '-2'
        // stays in the stamp, and only the stamp's first 15 characters are used.
        if (auto at = stem.find(kBeforeWriteSuffix); at != std::string::npos) {
            b.kind = BackupKind::BeforeWrite;
            stem.erase(at);
        }
        // model _ serial _ YYYYMMDD-HHMMSS; the model and serial texts are the header's.
        auto header = readHeader(e.path());
        if (!header)
            continue;
        b.model = header->modelName();
        // Example: "MQ-370U_0123456789_20261213-101500" gives serial "0123456789" (the text
        // between the first and last '_') and date "2026-12-13 10:15:00".
        auto last = stem.rfind('_');
        auto stamp = last == std::string::npos ? std::string() : stem.substr(last + 1);
        if (stamp.size() >= 15)
            b.date = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) +
                     " " + stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" +
                     stamp.substr(13, 2);
        auto first = stem.find('_');
        if (first != std::string::npos && last != std::string::npos && last > first)
            b.serial = stem.substr(first + 1, last - first - 1);
        list.push_back(std::move(b));
    }
    // Date texts run from year to second, so comparing them as strings puts the newest first. Ties
    // fall back to the path, and entries without a date come last.
    std::sort(list.begin(), list.end(), [](const BackupEntry& a, const BackupEntry& b) {
        return a.date != b.date ? a.date > b.date : a.path > b.path;
    });
    return list;
}

}  // namespace mq
