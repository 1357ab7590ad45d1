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

enum class ProgramDirSource { Option, Environment, BesideProgram, ProgramFolder };

struct ProgramDirChoice {
    std::filesystem::path dir;
    ProgramDirSource source = ProgramDirSource::ProgramFolder;
};

std::filesystem::path executableDir();
ProgramDirChoice chooseProgramDir(const std::optional<std::string>& homeOption);
std::filesystem::path resolveProgramDir(const std::optional<std::string>& homeOption);

// Without its program directory or its language file a program has no texts at all, so
// these two describe the problem in plain English, naming the file and where it was looked
// for. Empty when the directory and its model catalogue are there.
std::string programDirProblem(const ProgramDirChoice& choice);
// For a language file that could not be read (the chosen one, or the fallback).
std::string languageFileProblem(const ProgramDirChoice& choice,
                                const std::filesystem::path& languageFile);

}  // namespace mq
