#pragma once
// Texts from files and radios on their way to a terminal or a script: codeplug texts are
// bytes in the code page of whoever wrote them, and a note may hold anything.

#include <cstddef>
#include <string>
#include <string_view>

namespace mq::cli {

// Length of the valid UTF-8 sequence at s[i] (1-4), or 0 when the byte there does not start
// one (overlong forms, surrogates and values past U+10FFFF are not valid).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

// A JSON string literal that is always valid UTF-8: valid UTF-8 characters are kept, the
// JSON escapes are used, and every byte that is not part of valid UTF-8 (and every control
// character) becomes \u00XX with XX the byte. Since a character U+0080-U+00FF that is valid
// UTF-8 is always written as its two bytes, an escape \u0080-\u00ff always stands for one
// raw byte, so the file's bytes can be recovered from the JSON text.
std::string jsonString(std::string_view s);

// For a terminal: control characters (C0, DEL and the C1 range), backslashes and bytes
// that are not valid UTF-8 are shown as escapes (\n, \t, \\, \xHH), so a note cannot move
// the cursor, change colours or retitle the window.
std::string printable(std::string_view s);

}  // namespace mq::cli
