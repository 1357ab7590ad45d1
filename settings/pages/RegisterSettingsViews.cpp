/*
 * Registers, per command id, a builder that makes each radio-wide editor over the shared sections.
 */
#include "settings/pages/RegisterSettingsViews.h"

#include "core/CommandIds.h"
#include "settings/pages/KeyViews.h"
#include "settings/pages/RadioWideViews.h"

namespace mq::pages {

using Entry = ui::ViewRegistry::Entry;

void registerSettingsViews(ui::ViewRegistry& registry, const RadioWideSections& s,
                           UserPrompt* prompt) {
    // The lambdas copy the struct of references, so every view edits the caller's sections; the
    // sections and the prompt must outlive each view.
    registry.add(Entry::view(CommandId::Keys, [s, prompt] {
        return std::make_unique<CViewBtnKey>(s.keys, s.vox, prompt);
    }));
    registry.add(Entry::view(CommandId::Vox, [s] { return std::make_unique<CViewVox>(s.vox); }));
    registry.add(
        Entry::view(CommandId::Volume, [s] { return std::make_unique<CViewVolume>(s.volume); }));
    registry.add(Entry::view(CommandId::Microphone,
                             [s] { return std::make_unique<CViewMicphone>(s.microphone); }));
    registry.add(
        Entry::view(CommandId::Miscellaneous, [s] { return std::make_unique<CViewMis>(s.misc); }));
    registry.add(Entry::view(CommandId::Mode, [s] { return std::make_unique<CViewMode>(s.mode); }));
}

}  // namespace mq::pages
