// mqcps-cli ports and backups: why a port does or does not reach a radio, and the backups
// of radio memory the program keeps.

#include <iostream>
#include <memory>

#include "codeplug/Backups.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/PortDiagnostics.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

// Lists the ports diagnosePorts finds through the port map in the settings file. Without --all,
// ports whose problem is Missing are skipped. Every text that comes from the system passes through
// printable, so device names and USB strings cannot write control sequences to the terminal.
int runPorts(Context& ctx, bool all) {
    auto ports = diagnosePorts(PortMap::fromSettings(settings().settingsPath()));
    int shown = 0;
    for (const auto& s : ports) {
        if (!all && s.problem == PortProblem::Missing)
            continue;
        ++shown;
        ctx.out << "COM" << s.number << "  " << printable(s.device);
        // The resolved path is printed only when it is known and differs from the configured
        // device, so an unchanged name is not shown twice.
        if (!s.resolved.empty() && s.resolved != s.device)
            ctx.out << " -> " << printable(s.resolved);
        ctx.out << "  " << printable(portReason(s)) << "\n";
        // The USB line appears only for ports that report a vendor id. The serial number is added
        // only when one was read.
        if (!s.usbVendor.empty())
            ctx.out << "      USB " << printable(s.usbVendor + ":" + s.usbProduct) << " "
                    << printable(s.usbManufacturer + " " + s.usbProductName)
                    << (s.usbSerial.empty() ? "" : " serial " + printable(s.usbSerial)) << "\n";
    }
    // With --all, this is reached only when diagnosePorts returned no ports at all.
    if (shown == 0)
        ctx.out << "No serial device found for COM1-COM16 (connect the programming cable, or map "
                   "a device in the [Ports] section of "
                << settings().settingsPath().string() << ").\n";
    return kOk;
}

int runBackups(Context& ctx) {
    // The folder comes first, then one line per backup. Any kind other than BeforeWrite is
    // labelled "read".
    ctx.out << backupFolder().string() << "\n";
    for (const auto& b : listBackups())
        ctx.out << b.date << "  " << printable(b.model) << "  " << printable(b.serial) << "  "
                << (b.kind == BackupKind::BeforeWrite ? "before write" : "read") << "  "
                << b.path.filename().string() << "\n";
    return kOk;
}

Registrar portsCommand({"ports", "COM1-COM16: their devices and why each does or does not work",
                        [](CLI::App& app) -> Runner {
                            // The flag lives in a shared_ptr because CLI11 writes it during
                            // parsing, after this definer has returned. The runner captures the
                            // same pointer and so sees the parsed value.
                            auto all = std::make_shared<bool>(false);
                            app.add_flag("--all", *all, "list ports without a device too");
                            return [all](Context& ctx) { return runPorts(ctx, *all); };
                        }});
Registrar backupsCommand({"backups", "the backups of radio memory kept by reads and writes",
                          [](CLI::App&) -> Runner {
                              return [](Context& ctx) { return runBackups(ctx); };
                          }});

}  // namespace
}  // namespace mq::cli
