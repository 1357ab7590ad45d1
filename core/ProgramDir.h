#pragma once
// Where the program directory is: the one per-installation folder holding Settings.ini,
// Model.dat, the language files, the default codeplugs, help and pictures.
//   1. --home DIR on the command line,
//   2. the environment variable MQCPS_HOME,
//   3. the folder "home" beside the folder of the executable (the build tree's layout,
//      bin/ and home/ side by side), when it exists,
//   4. the executable's own folder.

#include <filesystem>
#include <optional>
#include <string>

namespace mq {

inline constexpr const char* kHomeEnvironmentVariable = "MQCPS_HOME";

std::filesystem::path executableDir();
std::filesystem::path resolveProgramDir(const std::optional<std::string>& homeOption);

}  // namespace mq
