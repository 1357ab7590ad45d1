/*
 * Adds two view factories to the registry. The test frequencies editor holds the caller's section
 * by reference. The memory watch captures the image span by value and its entry gets its own bar
 * state.
 */
#include "service/pages/RegisterServiceViews.h"

#include "core/CommandIds.h"
#include "service/pages/DataWatchView.h"
#include "service/pages/TestFreqView.h"

namespace mq::pages {

void registerServiceViews(ui::ViewRegistry& registry, TestFreqData& testFrequencies,
                          std::span<const std::uint8_t, kImageSize> image) {
    registry.add(ui::ViewRegistry::Entry::view(CommandId::TestFrequencies, [&testFrequencies] {
        return std::make_unique<CViewTestFreq>(testFrequencies);
    }));
    auto watch = ui::ViewRegistry::Entry::view(
        CommandId::MemoryWatch, [image] { return std::make_unique<CDataWatchView>(image); });
    watch.bar = ui::BarState::without(ui::HiddenBar::AlsoPrintAndHelp);
    registry.add(std::move(watch));
}

}  // namespace mq::pages
