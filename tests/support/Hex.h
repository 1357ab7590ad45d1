#pragma once
// Hex dump of bytes, "25 06 60 44", for readable golden comparisons.

#include <string>

namespace mq::test {

template <class Bytes>
std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (auto b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[(b >> 4) & 0xF];
        out += digits[b & 0xF];
    }
    return out;
}

}  // namespace mq::test
