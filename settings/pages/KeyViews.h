#pragma once
// The programmable keys and VOX editors, which depend on each other: a side key may hold the
// VOX function only while VOX has a gain level, and turning VOX off takes the function from
// the side keys.

#include "core/CommandIds.h"
#include "core/Prompt.h"
#include "settings/ButtonKeyData.h"
#include "settings/VoxData.h"
#include "settings/pages/SectionPage.h"

namespace mq::pages {

namespace KeyId {
inline constexpr int kDialog = 6601;
inline constexpr int kPicture = 6660;  // the radio with its keys
inline constexpr int kMq370Picture = 6661, kOtherPicture = 6662;
inline constexpr int kTopShort = 6608, kTopLong = 6610;
}  // namespace KeyId

namespace VoxId {
inline constexpr int kDialog = 4420;
}

class CViewBtnKey : public SectionPage {
public:
    // `prompt` shows why a side key cannot take the VOX function (none: not shown).
    CViewBtnKey(ButtonKeyData& keys, const VoxData& vox, UserPrompt* prompt);
    // The VOX gain level changed: side keys showing the VOX function lose it when VOX is off.
    void voxGainChanged() override;

    // The picture file for the current radio type (in the program directory).
    static std::string pictureFile();

protected:
    void setUp() override;
    void afterLoad() override;
    void edited(int id, ui::FormEvent event) override;

private:
    // Top-key pairing after list `changed` took its value: the other top key follows.
    void pairTopKeys(int changed);

    const VoxData& vox_;
    UserPrompt* prompt_;
};

class CViewVox : public SectionPage {
public:
    explicit CViewVox(VoxData& vox);

protected:
    void edited(int id, ui::FormEvent event) override;

private:
    VoxData& vox_;
};

}  // namespace mq::pages
