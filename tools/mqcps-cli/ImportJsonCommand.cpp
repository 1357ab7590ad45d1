// mqcps-cli import-json: apply a JSON document in the form of dump --json (any subset of its
// keys) with the editors' rules, and save. Any error stops the command before anything is
// written; every error is listed with its key path.

#include <iostream>
#include <memory>

#include "codeplug/CodeplugFile.h"
#include "exchange/Json.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

struct ImportOptions {
    std::string file, json, out;
};

void printMessages(Context& ctx, const std::vector<exchange::PathMessage>& messages) {
    for (const auto& m : messages)
        ctx.err << "mqcps-cli: " << printable(m.path) << ": " << printable(m.message) << "\n";
}

int runImportJson(Context& ctx, const ImportOptions& o) {
    OpenDocument session(ctx);
    if (int status = session.open(o.file))
        return status;
    auto text = readTextInput(o.json, ctx.err);
    if (!text)
        return kFailure;
    std::string why;
    auto document = exchange::parseJson(*text, &why);
    if (!document) {
        ctx.err << "mqcps-cli: " << printable(o.json) << ": " << printable(why) << "\n";
        return kRefused;
    }
    auto report = exchange::applyJson(RadioImage::instance(), *document);
    printMessages(ctx, report.notes);
    printMessages(ctx, report.errors);
    if (!report.ok())
        return kRefused;
    return session.save(o.out, readNote(o.file).value_or(""));
}

Registrar reg({"import-json", "apply a JSON document (the form of dump --json) and save",
               [](CLI::App& app) -> Runner {
                   auto o = std::make_shared<ImportOptions>();
                   app.add_option("FILE", o->file, "codeplug file")->required();
                   app.add_option("JSON", o->json, "JSON document")->required();
                   app.add_option("-o", o->out, "output file")->required()->type_name("OUT");
                   return [o](Context& ctx) { return runImportJson(ctx, *o); };
               }});

}  // namespace
}  // namespace mq::cli
