/*
 * Turns a list's position into the navigation bar's state and numbers element captions:
 * numberedEditorState picks a ButtonState code, applyButtonState maps a code to the enabled
 * buttons, and numberedCaption derives an element's caption from the first one's.
 */
#include "ui/form/Navigation.h"

#include <cctype>

namespace mq::ui {

NavButtons applyButtonState(NavButtons s, ButtonState state) {
    //            first/prev  next/last  add    delete
    static constexpr bool kTable[8][4] = {
        {false, true, true, true},     // AtFirst
        {false, false, true, false},   // Only
        {false, true, false, true},    // AtFirstOfFull
        {true, false, true, true},     // AtLast
        {true, false, false, true},    // AtLastOfFull
        {true, true, true, true},      // InMiddle
        {true, true, false, true},     // InMiddleOfFull
        {false, false, false, false},  // Locked
    };
    const int code = static_cast<int>(state);
    // Codes 0 to 7 replace all four flags with their table row; AddOn only turns add on; any other
    // code returns the buttons unchanged.
    if (code >= 0 && code < 8) {
        const auto& r = kTable[code];
        return {r[0], r[1], r[2], r[3]};
    }
    if (state == ButtonState::AddOn)
        s.add = true;
    return s;
}

BarState numberedEditorState(int count, int maximum, int number) {
    using S = ButtonState;
    if (maximum == 0)
        return BarState::without(HiddenBar::Navigation);
    const bool full = count == maximum;
    S state = S::InMiddle;
    // Order matters: a maximum of 1 locks before fullness is looked at, and a full list's ends
    // come before the plain ends. Example: count 5, maximum 5, number 5 gives AtLastOfFull
    // (first/previous and delete on); count 3, maximum 10, number 2 ends at InMiddle.
    if (maximum == 1)
        state = S::Locked;
    else if (full && number == 1)
        state = S::AtFirstOfFull;
    else if (full && number == maximum)
        state = S::AtLastOfFull;
    else if (full)
        state = S::InMiddleOfFull;
    else if (count == 1)
        state = S::Only;
    else if (number == 1)
        state = S::AtFirst;
    else if (number == count)
        state = S::AtLast;
    return BarState::navigation(state);
}

std::string numberedCaption(const std::string& firstCaption, int number) {
    if (number == 1)
        return firstCaption;
    size_t digits = firstCaption.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(firstCaption[digits - 1])))
        --digits;
    int first = 1;
    // A trailing run of at most six digits is the first element's number ("Channel 1" and 3 give
    // "Channel " plus 3); a text without digits, or with more, stays whole and gets the number
    // appended directly ("Zone" and 2 give "Zone2").
    if (digits < firstCaption.size() && firstCaption.size() - digits <= 6)
        first = std::stoi(firstCaption.substr(digits));
    else
        digits = firstCaption.size();
    return firstCaption.substr(0, digits) + std::to_string(first + number - 1);
}

}  // namespace mq::ui
