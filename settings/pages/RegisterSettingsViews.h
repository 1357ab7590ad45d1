#pragma once
// Puts the six radio-wide editors into the main frame's view registry.

#include "core/Prompt.h"
#include "settings/ButtonKeyData.h"
#include "settings/MicrophoneData.h"
#include "settings/MiscData.h"
#include "settings/ModeData.h"
#include "settings/VolumeData.h"
#include "settings/VoxData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// The sections the editors edit; they must outlive every view.
struct RadioWideSections {
    ButtonKeyData& keys;
    VoxData& vox;
    VolumeData& volume;
    MicrophoneData& microphone;
    MiscData& misc;
    ModeData& mode;
};

// `prompt` shows the key editor's message; it must outlive every view.
void registerSettingsViews(ui::ViewRegistry& registry, const RadioWideSections& sections,
                           UserPrompt* prompt);

}  // namespace mq::pages
