/*
 * Two-byte mode section whose load and store keep factory clone mode tied to clone mode.
 */
#include "settings/ModeData.h"

namespace mq {

static_assert(validLayout(ModeData::kLayout, ModeData::kSize));

ModeData::ModeData() : Section(kAddress, kSize) {
    ModeData::setDefaults();
}

void ModeData::setDefaults() {
    applyDefaults(bytes(), kLayout);
}

void ModeData::load(TextForm& form) const {
    loadControls(bytes(), kControls, form);
    // The controls are copied first; factory clone is then shown off whenever clone is off,
    // whatever its stored bit says.
    if (!form.checks[TextId::CloneMode])
        form.checks[TextId::FactoryCloneMode] = false;
}

void ModeData::store(const TextForm& form) {
    // Works on a copy because form is const; a form with no clone mode entry keeps the factory
    // clone value it was given.
    TextForm adjusted = form;
    auto clone = adjusted.checks.find(TextId::CloneMode);
    if (clone != adjusted.checks.end() && !clone->second)
        adjusted.checks[TextId::FactoryCloneMode] = false;
    storeControls(bytes(), kControls, adjusted);
}

}  // namespace mq
