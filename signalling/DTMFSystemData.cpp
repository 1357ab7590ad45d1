/*
 * Holds a DTMF system record and converts its ID between text and packed digit codes, two per byte
 * with the first in the high nibble. The length is kept in its own field. The basic form exchanges
 * the ID text plus kBasicControls, and the advanced form only kAdvancedControls. Defaults come
 * from the layout, after which a fixed digit string is set as the ID.
 */
#include "signalling/DTMFSystemData.h"

#include <cstdio>

namespace mq {

static_assert(validLayout(DTMFSystemData::kLayout, DTMFSystemData::kSize));

DTMFSystemData::DTMFSystemData() : ListRecord(kSize) {
    setDefaults();
}

void DTMFSystemData::setDefaults() {
    applyDefaults(bytes(), kLayout);
    setIdText("12345678");
}

// '0'-'9' give 0-9, 'A'-'D' in either case give 10-13, '*' gives 14 and '#' gives 15; for example
// 'c' gives 12. Anything else gives nullopt.
std::optional<uint8_t> DTMFSystemData::digitCode(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0');
    if (c >= 'A' && c <= 'D')
        return static_cast<uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'd')
        return static_cast<uint8_t>(c - 'a' + 10);
    if (c == '*')
        return uint8_t{0xE};
    if (c == '#')
        return uint8_t{0xF};
    return std::nullopt;
}

char DTMFSystemData::digitChar(uint8_t code) {
    static constexpr char kChars[] = "0123456789ABCD*#";
    // Masking to the low nibble keeps any code inside the 16 characters; this reverses digitCode
    // for upper case.
    return kChars[code & 0xF];
}

std::string DTMFSystemData::idText() const {
    size_t length = getField(bytes(), kIdLength);
    // A stored length above kMaxIdDigits is clamped, so reading never runs past the digit bytes.
    if (length > kMaxIdDigits)
        length = kMaxIdDigits;
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        uint8_t b = record()[kIdDigits.byte + i / 2];
        // Even positions take the high nibble and odd ones the low nibble: the byte 0x12 yields
        // "12".
        text += digitChar(i % 2 == 0 ? b >> 4 : b & 0xF);
    }
    return text;
}

bool DTMFSystemData::setIdText(std::string_view text) {
    std::array<uint8_t, kMaxIdDigits> codes{};
    size_t n = 0;
    for (char c : text) {
        // Spaces are skipped. A bad character or one digit too many returns false before any byte
        // is written, so the record stays unchanged.
        if (c == ' ')
            continue;
        auto code = digitCode(c);
        if (!code || n == kMaxIdDigits)
            return false;
        codes[n++] = *code;
    }
    // An empty ID only sets the length to 0; the digit bytes keep their old contents.
    if (n == 0) {
        setField(bytes(), kIdLength, 0);
        return true;
    }
    // Every digit byte is rewritten, and unused positions come from the zeroed array: "123" packs
    // as 0x12, 0x30, then zeros.
    for (size_t i = 0; i < kMaxIdDigits / 2; ++i)
        record()[kIdDigits.byte + i] = static_cast<uint8_t>(codes[2 * i] << 4 | codes[2 * i + 1]);
    // The radio's own editor zeroes the byte behind the flags when it writes digits; the
    // flags are written right after, the count bits again on pack.
    setField(bytes(), kUnused, 0);
    setField(bytes(), kCountBits, 0);
    setField(bytes(), kIdLength, static_cast<uint32_t>(n));
    return true;
}

void DTMFSystemData::loadBasic(TextForm& form) const {
    form.texts[kIdControl] = idText();
    loadControls(bytes(), kBasicControls, form);
}

bool DTMFSystemData::storeBasic(const TextForm& form) {
    bool ok = true;
    // The ID is rewritten only if the form holds it and it differs. A rejected ID makes the result
    // false, but the other controls are still stored.
    if (auto it = form.texts.find(kIdControl); it != form.texts.end() && it->second != idText())
        ok = setIdText(it->second);
    storeControls(bytes(), kBasicControls, form);
    return ok;
}

void DTMFSystemData::loadAdvanced(TextForm& form) const {
    loadControls(bytes(), kAdvancedControls, form);
}

void DTMFSystemData::storeAdvanced(const TextForm& form) {
    storeControls(bytes(), kAdvancedControls, form);
}

}  // namespace mq
