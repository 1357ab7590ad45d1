#pragma once
// The document as the command-line tool uses it: messages on standard error, no windows,
// no recent-file list.

#include "document/CKVNDoc.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {

struct OpenDocument {
    explicit OpenDocument(Context& ctx);
    // Opens a codeplug into the image; returns the command's exit status.
    int open(const std::filesystem::path& path);

    CliPrompt prompt;
    DocumentHost host;
    CKVNDoc doc;
};

}  // namespace mq::cli
