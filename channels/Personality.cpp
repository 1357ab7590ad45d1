/*
 * Builds a personality from the defaults in its field table, reports its 1-based place in the
 * book, and decides whether a radio type shows the Signaling page.
 */
#include "channels/Personality.h"

#include "channels/ChannelBook.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace PR = PersonalityRecord;

Personality::Personality(ChannelBook& book) : ListRecord(kSize), book_(book) {
    applyDefaults(bytes(), PR::kFields);
}

int Personality::number() const {
    return book_.personalities().indexOf(this) + 1;
}

bool Personality::hasSignallingPage(const std::string& radioType) {
    if (radioType.empty())
        return false;
    return radioType == "MQ-370" || radioType == language().modelText(ModelTextId::TypeMQ370);
}

}  // namespace mq
