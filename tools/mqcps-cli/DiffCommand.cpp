// mqcps-cli diff: what differs between two codeplugs, by record and field with both values
// (or, with --bytes, by image byte). Exit 0 when they are equal, 1 when they differ.

#include <array>
#include <iostream>
#include <memory>

#include "codeplug/CodeplugFile.h"
#include "core/TextIds.h"
#include "exchange/Diff.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

struct DiffOptions {
    std::string a, b;
    bool bytes = false;
};

// The values of a codeplug; nullopt when it cannot be opened (status in `status`).
std::optional<exchange::Snapshot> valuesOf(Context& ctx, const std::string& file, int& status) {
    OpenDocument session(ctx);
    status = session.open(file);
    if (status)
        return std::nullopt;
    return exchange::snapshot(RadioImage::instance());
}

// The image bytes as the file holds them.
std::optional<std::array<uint8_t, kImageSize>> bytesOf(Context& ctx, const std::string& file) {
    std::array<uint8_t, kImageSize> image{};
    if (auto raw = rawImageOf(file, ctx.err))
        return *raw;
    if (readImage(file, image))
        return image;
    printMessage(ctx, MessageId::FileUnreadable);
    return std::nullopt;
}

int runDiff(Context& ctx, const DiffOptions& o) {
    std::vector<std::string> lines;
    if (o.bytes) {
        auto a = bytesOf(ctx, o.a);
        auto b = a ? bytesOf(ctx, o.b) : std::nullopt;
        if (!b)
            return kFailure;
        lines = exchange::byteDifferences(*a, *b);
    } else {
        int status = kOk;
        auto a = valuesOf(ctx, o.a, status);
        auto b = a ? valuesOf(ctx, o.b, status) : std::nullopt;
        if (!b)
            return status;
        for (const auto& d : exchange::diff(*a, *b))
            lines.push_back(d.line());
    }
    for (const auto& line : lines)
        ctx.out << printable(line) << "\n";
    return lines.empty() ? kOk : kRefused;
}

Registrar reg({"diff", "list what differs between two codeplugs (exit 1 when they differ)",
               [](CLI::App& app) -> Runner {
                   auto o = std::make_shared<DiffOptions>();
                   app.add_option("A", o->a, "codeplug file")->required();
                   app.add_option("B", o->b, "codeplug file")->required();
                   app.add_flag("--bytes", o->bytes,
                                "changed image bytes as the memory watch logs them");
                   return [o](Context& ctx) { return runDiff(ctx, *o); };
               }});

}  // namespace
}  // namespace mq::cli
