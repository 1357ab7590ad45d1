#include "core/ProgramDir.h"

#include <cstdlib>

namespace mq {

namespace {

std::string whereFrom(const ProgramDirChoice& choice) {
    switch (choice.source) {
        case ProgramDirSource::Option:
            return "given with --home";
        case ProgramDirSource::Environment:
            return std::string("given by ") + kHomeEnvironmentVariable;
        case ProgramDirSource::BesideProgram:
            return "the folder 'home' beside the program's folder";
        case ProgramDirSource::ProgramFolder:
            break;
    }
    return std::string("the program's own folder, as neither --home, ") + kHomeEnvironmentVariable +
           " nor a folder 'home' beside the program's folder named one";
}

}  // namespace

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

ProgramDirChoice chooseProgramDir(const std::optional<std::string>& homeOption) {
    if (homeOption && !homeOption->empty())
        return {std::filesystem::absolute(*homeOption), ProgramDirSource::Option};
    if (const char* env = std::getenv(kHomeEnvironmentVariable); env && *env)
        return {std::filesystem::absolute(env), ProgramDirSource::Environment};
    auto dir = executableDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir.parent_path() / "home", ec))
        return {dir.parent_path() / "home", ProgramDirSource::BesideProgram};
    return {dir, ProgramDirSource::ProgramFolder};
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
