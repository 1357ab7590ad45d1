#pragma once
// Embedded messages (0x400-0x48F): an 8-character password, a second 8-character text and
// four 32-character messages. Texts are space-padded to their width; an all-spaces text is
// empty.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FieldTable.h"
#include "core/Record.h"

namespace mq {

enum class EmbeddedText : uint8_t { Password, SecondText, Message1, Message2, Message3, Message4 };

inline constexpr uint8_t kEmbeddedPad = 0x20;
inline constexpr std::array<Field, 6> kEmbeddedFields{{
    bytes("password", 0, 8, kEmbeddedPad),
    bytes("secondText", 8, 8, kEmbeddedPad),
    bytes("message1", 16, 32, kEmbeddedPad),
    bytes("message2", 48, 32, kEmbeddedPad),
    bytes("message3", 80, 32, kEmbeddedPad),
    bytes("message4", 112, 32, kEmbeddedPad),
}};

class EmbeddedData : public Section {
public:
    static constexpr uint16_t kAddress = 0x400;
    static constexpr size_t kSize = 144;

    EmbeddedData();
    // Every text empty (all spaces).
    void setDefaults() override;

    static const Field& field(EmbeddedText which) {
        return kEmbeddedFields[static_cast<size_t>(which)];
    }
    static size_t width(EmbeddedText which) { return field(which).width / 8u; }

    // The text as shown: the record's characters up to the width, ending early at a 0x00 or
    // 0xFF byte (erased memory), without the trailing padding.
    std::string text(EmbeddedText which) const;
    // Stores a text cut to the width (never inside a multi-byte character) and padded with
    // spaces.
    void setText(EmbeddedText which, std::string_view text);

    bool hasPassword() const { return !text(EmbeddedText::Password).empty(); }
    // Whether a typed password is the stored one (compared as it would be stored).
    bool acceptsPassword(std::string_view entered) const;
};

}  // namespace mq
