#pragma once
// Plain memory dumps: the radio's 2048 bytes without the codeplug file's magic, header or
// blocks (what the simulator saves). Their identity is read from the image's own
// radio-information block, so they can be shown, checked and turned into codeplug files.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "codeplug/CodeplugFile.h"

namespace mq {

// The image of a file that is exactly 2048 bytes long and does not start like a codeplug
// file; nullopt for anything else (read with the same bounds as codeplug files).
std::optional<std::array<uint8_t, kCodeplugImageSize>> readRawImage(
    const std::filesystem::path& path);

// The header the image's radio-information block describes: model name, range edges,
// range attribute and signalling type, the radio type the catalogue gives the model (or
// that the model name starts with), and this program's identity version as firmware.
// nullopt when the block names no known radio type or no usable range.
std::optional<CodeplugHeader> headerOfImage(std::span<const uint8_t, kCodeplugImageSize> image);

}  // namespace mq
