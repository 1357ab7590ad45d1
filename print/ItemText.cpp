/*
 * Text helpers the item builders share: language lookups, numbered group titles, and label/value
 * pairs read from a record through its control descriptions.
 */
#include "print/ItemText.h"

#include "core/Settings.h"

namespace mq::print {

std::string text(int id) {
    return language().text(id);
}

std::string groupTitle(const std::string& a, const std::string& b, size_t number) {
    // Example: a "Scan", b "Config" and number 2 give "Scan Config - 2"; with an empty a the
    // result is "Config - 2".
    std::string title = a.empty() ? b : a + " " + b;
    return title + " - " + std::to_string(number);
}

Pair pairOf(std::span<const uint8_t> record, std::span<const ControlField> controls, int label) {
    // The first control carrying the label wins; later controls with the same label are ignored.
    for (const auto& c : controls)
        if (c.labelId() == label)
            return {text(label), displayText(record, c)};
    return {text(label), ""};
}

std::vector<Pair> pairsOf(std::span<const uint8_t> record, std::span<const ControlField> controls,
                          std::initializer_list<int> labels) {
    std::vector<Pair> pairs;
    for (int label : labels)
        pairs.push_back(pairOf(record, controls, label));
    return pairs;
}

void openItem(Report& report, int itemId) {
    report.addTitle(text(itemId));
    report.addTitle("");
}

}  // namespace mq::print
