#include "ui/form/Navigation.h"

#include <cctype>

namespace mq::ui {

NavButtons applyButtonState(NavButtons s, int code) {
    //            first/prev  next/last  add    delete
    static constexpr bool kTable[8][4] = {
        {false, true, true, true},     // 0 first element
        {false, false, true, false},   // 1 the only element
        {false, true, false, true},    // 2 first element of a full list
        {true, false, true, true},     // 3 last element
        {true, false, false, true},    // 4 last element of a full list
        {true, true, true, true},      // 5 in the middle
        {true, true, false, true},     // 6 in the middle of a full list
        {false, false, false, false},  // 7 nothing to move to
    };
    if (code >= 0 && code < 8) {
        const auto& r = kTable[code];
        return {r[0], r[1], r[2], r[3]};
    }
    if (code == 8)
        s.add = true;
    return s;
}

ButtonStateMessage numberedEditorState(int count, int maximum, int number) {
    const int b = count, c = maximum, d = number;
    if (c == 0)
        return {0, 0};
    if (c == 1)
        return {1, 7};
    if (b == c && d == 1)
        return {1, 2};
    if (b == c && c == d)
        return {1, 4};
    if (b == c)
        return {1, 6};
    if (b == 1)
        return {1, 1};
    if (d == 1)
        return {1, 0};
    if (b == d)
        return {1, 3};
    return {1, 5};
}

int trailingNumber(const std::string& caption) {
    size_t end = caption.size();
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(caption[start - 1])))
        --start;
    if (start == end || end - start > 6)
        return 0;
    return std::stoi(caption.substr(start));
}

std::string withoutTrailingNumber(const std::string& caption) {
    size_t end = caption.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(caption[end - 1])))
        --end;
    return caption.substr(0, end);
}

}  // namespace mq::ui
