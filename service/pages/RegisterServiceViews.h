#pragma once
// Puts the test frequencies editor and the memory watch into the main frame's view registry.
// (The embedded messages editor needs the radio: the program registers it.)

#include <cstdint>
#include <span>

#include "core/RadioMemory.h"
#include "service/TestFreqData.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

// The section and the image must outlive every view.
void registerServiceViews(ui::ViewRegistry& registry, TestFreqData& testFrequencies,
                          std::span<const std::uint8_t, kImageSize> image);

}  // namespace mq::pages
