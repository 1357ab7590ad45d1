// mqcps-cli get: one value of a codeplug by its key path, as the editors show it.

#include <iostream>
#include <memory>

#include "exchange/Values.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

// Opens FILE into the image, then looks each key up with exchange::get on the shared RadioImage. A
// key that fails is reported on standard error with its reason and sets kRefused, but the loop
// goes on, so every key is tried and the status is kRefused if any one failed.
int runGet(Context& ctx, const std::string& file, const std::vector<std::string>& keys) {
    OpenDocument session(ctx);
    if (int status = session.open(file))
        return status;
    int status = kOk;
    for (const auto& key : keys) {
        std::string why;
        auto value = exchange::get(RadioImage::instance(), key, &why);
        if (!value) {
            ctx.err << "mqcps-cli: " << printable(key) << ": " << why << "\n";
            status = kRefused;
            continue;
        }
        // With one key only the value is printed. With several keys each line gets a "key=" prefix
        // so the lines can be matched to the keys, for example "channels.3.rxFrequency=...".
        ctx.out << (keys.size() > 1 ? key + "=" : std::string()) << printable(*value) << "\n";
    }
    return status;
}

Registrar reg({"get", "print values by key path (channels.3.rxFrequency, keys.topKeyShort, ...)",
               [](CLI::App& app) -> Runner {
                   // The options live in shared_ptrs because CLI11 writes parsed values into *file
                   // and *keys, and the runner closure must still see them after this lambda
                   // returns.
                   auto file = std::make_shared<std::string>();
                   auto keys = std::make_shared<std::vector<std::string>>();
                   app.add_option("FILE", *file, "codeplug file")->required();
                   app.add_option("KEY", *keys, "key paths as in dump --json")->required();
                   return [file, keys](Context& ctx) { return runGet(ctx, *file, *keys); };
               }});

}  // namespace
}  // namespace mq::cli
