/*
 * Registers the DTMF system and emergency editors; each factory captures the lists and the record
 * by reference and builds a fresh view on demand.
 */
#include "signalling/pages/RegisterSignallingViews.h"

#include "core/CommandIds.h"
#include "signalling/pages/DtmfViews.h"
#include "signalling/pages/EmergencyView.h"

namespace mq::pages {

using Entry = ui::ViewRegistry::Entry;

void registerSignallingViews(ui::ViewRegistry& registry, DTMFSystemList& systems,
                             EmergencyData& emergency, ChannelBook& book) {
    // One DTMF system: a numbered editor whose bar stays locked.
    registry.add(Entry::numberedView(
        CommandId::DtmfSystem, [&systems] { return std::make_unique<CViewDTMFSystem>(systems); },
        {DTMFSystemData::kMaxCount, [&systems] { return systems.size(); }, 0}));
    // A plain view with no numbering: a single emergency record is shared by every window opened.
    registry.add(Entry::view(CommandId::Emergency, [&emergency, &book] {
        return std::make_unique<CViewEmergency>(emergency, book);
    }));
}

}  // namespace mq::pages
