// mqcps-cli export-csv: the channels in use as a CSV channel list (standard output or -o).

#include <iostream>
#include <memory>

#include "core/AtomicFile.h"
#include "exchange/ChannelCsv.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

struct ExportOptions {
    std::string file, out;
};

// Without -o the CSV goes to standard output; with it, the text goes through an atomic write, and
// every outcome other than Written ends with kFailure.
int runExportCsv(Context& ctx, const ExportOptions& o) {
    OpenDocument session(ctx);
    if (int status = session.open(o.file))
        return status;
    const std::string text = exchange::exportCsv(RadioImage::instance());
    if (o.out.empty()) {
        ctx.out << text;
        return kOk;
    }
    // NotARegularFile gets its own message; Failed, or any outcome the switch does not name, falls
    // through to the general "cannot be written" message below.
    switch (writeFileAtomically(o.out, text)) {
        case WriteOutcome::Written:
            return kOk;
        case WriteOutcome::NotARegularFile:
            ctx.err << "mqcps-cli: " << printable(o.out) << ": not a regular file\n";
            return kFailure;
        case WriteOutcome::Failed:
            break;
    }
    ctx.err << "mqcps-cli: " << printable(o.out) << ": cannot be written\n";
    return kFailure;
}

Registrar reg(
    {"export-csv", "write the channels as a CSV channel list", [](CLI::App& app) -> Runner {
         auto o = std::make_shared<ExportOptions>();
         app.add_option("FILE", o->file, "codeplug file")->required();
         app.add_option("-o", o->out, "output file (default: standard output)")->type_name("OUT");
         return [o](Context& ctx) { return runExportCsv(ctx, *o); };
     }});

}  // namespace
}  // namespace mq::cli
