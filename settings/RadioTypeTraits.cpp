/*
 * Chooses the traits row for a radio type and recognises single types by comparing the type string
 * with a language model text. When the language has no text for that model, a fixed name is used
 * instead.
 */
#include "settings/RadioTypeTraits.h"

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace {
bool isModelText(const std::string& type, int modelText, const char* fallback) {
    // An empty type matches no model, so a blank radio type is never taken as type 310 or 510.
    if (type.empty())
        return false;
    auto name = language().modelText(modelText);
    return type == (name.empty() ? std::string(fallback) : name);
}
}  // namespace

const RadioWideTraits& radioWideTraits(const std::string& radioType) {
    // Narrow-grid types get the narrow row; any type that check rejects gets the wide row.
    return isNarrowGridType(radioType) ? kNarrowGridTraits : kWideGridTraits;
}

const RadioWideTraits& currentRadioWideTraits() {
    return radioWideTraits(identity().radioType);
}

bool isType310(const std::string& radioType) {
    return isModelText(radioType, ModelTextId::TypeMQ490, "MQ-490");
}

bool isType510(const std::string& radioType) {
    return isModelText(radioType, ModelTextId::TypeMQ370, "MQ-370");
}

}  // namespace mq
