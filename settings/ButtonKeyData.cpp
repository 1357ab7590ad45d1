/*
 * Holds the eleven key bytes and keeps them consistent. The constructor fills the layout defaults
 * and then the per-type long press of side key 1. validate hands a VOX gain change to
 * voxGainChanged, which takes the VOX function off the side keys when the level becomes 0. The
 * static helpers filter the key function list by radio type and work out the top-key pairing.
 */
#include "settings/ButtonKeyData.h"

#include <algorithm>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "settings/RadioTypeTraits.h"

namespace mq {

static_assert(validLayout(ButtonKeyData::kLayout, ButtonKeyData::kSize));

ButtonKeyData::ButtonKeyData() : Section(kAddress, kSize) {
    ButtonKeyData::setDefaults();
}

void ButtonKeyData::setDefaults() {
    applyDefaults(bytes(), kLayout);
    // kSide1Long has no layout default, so it is taken from the type row after applyDefaults: 75
    // on wide-grid types, 0 on narrow-grid ones.
    setField(bytes(), kSide1Long, currentRadioWideTraits().sideKey1Long);
}

void ButtonKeyData::validate(const ImageChange& context) {
    if (context.kind == ChangeKind::VoxGainChanged)
        voxGainChanged(static_cast<int>(context.key));
}

void ButtonKeyData::voxGainChanged(int level) {
    // Only level 0 clears anything; at any other level the VOX function stays where it is.
    if (level != 0)
        return;
    for (const Field& f : {kSide1Short, kSide1Long, kSide2Short, kSide2Long})
        if (getField(bytes(), f) == kVoxFunction)
            setField(bytes(), f, kNoFunction);
}

std::vector<ListItem> ButtonKeyData::keyFunctionChoices() {
    auto items = language().listItems(TextId::KeyFunctions);
    const auto& type = identity().radioType;
    // Code 79 is dropped only for type 510 and the narrow-grid types; every other type gets the
    // full list.
    if (isType510(type) || isNarrowGridType(type))
        std::erase_if(items, [](const ListItem& i) { return i.code == kWithdrawnFunction; });
    return items;
}

// Example: changed 28 gives 29 and changed 29 gives 28, whatever other holds; changed 5 with other
// 29 gives 0, because a lone pair value cannot stay; changed 5 with other 12 keeps 12.
int ButtonKeyData::pairedTopKey(int changed, int other) {
    if (changed == kTopKeyPairA)
        return kTopKeyPairB;
    if (changed == kTopKeyPairB)
        return kTopKeyPairA;
    if (other == kTopKeyPairA || other == kTopKeyPairB)
        return kNoFunction;
    return other;
}

}  // namespace mq
