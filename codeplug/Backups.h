#pragma once
// Backups of radio memory: every image read from a radio, and what a radio held before it
// was written, kept as codeplug files in a per-user folder ($XDG_DATA_HOME/mqcps/backups,
// normally ~/.local/share/mqcps/backups). They are never pruned: a backup is the way back
// when a write goes wrong or the wrong file went into a radio.

#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/RadioIdentity.h"
#include "core/RadioMemory.h"

namespace mq {

enum class BackupKind {
    Read,         // what a read brought from the radio
    BeforeWrite,  // what the radio held before a write
};

std::filesystem::path backupFolder();

struct SavedBackup {
    WriteOutcome outcome = WriteOutcome::Failed;
    std::filesystem::path path;
};
// Saves the image as a codeplug file named by model, serial number and time
// ("MQ-370U_0123456789_20261213-101500.dat", "..._before-write.dat"); never replaces a file.
SavedBackup saveBackup(std::span<const std::uint8_t, kImageSize> image, RadioIdentity radio,
                       BackupKind kind, std::time_t when = std::time(nullptr));

struct BackupEntry {
    std::filesystem::path path;
    std::string model;
    std::string serial;
    std::string date;  // "2026-12-13 10:15:00", from the file name
    BackupKind kind = BackupKind::Read;
};
// The backups in the folder, newest first.
std::vector<BackupEntry> listBackups(const std::filesystem::path& folder = backupFolder());

}  // namespace mq
