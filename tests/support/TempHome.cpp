/*
 * Gives each test a fresh temporary folder, optionally filled with a recursive copy of the build's
 * home, and deletes it when the TempHome is destroyed. The constructor points the process-wide
 * Settings and ModelCatalogue at the folder, so whichever TempHome was constructed or reopened
 * last is the one they use.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"

namespace mq::test {

std::filesystem::path buildHome() {
    return MQ_BUILD_HOME_DIR;
}

TempHome::TempHome(bool copyData) {
    auto base = std::filesystem::temp_directory_path() / "mqcps-test-XXXXXX";
    std::string tmpl = base.string();
    // mkdtemp fills in the XXXXXX in place and creates the folder; without a folder no test could
    // run, so the process aborts.
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    path_ = tmpl;
    if (copyData) {
        std::filesystem::copy(buildHome(), path_, std::filesystem::copy_options::recursive);
        // Backups and other per-user data of the programs under test stay in this folder.
        ::setenv("XDG_DATA_HOME", (path_ / "user-data").c_str(), 1);
    }
    openSettings();
}

TempHome::~TempHome() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempHome::write(const std::string& name, const std::string& contents) const {
    std::ofstream(path_ / name, std::ios::binary) << contents;
}

void TempHome::openSettings(int languageIndex) const {
    auto& s = Settings::instance();
    s.open(path_);
    s.selectLanguage(languageIndex, false);
    // The catalogue path comes from the settings just opened, so open must run before attach and
    // loadRanges.
    ModelCatalogue::instance().attach(s.modelCataloguePath(), nullptr);
    ModelCatalogue::instance().loadRanges();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace mq::test
