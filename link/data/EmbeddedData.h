/*
 * Fixes a Section at 0x400 with 144 bytes, so it ends at 0x48F.
 */
#pragma once
// Embedded messages (0x400-0x48F).

#include "core/Record.h"

namespace mq {

class EmbeddedData : public Section {
public:
    static constexpr uint16_t kAddress = 0x400;
    static constexpr size_t kSize = 144;

    EmbeddedData();
    void setDefaults() override;
};

}  // namespace mq
