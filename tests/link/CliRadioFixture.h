#pragma once
// The real mqcps-cli against a simulated radio on a pseudo-terminal, in a throw-away program
// directory: what the command-line radio tests share.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::test {

class CliRadioFixture : public ::testing::Test {
protected:
    void SetUp() override { home.openSettings(); }
    void TearDown() override {
        if (radio_)
            radio_->stop();
    }

    ToolResult cli(const std::string& args) {
        return runTool("mqcps-cli", "--home " + quote(home.path().string()) + " " + args);
    }
    // A radio on home/radio0; a radio already there is stopped first.
    void startRadio(sim::RadioConfig radio) {
        if (radio_)
            radio_->stop();
        radio_ = std::make_unique<sim::RadioSimulator>(std::move(radio), sim::LineConfig{});
        ASSERT_TRUE(radio_->open(home.file("radio0")));
        radio_->start();
    }
    // " --port <home/radio0> ", spaced to go between other arguments.
    std::string port() const { return " --port " + quote(home.file("radio0").string()) + " "; }

    TempHome home;
    std::unique_ptr<sim::RadioSimulator> radio_;
};

}  // namespace mq::test
