#pragma once
// Operating modes (0x127-0x128): test, clone and update modes of the radio.

#include <array>

#include "core/ControlFields.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class ModeData : public Section {
public:
    static constexpr uint16_t kAddress = 0x127;
    static constexpr size_t kSize = 2;

    static constexpr Field kPanelTest = bits("panelTestMode", 1, 3, 1, 0);
    static constexpr Field kClone = bits("cloneMode", 1, 4, 1, 0);
    static constexpr Field kDestination = bits("destinationMode", 1, 5, 1, 0);
    static constexpr Field kFactoryClone = bits("factoryCloneMode", 1, 6, 1, 0);
    static constexpr Field kSoftwareUpdate = bits("softwareUpdateMode", 1, 7, 1, 0);
    static constexpr std::array<Field, 5> kLayout{kPanelTest, kClone, kDestination, kFactoryClone,
                                                  kSoftwareUpdate};

    static constexpr std::array<ControlField, 5> kControls{
        checkControl(TextId::PanelTestMode, kPanelTest), checkControl(TextId::CloneMode, kClone),
        checkControl(TextId::DestinationMode, kDestination),
        checkControl(TextId::FactoryCloneMode, kFactoryClone),
        checkControl(TextId::SoftwareUpdateMode, kSoftwareUpdate)};

    ModeData();
    void setDefaults() override;

    // Factory clone mode goes with clone mode: the form never shows it without clone mode,
    // and storing a form without clone mode clears it.
    void load(TextForm& form) const;
    void store(const TextForm& form);
};

}  // namespace mq
