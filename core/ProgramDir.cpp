#include "core/ProgramDir.h"

#include <cstdlib>

namespace mq {

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path resolveProgramDir(const std::optional<std::string>& homeOption) {
    if (homeOption && !homeOption->empty())
        return std::filesystem::absolute(*homeOption);
    if (const char* env = std::getenv(kHomeEnvironmentVariable); env && *env)
        return std::filesystem::absolute(env);
    auto dir = executableDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir.parent_path() / "home", ec))
        return dir.parent_path() / "home";
    return dir;
}

}  // namespace mq
