/*
 * The steps every print path shares: naming items, building a report for a set of item ids,
 * choosing the header text and paper, and finding the item an editor window prints. Ids are
 * checked against the builder table, and reportOf turns ids into a selection so the builders
 * always run in table order.
 */
#include "print/PrintJob.h"

#include <algorithm>
#include <charconv>

#include "core/CommandIds.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "print/ItemBuilders.h"

namespace mq::print {

std::vector<int> allItemIds() {
    std::vector<int> ids;
    for (const auto& e : PrintSelection::kItems)
        ids.push_back(e.itemId);
    return ids;
}

std::optional<std::vector<int>> parseItemIds(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
        int id = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole list fails on an empty part, a part that is not a whole number, or an id
        // without a builder, so a trailing comma or "1,,2" gives nullopt.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || !builderOf(id))
            return std::nullopt;
        ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

Report reportOf(const RadioImage& image, const std::vector<int>& itemIds) {
    PrintSelection selection;
    for (auto& e : selection.entries)
        e.selected =
            itemIds.empty() || std::find(itemIds.begin(), itemIds.end(), e.itemId) != itemIds.end();
    Report report;
    buildReport(selection, image, report);
    return report;
}

std::string headerPath(const std::string& documentPath) {
    return documentPath.empty() ? language().text(TextId::AppTitle) : documentPath;
}

std::optional<PaperSize> paperNamed(const std::string& name) {
    // Names are matched exactly, so "A4" is not recognised.
    if (name == "a4")
        return PaperSize{210, 297};
    if (name == "letter")
        return PaperSize{216, 279};
    return std::nullopt;
}

}  // namespace mq::print

namespace mq::print {

int itemOfView(int commandId) {
    namespace C = CommandId;
    if (commandId == C::Channel || commandId == C::ChannelList)
        commandId = C::ChannelGroup;
    else if (commandId == C::Personality)
        commandId = C::PersonalityGroup;
    for (const auto& e : PrintSelection::kItems)
        if (e.command == commandId)
            return e.itemId;
    return 0;
}

}  // namespace mq::print
