#pragma once
// Puts the test frequencies editor into the main frame's view registry.

#include "service/TestFreqData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// The section must outlive every view.
void registerServiceViews(ui::ViewRegistry& registry, TestFreqData& testFrequencies);

}  // namespace mq::pages
