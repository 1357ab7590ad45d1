#pragma once
// Where the program directory is: the one per-installation folder holding Settings.ini,
// Model.dat, the language files, the default codeplugs, help and pictures.
//   1. --home DIR on the command line,
//   2. the environment variable MQCPS_HOME,
//   3. the folder "home" beside the folder of the executable (the build tree's layout,
//      bin/ and home/ side by side), when it exists,
//   4. the folder "share/mqcps" beside the folder of the executable (an installed copy:
//      bin/ and share/ under one prefix, whichever it is), when it exists,
//   5. the executable's own folder.
// An installed program directory is shared and read-only, so its Settings.ini is kept per
// user; a portable one (the first three, or the program's own folder) keeps its own.

#include <filesystem>
#include <optional>
#include <string>

namespace mq {

inline constexpr const char* kHomeEnvironmentVariable = "MQCPS_HOME";
// The installed program directory, relative to the prefix the executable's folder is in.
inline constexpr const char* kInstalledDataDir = "share/mqcps";

enum class ProgramDirSource { Option, Environment, BesideProgram, Installed, ProgramFolder };

struct ProgramDirChoice {
    std::filesystem::path dir;
    ProgramDirSource source = ProgramDirSource::ProgramFolder;
};

std::filesystem::path executableDir();
ProgramDirChoice chooseProgramDir(const std::optional<std::string>& homeOption);
std::filesystem::path resolveProgramDir(const std::optional<std::string>& homeOption);

// The per-user folder of the program's settings: $XDG_CONFIG_HOME/mqcps, else
// $HOME/.config/mqcps. Empty when neither variable is set.
std::filesystem::path userConfigDir();
// The Settings.ini a program reads and writes: the program directory's own, unless the
// directory is the installed one or this user cannot write it; then the per-user one, which
// is created from the program directory's (or with the defaults) when it is missing. When
// that cannot be created the program directory's own is read, as before.
std::filesystem::path settingsFileFor(const ProgramDirChoice& choice);

// Without its program directory or its language file a program has no texts at all, so
// these two describe the problem in plain English, naming the file and where it was looked
// for. Empty when the directory and its model catalogue are there.
std::string programDirProblem(const ProgramDirChoice& choice);
// For a language file that could not be read (the chosen one, or the fallback).
std::string languageFileProblem(const ProgramDirChoice& choice,
                                const std::filesystem::path& languageFile);

}  // namespace mq
