#include "service/pages/RegisterServiceViews.h"

#include "core/CommandIds.h"
#include "service/pages/TestFreqView.h"

namespace mq::pages {

void registerServiceViews(ui::ViewRegistry& registry, TestFreqData& testFrequencies) {
    registry.add(ui::ViewRegistry::Entry::view(CommandId::TestFrequencies, [&testFrequencies] {
        return std::make_unique<CViewTestFreq>(testFrequencies);
    }));
}

}  // namespace mq::pages
