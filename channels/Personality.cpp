#include "channels/Personality.h"

#include "channels/ChannelBook.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace PR = PersonalityRecord;

std::string* PersonalityFields::choice(int listId) {
    for (size_t i = 0; i < PR::kChoices.size(); ++i)
        if (PR::kChoices[i].listId == listId)
            return &choices[i];
    return nullptr;
}

Personality::Personality(ChannelBook& book) : ListRecord(kSize), book_(book) {
    applyDefaults(bytes(), PR::kFields);
}

PersonalityFields Personality::toFields() const {
    const Language& lang = language();
    PersonalityFields f;
    for (size_t i = 0; i < PR::kChoices.size(); ++i)
        f.choices[i] = lang.listLabel(PR::kChoices[i].listId,
                                      static_cast<int>(getField(bytes(), *PR::kChoices[i].field)));
    return f;
}

void Personality::storeRxTx(const PersonalityFields& f) {
    const Language& lang = language();
    for (size_t i = 0; i < PR::kRxTxChoices; ++i)
        setField(bytes(), *PR::kChoices[i].field,
                 static_cast<uint32_t>(lang.listCode(PR::kChoices[i].listId, f.choices[i])));
}

void Personality::storeSignalling(const PersonalityFields& f) {
    const auto& c = PR::kChoices[PR::kRxTxChoices];
    setField(bytes(), *c.field,
             static_cast<uint32_t>(language().listCode(c.listId, f.choices[PR::kRxTxChoices])));
}

int Personality::number() const {
    return book_.personalities().indexOf(this) + 1;
}

bool Personality::hasSignallingPage(const std::string& radioType) {
    if (radioType.empty())
        return false;
    return radioType == "MQ-370" || radioType == language().modelText(ModelTextId::TypeMQ370);
}

}  // namespace mq
