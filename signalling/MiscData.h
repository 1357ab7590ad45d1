/*
 * Declares the 14-byte miscellaneous settings section at 0x119; it is also a CKNVViewProc and
 * reports its class name.
 */
#pragma once
// Miscellaneous radio-wide settings (0x119-0x126).

#include "core/Record.h"

namespace mq {

class MiscData : public Section, public CKNVViewProc {
public:
    static constexpr uint16_t kAddress = 0x119;
    static constexpr size_t kSize = 14;

    MiscData();
    void setDefaults() override;
    const char* className() const override { return "MiscData"; }
};

}  // namespace mq
