#pragma once
// Port numbers 1-16 are what the user picks and what Settings.ini remembers; this maps them
// to Linux device paths.
//
// Section [Ports] of Settings.ini may name a device for any number (COM1=/dev/ttyUSB0,
// COM7=/dev/serial/by-id/...). A number without a key gets the built-in default:
// COM1-COM4 are the USB serial adapters /dev/ttyUSB0-3, COM5-COM8 the USB modem-class
// devices /dev/ttyACM0-3 and COM9-COM16 the on-board ports /dev/ttyS0-7.

#include <filesystem>
#include <map>
#include <string>

namespace mq {

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 16;

class PortMap {
public:
    // Built-in defaults only.
    PortMap() = default;
    // Defaults overridden by the [Ports] section of a settings file.
    static PortMap fromSettings(const std::filesystem::path& settingsFile);
    // One device as port 1 and nothing else (a device path given on a command line).
    static PortMap singleDevice(std::string devicePath);

    static std::string defaultDevicePath(int port);

    // The device of a port number; empty when the number has none (outside 1-16, or a
    // single-device map asked for another number).
    std::string devicePath(int port) const;

private:
    std::map<int, std::string> overrides_;
    bool onlyOverrides_ = false;
};

}  // namespace mq
