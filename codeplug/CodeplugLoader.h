#pragma once
// Opening a codeplug file into the image: the radio type must be one of the three, the file
// format version must be one this program reads, and the image block must be whole. Only
// then do the identity and the image change, so a refused or damaged file leaves the
// document exactly as it was.

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "codeplug/CodeplugFile.h"

namespace mq {

class RadioImage;

struct LoadResult {
    int messageId = 0;     // 0: loaded; otherwise the message to show (810, 811, 817, 818)
    std::string argument;  // the text the message is formatted with (the version)
    bool ok() const { return messageId == 0; }
};

// Loads a file whose header has been read. On success the identity holds the header's
// radio type, model, range, signalling code and firmware, the catalogue's ranges are those
// of the radio type, and the image is unpacked. `beforeReplace` runs once every check has
// passed, just before the records are replaced (editors close there, while their records
// still exist).
LoadResult loadCodeplug(const std::filesystem::path& path, const CodeplugHeader& header,
                        RadioImage& image, RadioIdentity& identity,
                        const std::function<void()>& beforeReplace = {});

// The same for an image already in memory (a plain memory dump with the header its
// information block describes): only the radio type is checked.
LoadResult loadImage(const CodeplugHeader& header,
                     std::span<const uint8_t, kCodeplugImageSize> bytes, RadioImage& image,
                     RadioIdentity& identity, const std::function<void()>& beforeReplace = {});

}  // namespace mq
