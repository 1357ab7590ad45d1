#pragma once
// A throw-away program directory for a test: a copy of the build tree's home (catalogue,
// language files, default codeplugs) in a fresh temporary folder, removed afterwards. Opens
// the process-wide settings on it with the English language.

#include <filesystem>
#include <string>

namespace mq::test {

class TempHome {
public:
    // copyData: copy the build's program directory; otherwise start empty.
    explicit TempHome(bool copyData = true);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    // Writes a file into the folder.
    void write(const std::string& name, const std::string& contents) const;
    // (Re)opens the process-wide settings on this folder and selects language `index`.
    void openSettings(int languageIndex = 0) const;

private:
    std::filesystem::path path_;
};

std::filesystem::path buildHome();
std::string readFile(const std::filesystem::path& path);

}  // namespace mq::test
