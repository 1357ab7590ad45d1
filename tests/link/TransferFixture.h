#pragma once
// Transfers against a simulated radio on a real pseudo-terminal, through the real serial
// port, protocol and transfer controllers: a program directory, a document, a host that
// records its messages and an observer that records the worker's reports.

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <utility>
#include <vector>

#include "core/IniFile.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "image/RadioImage.h"
#include "link/transfer/RadioTransfer.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempHome.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace mq::test {

using sim::RadioConfig;
using sim::RadioSimulator;

class Host : public LinkHost {
public:
    ScriptedPrompt shown;
    int editorsClosed = 0;
    bool validateReads = false;  // the tests move byte patterns, not codeplugs
    UserPrompt& prompt() override { return shown; }
    void closeAllEditors() override { ++editorsClosed; }
    bool validatesReadImage() const override { return validateReads; }
};

class Events : public TransferObserver {
public:
    std::vector<std::pair<TransferEvent, std::uint32_t>> seen;
    std::function<void(TransferEvent)> onEvent;  // runs on the worker, as a dialog would
    void transferEvent(TransferEvent e, std::uint32_t v) override {
        seen.emplace_back(e, v);
        if (onEvent)
            onEvent(e);
    }
    std::vector<std::uint32_t> values(TransferEvent kind) const {
        std::vector<std::uint32_t> out;
        for (auto& [e, v] : seen)
            if (e == kind)
                out.push_back(v);
        return out;
    }
};

inline ImageBytes pattern(std::uint8_t seed) {
    ImageBytes b;
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return b;
}

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home.openSettings();
        catalogue().attach(settings().modelCataloguePath(), &identity());
        document = {"MQ-370", "MQ-370U", "400-470", "5.01.01.001", 0, 1};
        identity() = document;
        catalogue().loadRanges();
        image.image() = pattern(3);
        before = image.image();
    }

    // Starts a simulated radio and runs one transfer against it to the end.
    CommandResult run(RadioTransfer::Direction direction, const RadioConfig& radio,
                      const sim::LineConfig& line = {}) {
        sim = std::make_unique<RadioSimulator>(radio, line);
        EXPECT_TRUE(sim->open());
        sim->start();
        auto protocol = std::make_unique<RadioProtocol>();
        protocol->setPortMap(PortMap::singleDevice(sim->devicePath()));
        RadioTransfer transfer(direction, host, image, std::move(protocol));
        running = &transfer;
        CommandResult result;
        result.start = transfer.start(events);
        if (result.start == TransferStart::Started) {
            transfer.wait();
            result.succeeded = transfer.finish();
            date = transfer.programDate();
        }
        sim->stop();
        running = nullptr;
        return result;
    }
    CommandResult read(const RadioConfig& radio, const sim::LineConfig& line = {}) {
        return run(RadioTransfer::Direction::Read, radio, line);
    }
    CommandResult write(const RadioConfig& radio, const sim::LineConfig& line = {}) {
        return run(RadioTransfer::Direction::Write, radio, line);
    }

    void setServiceLevel(int code) {
        IniFile::writeString(settings().settingsPath(), "User Mode", "Level", std::to_string(code));
    }

    TempHome home;
    RadioIdentity document;
    RadioImage image;
    ImageBytes before{};
    Host host;
    Events events;
    std::unique_ptr<RadioSimulator> sim;
    ProgramDate date{};
    RadioTransfer* running = nullptr;  // the transfer run() is running
};

}  // namespace mq::test
