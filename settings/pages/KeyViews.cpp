/*
 * Implements the key editor and the VOX editor, which are tied through the VOX section's gain
 * level. The key editor fills every key list with the same choices and keeps the two top keys
 * paired. It also refuses the VOX function on a side key while the gain is 0, and strips that
 * function from the side keys when told the gain changed to 0. The VOX editor stores its section
 * and, on a gain selection, announces the gain change to the hub.
 */
#include "settings/pages/KeyViews.h"

#include <algorithm>

#include "core/Settings.h"
#include "settings/RadioTypeTraits.h"

namespace mq::pages {

using namespace KeyId;
namespace L = ui::layout;

namespace {

// Linear search of the side-key control ids.
bool isSideKey(int id) {
    const auto& side = ButtonKeyData::kSideKeyControls;
    return std::find(side.begin(), side.end(), id) != side.end();
}

}  // namespace

// This editor announces its edits; the picture sits left of the key group.
CViewBtnKey::CViewBtnKey(ButtonKeyData& keys, const VoxData& vox, UserPrompt* prompt)
    : SectionPage({"CViewBtnKey", kDialog, CommandId::Keys, true}, keys, ButtonKeyData::kControls),
      vox_(vox),
      prompt_(prompt) {
    form().add(kPicture, ui::ControlKind::Picture);
    std::vector<int> ids;
    for (const auto& c : ButtonKeyData::kControls)
        ids.push_back(c.control);
    form().setLayout(
        L::columns({L::control(kPicture), L::column({groupOf(ids), L::stretch()}), L::stretch()}));
}

std::string CViewBtnKey::pictureFile() {
    // The picture id picks the file: for example, a type-510 radio gives "radio6661.png" in the
    // program directory.
    const int picture = isType510(identity().radioType) ? kMq370Picture : kOtherPicture;
    return (settings().programDir() / ("radio" + std::to_string(picture) + ".png")).string();
}

void CViewBtnKey::setUp() {
    // Every key offers the same functions; some radio types lack one of them.
    const auto choices = ButtonKeyData::keyFunctionChoices();
    for (const auto& c : ButtonKeyData::kControls)
        form().setItems(c.control, choices);
    form().setPicture(kPicture, pictureFile());
}

void CViewBtnKey::afterLoad() {
    // After a load the short top key is treated as the changed one, so the long key follows it.
    pairTopKeys(kTopShort);
}

void CViewBtnKey::pairTopKeys(int changed) {
    auto& f = form();
    const int other = changed == kTopShort ? kTopLong : kTopShort;
    const int otherCode = f[other].selectedCode();
    const int wanted = ButtonKeyData::pairedTopKey(f[changed].selectedCode(), otherCode);
    // Only selects when the wanted code differs, so no change is made if the pair already matches.
    if (wanted != otherCode)
        f.selectCode(other, wanted);
}

void CViewBtnKey::edited(int id, ui::FormEvent event) {
    auto& f = form();
    if (event == ui::FormEvent::SelectionChanged) {
        if (id == kTopShort || id == kTopLong)
            pairTopKeys(id);
        // The reset to item 0 happens before the store below, so the refused VOX choice never
        // reaches the section.
        if (isSideKey(id) && f[id].selectedCode() == ButtonKeyData::kVoxFunction &&
            vox_.gainLevel() == 0) {
            f.setSelection(id, 0);
            if (prompt_)
                prompt_->inform(MessageId::VoxKeyNeedsVox,
                                language().message(MessageId::VoxKeyNeedsVox), PromptIcon::Warning);
        }
    }
    // Runs for focus-out too; store announces only when the bytes actually changed.
    store(id);
}

void CViewBtnKey::voxGainChanged() {
    if (vox_.gainLevel() != 0)
        return;
    // Uses commit rather than store, so clearing keys this way sends no FieldEdited notification.
    for (int id : ButtonKeyData::kSideKeyControls)
        if (form()[id].selectedCode() == ButtonKeyData::kVoxFunction)
            form().setSelection(id, 0);
    commit();
}

CViewVox::CViewVox(VoxData& vox)
    : SectionPage({"CViewVox", VoxId::kDialog, CommandId::Vox, false}, vox, VoxData::kControls),
      vox_(vox) {
    // The two check boxes stay in the form and are still loaded and stored.
    hide(TextId::VoxInhibitOnReceive);
    hide(TextId::VoxProceedTone);
    form().setLayout(pageOf({TextId::VoxGainLevels, TextId::VoxDelays, TextId::VoxInhibitOnReceive,
                             TextId::VoxProceedTone}));
}

void CViewVox::edited(int id, ui::FormEvent event) {
    // Store first so that gainChange reads the new level from the section.
    store(id);
    // The key section and the key editor hear of a new gain level through the notification.
    if (id == TextId::VoxGainLevels && event == ui::FormEvent::SelectionChanged)
        ImageChangeHub::instance().announce(vox_.gainChange(), true);
}

}  // namespace mq::pages
