/*
 * Turns port numbers into device paths: a settings file or a single command-line device supplies
 * overrides, which win over the built-in ranges, and a single-device map answers for its one port
 * only.
 */
#include "link/PortMap.h"

#include "core/IniFile.h"

namespace mq {

PortMap PortMap::fromSettings(const std::filesystem::path& settingsFile) {
    PortMap map;
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        std::string path =
            IniFile::readString(settingsFile, "Ports", "COM" + std::to_string(n), "");
        // An empty value counts as no key, so that port keeps its default.
        if (!path.empty()) {
            map.overrides_[n] = std::move(path);
        }
    }
    return map;
}

PortMap PortMap::singleDevice(std::string devicePath) {
    PortMap map;
    map.overrides_[kFirstPort] = std::move(devicePath);
    map.onlyOverrides_ = true;
    return map;
}

std::string PortMap::defaultDevicePath(int port) {
    if (port >= 1 && port <= 4) {
        return "/dev/ttyUSB" + std::to_string(port - 1);
    }
    if (port >= 5 && port <= 8) {
        return "/dev/ttyACM" + std::to_string(port - 5);
    }
    if (port >= 9 && port <= 16) {
        // Port 12 gives 12 - 9 = 3: /dev/ttyS3.
        return "/dev/ttyS" + std::to_string(port - 9);
    }
    return {};
}

std::string PortMap::devicePath(int port) const {
    if (port < kFirstPort || port > kLastPort) {
        return {};
    }
    if (auto it = overrides_.find(port); it != overrides_.end()) {
        return it->second;
    }
    return onlyOverrides_ ? std::string() : defaultDevicePath(port);
}

}  // namespace mq
