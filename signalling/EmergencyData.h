#pragma once
// Emergency settings (0x250-0x26F). Refers to a channel (the revert channel), so it is
// handed the channel lists it resolves that reference in.

#include "channels/ChannelBook.h"
#include "core/Record.h"

namespace mq {

class EmergencyData : public Section, public CKNVViewProc {
public:
    static constexpr uint16_t kAddress = 0x250;
    static constexpr size_t kSize = 32;

    explicit EmergencyData(ChannelBook& book);
    void setDefaults() override;
    const char* className() const override { return "EmergencyData"; }

private:
    ChannelBook& book_;
};

}  // namespace mq
