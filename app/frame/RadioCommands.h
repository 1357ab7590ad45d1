#pragma once
// The Program menu's commands: the communication port, Read from Radio and Write to Radio
// through the progress dialog, and Memory Update (pack the editors into the image for the
// memory watch).

#include <functional>
#include <memory>

#include "link/RadioProtocol.h"

namespace mq::app {

class CMainFrame;

class RadioCommands {
public:
    using ProtocolFactory = std::function<std::unique_ptr<RadioProtocol>()>;
    // makeProtocol: the protocol object of each transfer; null: the serial port's.
    RadioCommands(CMainFrame& frame, ProtocolFactory makeProtocol);

    void choosePort();
    void read();
    // Commits the editors, validates and packs (refused with message 814 while entries are
    // invalid), then writes; the editors that show the programming date reload.
    void write();
    void memoryUpdate();

private:
    CMainFrame& frame_;
    ProtocolFactory makeProtocol_;
};

}  // namespace mq::app
