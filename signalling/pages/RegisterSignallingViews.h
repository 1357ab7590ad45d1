#pragma once
// Puts the DTMF system editor and the emergency editor into the main frame's view registry.

#include "channels/ChannelBook.h"
#include "signalling/DTMFSystemData.h"
#include "signalling/EmergencyData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// The lists and the record must outlive every view (the image owns them).
void registerSignallingViews(ui::ViewRegistry& registry, DTMFSystemList& systems,
                             EmergencyData& emergency, ChannelBook& book);

}  // namespace mq::pages
