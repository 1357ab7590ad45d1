#pragma once
// The Program menu's commands: the communication port, Read from Radio and Write to Radio
// through the progress dialog, Memory Update (pack the editors into the image for the
// memory watch) and the service commands.

#include <filesystem>
#include <functional>
#include <memory>

#include "link/RadioProtocol.h"
#include "link/transfer/RadioTransfer.h"

namespace mq::app {

class CMainFrame;

// Backup before and verify after every write unless [Safety] in Settings.ini says otherwise
// (BackupBeforeWrite=0, VerifyAfterWrite=0).
WriteSafety writeSafetySetting();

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
    // Writes a backup back into the radio exactly (its programming date included), without
    // touching the open document.
    bool restore(const std::filesystem::path& backup);
    void memoryUpdate();
    // The tuning section into the radio's 12 tuning blocks (service connection in mode 3);
    // the radio ends in mode 1 with the port closed, after a failure too.
    void writeTuneData();
    // Alignment: the service connection in tuning mode, the "Tuning" dialog and its "Tune
    // Sub Item" dialogs; the radio ends in mode 1 with the port closed.
    void adjustment();
    // Base Band: the service connection in write mode and the "Base Band" dialog; the
    // registers it leaves are taken into the tuning section when it closes.
    void baseBand();
    // Factory Mode: the "Factory Mode" dialog with a protocol object of its own; when it
    // closes, the identity and radio information it changed are taken over.
    void factoryMode();
    // The protocol object of a service command; its port closes when the command ends.
    std::unique_ptr<RadioProtocol> serviceProtocol() const;

private:
    // The "Base Band" dialog on a connected radio (also opened from the Tuning dialog).
    void runBaseBand(RadioProtocol& protocol);

    CMainFrame& frame_;
    ProtocolFactory makeProtocol_;
};

}  // namespace mq::app
