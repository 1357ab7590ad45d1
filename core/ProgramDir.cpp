/*
 * Finds the program directory from the first source that names one, picks the Settings.ini a run
 * uses, and words the problems found there in plain English. The source returned with the
 * directory decides, in settingsFileFor, between the installed copy and a portable one, and
 * whereFrom turns it into the clause the problem texts end with. settingsFileFor may create the
 * per-user folder and its Settings.ini as it runs.
 */
#include "core/ProgramDir.h"

#include <unistd.h>

#include <cstdlib>

#include "core/Settings.h"

namespace mq {

namespace {

// Four sources return inside the switch; ProgramFolder breaks out to the final text, which also
// answers a value outside the enumeration.
std::string whereFrom(const ProgramDirChoice& choice) {
    switch (choice.source) {
        case ProgramDirSource::Option:
            return "given with --home";
        case ProgramDirSource::Environment:
            return std::string("given by ") + kHomeEnvironmentVariable;
        case ProgramDirSource::BesideProgram:
            return "the folder 'home' beside the program's folder";
        case ProgramDirSource::Installed:
            return std::string("the installed folder ") + kInstalledDataDir +
                   " beside the program's folder";
        case ProgramDirSource::ProgramFolder:
            break;
    }
    return std::string("the program's own folder, as neither --home, ") + kHomeEnvironmentVariable +
           " nor a folder 'home' beside the program's folder named one";
}

}  // namespace

// Follows the Linux /proc/self/exe link to the running executable; if it cannot be read, the
// working directory is returned, or an empty path when that fails too, since the same error code
// is passed on.
std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

// An empty option or an empty variable counts as not given. Example: an executable in /opt/x/bin
// with /opt/x/home present gives /opt/x/home with BesideProgram, even when /opt/x/share/mqcps
// exists too.
ProgramDirChoice chooseProgramDir(const std::optional<std::string>& homeOption) {
    if (homeOption && !homeOption->empty())
        return {std::filesystem::absolute(*homeOption), ProgramDirSource::Option};
    if (const char* env = std::getenv(kHomeEnvironmentVariable); env && *env)
        return {std::filesystem::absolute(env), ProgramDirSource::Environment};
    auto dir = executableDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir.parent_path() / "home", ec))
        return {dir.parent_path() / "home", ProgramDirSource::BesideProgram};
    if (std::filesystem::is_directory(dir.parent_path() / kInstalledDataDir, ec))
        return {dir.parent_path() / kInstalledDataDir, ProgramDirSource::Installed};
    return {dir, ProgramDirSource::ProgramFolder};
}

std::filesystem::path userConfigDir() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "mqcps";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "mqcps";
    return {};
}

// Portable means not the installed directory and writable according to access with W_OK. Otherwise
// an existing per-user file is used as it is, and a missing one is made once from the shipped file
// or the defaults; filesystem errors stay in ec.
std::filesystem::path settingsFileFor(const ProgramDirChoice& choice) {
    auto shipped = choice.dir / "Settings.ini";
    const bool portable =
        choice.source != ProgramDirSource::Installed && ::access(choice.dir.c_str(), W_OK) == 0;
    const auto folder = userConfigDir();
    if (portable || folder.empty())
        return shipped;
    auto own = folder / "Settings.ini";
    std::error_code ec;
    if (std::filesystem::exists(own, ec))
        return own;
    std::filesystem::create_directories(folder, ec);
    // The first start of this user: the shipped preferences, else a fresh installation's.
    if (std::filesystem::is_regular_file(shipped, ec))
        std::filesystem::copy_file(shipped, own, ec);
    else
        Settings::writeDefaultSettings(own);
    // Neither the copy nor the defaults produced the file, for instance in an unwritable config
    // folder.
    if (!std::filesystem::exists(own, ec))
        return shipped;
    // A copy of a read-only file is read-only too; the user's own copy is the user's to change.
    std::filesystem::permissions(
        own, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::add, ec);
    return own;
}

std::filesystem::path resolveProgramDir(const std::optional<std::string>& homeOption) {
    return chooseProgramDir(homeOption).dir;
}

std::string programDirProblem(const ProgramDirChoice& choice) {
    std::error_code ec;
    if (!std::filesystem::is_directory(choice.dir, ec))
        return "the program directory " + choice.dir.string() + " does not exist (" +
               whereFrom(choice) + ")";
    const auto catalogue = choice.dir / "Model.dat";
    if (!std::filesystem::is_regular_file(catalogue, ec))
        return "the model catalogue " + catalogue.string() +
               " is missing from the program directory (" + whereFrom(choice) + ")";
    return {};
}

std::string languageFileProblem(const ProgramDirChoice& choice,
                                const std::filesystem::path& languageFile) {
    return "the language file " + languageFile.string() +
           " is missing or unreadable, and no other language file of the program directory " +
           choice.dir.string() + " (" + whereFrom(choice) + ") matches the chosen language";
}

}  // namespace mq
