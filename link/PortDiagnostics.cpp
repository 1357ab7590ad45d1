/*
 * Examines one serial device node and reports why it may not be usable: it is missing, it is not a
 * character device, another process holds it open, or it lacks read-write access. Holders are
 * found by scanning a proc tree for descriptors that link to the resolved node. The USB identity
 * comes from the sys tree above the tty. Both roots are parameters. portReason turns a status into
 * one line of text in the current language, and diagnosePorts checks every configured port number.
 */
#include "link/PortDiagnostics.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Format.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {
namespace fs = std::filesystem;

namespace {

std::string firstLine(const fs::path& file) {
    // A file that cannot be opened yields an empty line.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Every process with the device open, found through its descriptors (the processes of
// other users are seen only with the rights to look at them).
std::vector<PortHolder> holdersOf(const fs::path& node, const std::string& procRoot) {
    std::vector<PortHolder> holders;
    std::error_code ec;
    const int self = static_cast<int>(getpid());
    // With an error code, an unreadable proc root yields no entries rather than throwing. Only
    // all-digit names are processes.
    for (const auto& proc : fs::directory_iterator(procRoot, ec)) {
        const std::string name = proc.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int pid = std::stoi(name);
        if (pid == self)
            continue;
        std::error_code fdError;
        // A descriptor directory that cannot be read, as for other users' processes without the
        // rights, is skipped silently.
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdError)) {
            std::error_code linkError;
            // A failed readlink returns an empty path, which never equals the resolved node.
            if (fs::read_symlink(fd.path(), linkError) == node) {
                holders.push_back({pid, firstLine(proc.path() / "comm")});
                // The break stops at the first matching descriptor, so each process is listed once
                // even with several descriptors open on the device.
                break;
            }
        }
    }
    return holders;
}

// The USB device a tty belongs to: the first parent of its sysfs device with idVendor.
void readUsb(PortStatus& s, const std::string& sysRoot) {
    std::error_code ec;
    fs::path dev = fs::canonical(
        fs::path(sysRoot) / "class/tty" / fs::path(s.resolved).filename() / "device", ec);
    // The walk goes up at most six levels from the resolved device directory and stops early at
    // the root or on an error. If no level has idVendor, the USB fields stay empty.
    for (int up = 0; !ec && up < 6 && !dev.empty() && dev != dev.root_path();
         ++up, dev = dev.parent_path()) {
        if (fs::exists(dev / "idVendor", ec)) {
            s.usbVendor = firstLine(dev / "idVendor");
            s.usbProduct = firstLine(dev / "idProduct");
            s.usbManufacturer = firstLine(dev / "manufacturer");
            s.usbProductName = firstLine(dev / "product");
            s.usbSerial = firstLine(dev / "serial");
            return;
        }
    }
}

bool inGroup(gid_t gid) {
    if (getegid() == gid)
        return true;
    gid_t groups[256];
    // If there are more than 256 supplementary groups, getgroups returns -1, the loop does not
    // run, and only the effective group counts.
    int n = getgroups(256, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] == gid)
            return true;
    return false;
}

PortProblem problemOf(const PortStatus& s, bool canOpen) {
    // Holders are checked in list order, and one holder at a time is tested for braille before
    // modem. Any holder outranks a permission problem.
    for (const auto& h : s.holders) {
        if (h.command.find("brltty") != std::string::npos)
            return PortProblem::HeldByBraille;
        if (h.command.find("ModemManager") != std::string::npos)
            return PortProblem::HeldByModem;
    }
    if (!s.holders.empty())
        return PortProblem::HeldByOther;
    return canOpen ? PortProblem::None : PortProblem::NoPermission;
}

}  // namespace

PortStatus diagnosePort(int number, const std::string& device, const std::string& procRoot,
                        const std::string& sysRoot) {
    PortStatus s;
    s.number = number;
    s.device = device;
    std::error_code ec;
    // canonical resolves symlinks, so the holder comparison and the sys lookup both use the real
    // node.
    const fs::path node = fs::canonical(device, ec);
    struct stat st {};
    if (device.empty() || ec || stat(node.c_str(), &st) != 0) {
        s.problem = PortProblem::Missing;
        return s;
    }
    s.resolved = node.string();
    // A node that is not a character device stops here, before group, holder and USB checks.
    if (!S_ISCHR(st.st_mode)) {
        s.problem = PortProblem::NotSerial;
        return s;
    }
    if (const group* g = getgrgid(st.st_gid))
        s.group = g->gr_name;
    s.userInGroup = inGroup(st.st_gid);
    s.holders = holdersOf(node, procRoot);
    readUsb(s, sysRoot);
    // access checks with the real user and group IDs, not the effective ones.
    s.problem = problemOf(s, access(node.c_str(), R_OK | W_OK) == 0);
    return s;
}

std::string portReason(const PortStatus& s) {
    auto m = [](int id) { return language().message(id); };
    // The first two holders by name; more only as a count, so the line stays one line.
    std::string holders;
    // With three holders the text reads like "a (pid 10), b (pid 11) +1".
    for (size_t i = 0; i < s.holders.size() && i < 2; ++i)
        holders += (i ? ", " : "") + s.holders[i].command + " (pid " +
                   std::to_string(s.holders[i].pid) + ")";
    if (s.holders.size() > 2)
        holders += " +" + std::to_string(s.holders.size() - 2);
    switch (s.problem) {
        case PortProblem::None:
            return m(MessageId::PortAvailable);
        case PortProblem::Missing:
            return m(MessageId::PortMissing);
        case PortProblem::NotSerial:
            return m(MessageId::PortNotSerial);
        case PortProblem::NoPermission:
            // The message takes the group name in two places.
            return formatText(m(MessageId::PortNoPermission), {s.group, s.group});
        case PortProblem::HeldByBraille:
            return formatText(m(MessageId::PortHeldByBraille), {holders});
        case PortProblem::HeldByModem:
            return formatText(m(MessageId::PortHeldByModem), {holders});
        case PortProblem::HeldByOther:
            return formatText(m(MessageId::PortHeldByOther), {holders});
    }
    // This is reached only for a problem value outside the enumeration.
    return {};
}

std::vector<PortStatus> diagnosePorts(const PortMap& map) {
    std::vector<PortStatus> all;
    // The range is inclusive at both ends, with one status per port number in order.
    for (int n = kFirstPort; n <= kLastPort; ++n)
        all.push_back(diagnosePort(n, map.devicePath(n)));
    return all;
}

}  // namespace mq
