#pragma once
// Programmable keys (0x078-0x082).

#include "core/ImageChange.h"
#include "core/Record.h"

namespace mq {

class ButtonKeyData : public Section {
public:
    static constexpr uint16_t kAddress = 0x078;
    static constexpr size_t kSize = 11;

    ButtonKeyData();
    void setDefaults() override;
    // Checks the key assignments on the validation pass.
    void validate(const ImageChange& context);
};

}  // namespace mq
