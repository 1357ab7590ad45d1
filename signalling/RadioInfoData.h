#pragma once
// Radio information: model, range, serial number, dates (0x010-0x077).

#include "core/Record.h"

namespace mq {

class RadioInfoData : public Section {
public:
    static constexpr uint16_t kAddress = 0x010;
    static constexpr size_t kSize = 104;

    RadioInfoData();
    void setDefaults() override;
};

}  // namespace mq
