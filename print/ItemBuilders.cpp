/*
 * Maps each print item id to the function that appends that item's rows to a report, and drives
 * report building from a print selection. A fixed table pairs ids with builders; builderOf
 * searches it, buildItem runs one builder, and buildReport walks the selection's entries and
 * builds each selected one in entry order.
 */
#include "print/ItemBuilders.h"

#include <array>
#include <utility>

#include "core/TextIds.h"

namespace mq::print {
namespace {

constexpr std::array<std::pair<int, ItemBuilder>, PrintSelection::kEntryCount> kBuilders{{
    {TextId::RadioInfoTitle, buildRadioInfo},
    {TextId::KeysTitle, buildKeys},
    {TextId::MiscTitle, buildMisc},
    {TextId::VolumeTitle, buildVolume},
    {TextId::VoxTitle, buildVox},
    {TextId::ModeTitle, buildMode},
    {TextId::ChannelCaption, buildChannels},
    {TextId::PersonalityTitle, buildPersonalities},
    {TextId::DtmfTitle, buildDtmf},
    {TextId::ScanCaption, buildScanLists},
    {4000, buildTestFrequencies},
}};

// Every item of the selection table has a builder, and in the same order.
constexpr bool buildersMatchItems() {
    for (size_t i = 0; i < kBuilders.size(); ++i)
        if (kBuilders[i].first != PrintSelection::kItems[i].itemId)
            return false;
    return true;
}
// A mismatch stops the build, so reordering either table alone cannot make an item print with
// another item's builder.
static_assert(buildersMatchItems());

}  // namespace

ItemBuilder builderOf(int itemId) {
    for (const auto& [id, builder] : kBuilders)
        if (id == itemId)
            return builder;
    // The search is linear; an unknown id gives nullptr, which buildItem skips silently and
    // parseItemIds rejects.
    return nullptr;
}

void buildReport(const PrintSelection& selection, const RadioImage& image, Report& report) {
    for (const auto& e : selection.entries)
        if (e.selected)
            buildItem(e.itemId, image, report);
}

void buildItem(int itemId, const RadioImage& image, Report& report) {
    if (auto builder = builderOf(itemId))
        builder(image, report);
}

}  // namespace mq::print
