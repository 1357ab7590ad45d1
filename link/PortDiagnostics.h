#pragma once
// Why a port does or does not reach a radio: whether its device exists and is a serial
// device, whether this user may open it, which processes hold it open, and what a USB
// serial adapter says about itself. The usual causes are named as problems so that the
// program can tell the user the fix in one line.

#include <string>
#include <vector>

#include "link/PortMap.h"

namespace mq {

enum class PortProblem {
    None,           // the port can be opened
    Missing,        // no such device
    NotSerial,      // the path is no character device
    NoPermission,   // this user may not open it (usually: not in the device's group)
    HeldByBraille,  // a braille-display daemon claimed the adapter
    HeldByModem,    // a modem daemon claimed the adapter
    HeldByOther,    // another program has it open
};

struct PortHolder {
    int pid = 0;
    std::string command;  // the process's name
};

struct PortStatus {
    int number = 0;
    std::string device;        // as mapped
    std::string resolved;      // the device node behind links
    std::string group;         // the group owning the device node
    bool userInGroup = false;  // this user belongs to that group
    std::vector<PortHolder> holders;
    std::string usbVendor, usbProduct, usbManufacturer, usbProductName, usbSerial;
    PortProblem problem = PortProblem::None;
};

// One port; `procRoot` and `sysRoot` let tests point at their own trees.
PortStatus diagnosePort(int number, const std::string& device,
                        const std::string& procRoot = "/proc", const std::string& sysRoot = "/sys");
// Ports 1-16 of a map.
std::vector<PortStatus> diagnosePorts(const PortMap& map);
// The one-line reason in the current language, with its fix ("available" for none).
std::string portReason(const PortStatus& status);

}  // namespace mq
