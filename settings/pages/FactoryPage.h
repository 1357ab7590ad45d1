#pragma once
// The "Factory Mode" dialog on the form model: the radio information customers cannot change
// (model name, band flag and range ID, frequency range, signalling type, serial number,
// language), read from and written to the radio's information blocks. The dialog works on a
// copy of the radio information; whoever shows it takes the copy over when it closes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/CommandIds.h"
#include "settings/RadioInfoData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace FactoryId {
inline constexpr int kDialog = 4830, kModel = 4832, kRangeId = 4834, kRangeLabel = 4835,
                     kLower = 4836, kTilde = 4837, kUpper = 4838, kSerial = 4840, kFirmware = 4842,
                     kModelId = 4844, kSignalling = 4848, kBandFlag = 4850, kLanguage = 4856;
inline constexpr int kRead = 4860, kWrite = 4861, kTuneSwitchGroup = 4862, kTuneOpen = 4863,
                     kTuneClose = 4864, kWriteTuneSwitch = 4865;
}  // namespace FactoryId

using RadioInfoBytes = std::array<std::uint8_t, RadioInfoData::kSize>;

// What identification tells the dialog.
struct FactoryRadio {
    std::string firmware;
    std::string radioType;
    std::string modelCode;  // the model the radio reports, kept in the information's last bytes
};

// The radio as the dialog uses it; each exchange shows its own messages.
struct FactoryLink {
    std::function<bool(FactoryRadio&)> identify;  // leaves the port open when it succeeds
    std::function<bool(RadioInfoBytes&)> read;
    std::function<bool(const RadioInfoBytes&)> write;
    std::function<void()> findRadio;  // finds the radio and closes the port again
};

class FactoryPage : public ui::FormPage {
public:
    FactoryPage(std::span<const std::uint8_t> info, std::string radioType, FactoryLink link);
    void initialUpdate() override;
    // Stores the fields into the copy.
    void commit() override;
    int helpTopic() const override { return CommandId::FactoryMode; }

    bool read();
    bool write();
    // The radio information as the dialog leaves it, and its fields when it opened.
    const RadioInfoData& info() const { return info_; }
    const RadioInfoData::FactoryFields& opened() const { return opened_; }

private:
    void show();
    bool identify();

    RadioInfoData info_;
    RadioInfoData::FactoryFields opened_;
    std::string radioType_;
    std::string modelCode_;
    FactoryLink link_;
};

}  // namespace mq::pages
