#pragma once
// Codeplug files: "KVN", a 116-byte header describing the radio, then three blocks — the
// note (free text), a reserved block (always empty) and the 2048-byte image — each an 8-byte
// block header (4-byte tag, u32 length, little-endian) followed by its data.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/RadioIdentity.h"
#include "core/RadioMemory.h"

namespace mq {

inline constexpr size_t kCodeplugHeaderSize = 116;
// The image block holds the radio's memory.
inline constexpr size_t kCodeplugImageSize = kImageSize;
// A codeplug is a few kilobytes; anything longer is not one, and is never read whole.
inline constexpr size_t kMaxCodeplugFileSize = 1024 * 1024;

// The 116-byte header with typed access to its fields.
struct CodeplugHeader {
    std::array<uint8_t, kCodeplugHeaderSize> bytes{};

    std::string radioType() const;    // offset 12, up to the first NUL within 16 bytes
    std::string modelName() const;    // offset 28
    int lowerLimit() const;           // u16 at 44, MHz
    int upperLimit() const;           // u16 at 46, MHz
    std::string firmware() const;     // offset 52
    std::string fileVersion() const;  // offset 68
    int rangeAttribute() const { return bytes[84]; }
    int signalCode() const { return bytes[85]; }
    std::string rangeText() const { return formatRange(lowerLimit(), upperLimit()); }
    bool hasTag() const;
};

// Builds a header from an identity and the catalogue's attribute byte of its range. The
// firmware text is cut to its leftmost 15 characters (and the identity keeps the cut text).
CodeplugHeader buildHeader(RadioIdentity& identity, int rangeAttribute);

// The readers take regular files and pipes of at most kMaxCodeplugFileSize bytes that start
// with the magic, and never block on opening (see core/BoundedRead.h).
std::optional<CodeplugHeader> readHeader(const std::filesystem::path& path);
// The note; nullopt when the file or its note block is unreadable or the note is empty.
std::optional<std::string> readNote(const std::filesystem::path& path);
// Reads the image block into `image` (exactly 2048 bytes). The reserved block must be empty
// and the image block exactly 2048 bytes long; lengths are never trusted beyond the file.
bool readImage(const std::filesystem::path& path, std::span<uint8_t, kCodeplugImageSize> image);
// Writes the file atomically (see core/AtomicFile.h) with exactly this note; an existing
// file's note is never read here (the document's Save keeps it by reading it first).
// Fails when the file would exceed kMaxCodeplugFileSize.
WriteOutcome writeFile(const std::filesystem::path& path, const CodeplugHeader& header,
                       std::span<const uint8_t> image, const std::string& note);

// The whole file as bytes (used by writeFile; handy for tests and tools).
std::vector<uint8_t> encodeCodeplug(const CodeplugHeader& header, std::span<const uint8_t> image,
                                    const std::string& note);

// Decodes a whole file held in memory; the same rules as the path readers.
struct DecodedCodeplug {
    CodeplugHeader header;
    std::optional<std::string> note;
    bool imageOk = false;
    std::array<uint8_t, kCodeplugImageSize> image{};
};
std::optional<DecodedCodeplug> decodeCodeplug(std::span<const uint8_t> file);

// "DefaultSet.dat" of a radio type and range in the program directory, e.g.
// MQ-370400-470DefaultSet.dat.
std::filesystem::path defaultSetPath(const std::filesystem::path& programDir,
                                     const std::string& radioType, const std::string& rangeText);

// The version check of an opened file: 0 accepted, otherwise the message to show (818 for
// versions this program refuses, 817 for newer ones). `shown` gets the version's first four
// characters for the message.
int checkFileVersion(const CodeplugHeader& header, std::string& shown);

}  // namespace mq
