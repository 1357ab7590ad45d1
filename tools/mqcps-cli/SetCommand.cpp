// mqcps-cli set: change values by key path with the editors' rules, then save atomically.
// A value the rules refuse stops the command before anything is written; a value the rules
// changed (a clamped frequency) is taken and said so.

#include <iostream>
#include <memory>

#include "codeplug/CodeplugFile.h"
#include "exchange/Values.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

struct SetOptions {
    std::string file, out;
    std::vector<std::string> assignments;
};

int runSet(Context& ctx, const SetOptions& o) {
    OpenDocument session(ctx);
    if (int status = session.open(o.file))
        return status;
    bool refused = false;
    for (const auto& a : o.assignments) {
        auto eq = a.find('=');
        if (eq == std::string::npos) {
            ctx.err << "mqcps-cli: " << printable(a) << ": expected KEY=VALUE\n";
            return kUsage;
        }
        auto key = a.substr(0, eq);
        auto r = exchange::set(RadioImage::instance(), key, a.substr(eq + 1));
        if (!r.message.empty())
            ctx.err << "mqcps-cli: " << printable(key) << ": " << printable(r.message) << "\n";
        refused = refused || !r.ok();
    }
    if (refused)
        return kRefused;
    return session.save(o.out.empty() ? o.file : o.out, readNote(o.file).value_or(""));
}

Registrar reg(
    {"set", "change values by key path and save (the file itself unless -o)",
     [](CLI::App& app) -> Runner {
         auto o = std::make_shared<SetOptions>();
         app.add_option("FILE", o->file, "codeplug file")->required();
         app.add_option("KEY=VALUE", o->assignments, "values as the editors show them")->required();
         app.add_option("-o", o->out, "output file (default: FILE)")->type_name("OUT");
         return [o](Context& ctx) { return runSet(ctx, *o); };
     }});

}  // namespace
}  // namespace mq::cli
