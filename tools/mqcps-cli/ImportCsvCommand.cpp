// mqcps-cli import-csv: channels from a CSV channel list. Every row the radio cannot take is
// named with its line and reason, and then nothing is written unless --skip-bad is given.
// The rows that are taken are listed with the values they change.

#include <iostream>
#include <memory>

#include "codeplug/CodeplugFile.h"
#include "exchange/ChannelCsv.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

// Filled by CLI11 from FILE, CSV, -o and the two flags. The output path is always given
// explicitly.
struct ImportOptions {
    std::string file, csv, out;
    bool renumber = false, skipBad = false;
};

// Notes and refused rows go to standard error, and the planned rows go to standard output. Under
// each row only changes whose value differs are shown. An existing channel shows "key: before ->
// after", while a new channel shows just "key: after", since it had no value before.
void printPlan(Context& ctx, const exchange::CsvPlan& plan) {
    for (const auto& note : plan.notes)
        ctx.err << "mqcps-cli: " << note << "\n";
    for (const auto& r : plan.refused)
        ctx.err << "mqcps-cli: line " << r.line << ": " << printable(r.reason) << "\n";
    for (const auto& row : plan.rows) {
        ctx.out << "line " << row.line << " -> channel " << row.channel
                << (row.newChannel ? " (new)" : "") << "\n";
        for (const auto& c : row.changes)
            if (c.before != c.after)
                ctx.out << "  " << c.key << ": " << (row.newChannel ? "" : c.before + " -> ")
                        << c.after << "\n";
    }
}

// The steps run in order: open the codeplug, read the CSV, plan the import against the image,
// print the plan, decide whether to write, apply the plan, then save to -o.
int runImportCsv(Context& ctx, const ImportOptions& o) {
    OpenDocument session(ctx);
    if (int status = session.open(o.file))
        return status;
    auto text = readTextInput(o.csv, ctx.err);
    if (!text)
        return kFailure;
    auto& image = RadioImage::instance();
    auto plan = exchange::planCsvImport(image, *text, {.renumber = o.renumber});
    printPlan(ctx, plan);
    // With no refused rows it goes on, even with zero rows. With refused rows it stops unless
    // --skip-bad is given and at least one row is left to take. The message hints at --skip-bad
    // only when there are rows it could take.
    if (!plan.refused.empty() && (!o.skipBad || plan.rows.empty())) {
        ctx.err << "mqcps-cli: nothing written"
                << (plan.rows.empty() ? "\n" : " (--skip-bad takes the other rows)\n");
        return kRefused;
    }
    // Applying can still fail after planning. Each error is listed with its key path, and a failed
    // report returns before save, so no file is written.
    auto report = exchange::applyCsvPlan(image, plan);
    for (const auto& e : report.errors)
        ctx.err << "mqcps-cli: " << e.path << ": " << printable(e.message) << "\n";
    if (!report.ok())
        return kRefused;
    // The input file's note, or an empty one when it has none, is carried into the saved output.
    return session.save(o.out, readNote(o.file).value_or(""));
}

Registrar reg({"import-csv", "take channels from a CSV channel list and save",
               [](CLI::App& app) -> Runner {
                   auto o = std::make_shared<ImportOptions>();
                   app.add_option("FILE", o->file, "codeplug file")->required();
                   app.add_option("CSV", o->csv, "channel list")->required();
                   app.add_option("-o", o->out, "output file")->required()->type_name("OUT");
                   app.add_flag("--renumber", o->renumber,
                                "rows take channels 1, 2, ... in file order");
                   app.add_flag("--skip-bad", o->skipBad,
                                "write the rows that can be taken when others cannot");
                   return [o](Context& ctx) { return runImportCsv(ctx, *o); };
               }});

}  // namespace
}  // namespace mq::cli
