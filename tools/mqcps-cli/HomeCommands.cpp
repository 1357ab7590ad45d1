// mqcps-cli init-home: lays out a fresh program directory anywhere, for portable use and
// for tests: every data file of the current program directory and a default Settings.ini.

#include <iostream>
#include <memory>

#include "core/Settings.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {
namespace {

// Creates DIR (an existing one is fine) and refuses a DIR inside the program directory. It then
// copies the whole program directory into DIR, overwriting existing files, writes a default
// Settings.ini, and prints DIR on standard output.
int runInitHome(Context& ctx, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) {
        ctx.err << "mqcps-cli: cannot create " << target.string() << ": " << ec.message() << "\n";
        return kFailure;
    }
    // The target's path is taken relative to ctx.home. Example: with home /opt/mq, a target of
    // /tmp/x gives "../../tmp/x" and passes, while /opt/mq/t gives "t" and is refused. The home
    // itself gives "." and is refused too. A recursive copy of home into its own subtree would
    // also copy the target into itself.
    auto inside =
        fs::weakly_canonical(target, ec).lexically_relative(fs::weakly_canonical(ctx.home, ec));
    if (!inside.empty() && *inside.begin() != "..") {
        ctx.err << "mqcps-cli: " << target.string() << " lies inside the program directory\n";
        return kUsage;
    }
    fs::copy(ctx.home, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             ec);
    if (ec) {
        ctx.err << "mqcps-cli: cannot copy " << ctx.home.string() << ": " << ec.message() << "\n";
        return kFailure;
    }
    // This runs after the copy, so the default settings file is the last one written at that path,
    // after any Settings.ini that came from home.
    if (!Settings::writeDefaultSettings(target / "Settings.ini")) {
        ctx.err << "mqcps-cli: cannot write " << (target / "Settings.ini").string() << "\n";
        return kFailure;
    }
    ctx.out << target.string() << "\n";
    return kOk;
}

Registrar reg({"init-home",
               "create a fresh program directory (data files and default settings) in DIR",
               [](CLI::App& app) -> Runner {
                   auto dir = std::make_shared<std::string>();
                   app.add_option("DIR", *dir, "the new program directory")->required();
                   return [dir](Context& ctx) { return runInitHome(ctx, *dir); };
               },
               false});

}  // namespace
}  // namespace mq::cli
