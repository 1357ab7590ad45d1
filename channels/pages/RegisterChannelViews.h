#pragma once
// Puts the channel editor, the channel list, the personality editor and the scan-list
// editor into the main frame's view registry.

#include "channels/ChannelBook.h"
#include "core/Prompt.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// `prompt` shows the channel editor's messages; it must outlive every view.
void registerChannelViews(ui::ViewRegistry& registry, ChannelBook& book, UserPrompt* prompt);

}  // namespace mq::pages
