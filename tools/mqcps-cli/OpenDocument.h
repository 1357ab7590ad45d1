#pragma once
// The document as the command-line tool uses it: messages on standard error, no windows,
// no recent-file list.

#include <array>
#include <optional>
#include <ostream>

#include "document/CKVNDoc.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {

struct OpenDocument {
    explicit OpenDocument(Context& ctx);
    // Opens a codeplug into the image; returns the command's exit status. A plain
    // 2048-byte memory dump is taken too, with a word on standard error.
    int open(const std::filesystem::path& path);
    // Validates and saves the image atomically with a note; returns the exit status.
    int save(const std::filesystem::path& path, const std::string& note);

    std::ostream& err;
    CliPrompt prompt;
    DocumentHost host;
    CKVNDoc doc;
};

// A text input (a JSON document, a CSV list) read whole with a size bound; nullopt (with a
// word on `err`) when it cannot be read.
std::optional<std::string> readTextInput(const std::filesystem::path& path, std::ostream& err);

// A file that is a plain memory dump rather than a codeplug file: says so on `err`.
std::optional<std::array<uint8_t, kCodeplugImageSize>> rawImageOf(const std::filesystem::path& path,
                                                                  std::ostream& err);

}  // namespace mq::cli
