// The desktop program started on a broken installation: it names what is missing and where
// it looked, and stops, instead of opening a window without texts.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

TEST(Startup, AMissingProgramDirectoryOrLanguageFileStopsTheProgram) {
    test::TempHome home;
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen";
    auto r =
        test::runTool("mqcps", "--no-splash --home " + test::quote(home.file("absent")), offscreen);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(home.file("absent").string() + " does not exist"), std::string::npos)
        << r.err;

    for (const auto& e : std::filesystem::directory_iterator(home.path()))
        if (e.path().extension() == ".lng")
            std::filesystem::remove(e.path());
    r = test::runTool("mqcps", "--no-splash --home " + test::quote(home.path().string()),
                      offscreen);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(home.file("KVN_E.lng").string()), std::string::npos) << r.err;
}

TEST(Startup, HelpAndVersionNeedNoDisplay) {
    // No display and no platform plugin chosen: the toolkit would refuse to start.
    const std::string noDisplay = "DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=";
    auto r = test::runTool("mqcps", "--version", noDisplay);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("mqcps ", 0), 0u) << r.out;
    r = test::runTool("mqcps", "--help", noDisplay);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("usage: mqcps"), std::string::npos) << r.out;
    EXPECT_EQ(test::runTool("mqcps", "--frobnicate", noDisplay).status, 2);
}

}  // namespace
}  // namespace mq
