#include "service/EmbeddedData.h"

#include <algorithm>

namespace mq {

namespace {
constexpr bool coversRecord() {
    size_t total = 0;
    for (const auto& f : kEmbeddedFields)
        total += f.width / 8u;
    return total == EmbeddedData::kSize;
}
static_assert(validLayout(kEmbeddedFields, EmbeddedData::kSize));
static_assert(coversRecord(), "the six texts fill the whole record");

// Length of the longest prefix of `text` of at most `limit` bytes that does not end inside a
// UTF-8 sequence.
size_t cutLength(std::string_view text, size_t limit) {
    if (text.size() <= limit)
        return text.size();
    size_t n = limit;
    while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}
}  // namespace

EmbeddedData::EmbeddedData() : Section(kAddress, kSize) {
    EmbeddedData::setDefaults();
}

void EmbeddedData::setDefaults() {
    applyDefaults(bytes(), kEmbeddedFields);
}

std::string EmbeddedData::text(EmbeddedText which) const {
    auto raw = fieldBytes(bytes(), field(which));
    auto end =
        std::find_if(raw.begin(), raw.end(), [](uint8_t b) { return b == 0x00 || b == 0xFF; });
    std::string result(raw.begin(), end);
    result.erase(result.find_last_not_of(static_cast<char>(kEmbeddedPad)) + 1);
    return result;
}

void EmbeddedData::setText(EmbeddedText which, std::string_view text) {
    const Field& f = field(which);
    const size_t w = width(which);
    auto target = bytes().subspan(f.byte, w);
    const size_t n = cutLength(text, w);
    std::copy_n(text.begin(), n, target.begin());
    std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), kEmbeddedPad);
}

bool EmbeddedData::acceptsPassword(std::string_view entered) const {
    // The entry goes through the same cut and padding as a stored password, so "abc" and
    // "abc " match a stored "abc", and an entry longer than 8 characters never does unless
    // its first 8 are the password.
    EmbeddedData typed;
    typed.setText(EmbeddedText::Password, entered);
    return typed.text(EmbeddedText::Password) == text(EmbeddedText::Password);
}

}  // namespace mq
