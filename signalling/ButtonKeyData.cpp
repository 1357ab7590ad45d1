/*
 * Builds the programmable-key section at its fixed address and resets it with the base Section
 * defaults.
 */
#include "signalling/ButtonKeyData.h"

namespace mq {

ButtonKeyData::ButtonKeyData() : Section(kAddress, kSize) { ButtonKeyData::setDefaults(); }

void ButtonKeyData::setDefaults() { Section::setDefaults(); }

void ButtonKeyData::validate(const ImageChange& context) { (void)context; }

}  // namespace mq
