#pragma once
// Filling the printf-style placeholders of language-file texts safely: every conversion
// (%s, %d, %u, %X, %5.1f, ...) takes the next argument as already formatted text, "%%" is a
// percent sign, and missing arguments leave the conversion empty. A translator's typo can
// never read beyond the arguments given.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mq {

std::string formatText(std::string_view format, std::initializer_list<std::string_view> args);
// The texts joined into one string, sized once. Also what a "literal" + std::string(...)
// expression is written as: GCC 12 at -O2 and above reports a false -Wrestrict overlap for
// the string insertion that expression inlines.
std::string concat(std::initializer_list<std::string_view> parts);
// Four upper-case hex digits of the low 16 bits ("05C0"): radio addresses in messages.
std::string hexWord(std::uint32_t value);

}  // namespace mq
