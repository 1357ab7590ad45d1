#pragma once
// The navigation bar of an editor's child window (first, previous, next, last, add, delete,
// the element number) and the state the main frame sends it after opening an editor and
// after every move.

#include <string>

namespace mq::ui {

// Which of the six buttons are enabled; first/previous and next/last go in pairs.
struct NavButtons {
    bool firstPrevious = true;
    bool nextLast = true;
    bool add = true;
    bool remove = true;
    bool operator==(const NavButtons&) const = default;
};

// The state codes of the buttons, by where the current element is and whether the list is
// full (its maximum reached, so add is off).
enum class ButtonState : int {
    AtFirst = 0,
    Only = 1,  // the only element: add alone is on
    AtFirstOfFull = 2,
    AtLast = 3,
    AtLastOfFull = 4,
    InMiddle = 5,
    InMiddleOfFull = 6,
    Locked = 7,  // every button off
    AddOn = 8,   // add on, the others as they were
};

// Applies a state code; a code outside the table changes nothing.
NavButtons applyButtonState(NavButtons current, ButtonState state);

// What goes when an editor has no navigation: the buttons and the number field, and with
// them the print button, or print and help.
enum class HiddenBar : int { Navigation = 0, AlsoPrint = 1, AlsoPrintAndHelp = 2 };

// The state message: the navigation shown with a button state, or hidden.
struct BarState {
    bool shown = false;
    ButtonState buttons = ButtonState::AtFirst;  // when shown
    HiddenBar hidden = HiddenBar::Navigation;    // when not shown

    static constexpr BarState navigation(ButtonState state) {
        return {true, state, HiddenBar::Navigation};
    }
    static constexpr BarState without(HiddenBar hidden) {
        return {false, ButtonState::AtFirst, hidden};
    }
    bool operator==(const BarState&) const = default;
};

// The state of a numbered editor from the number of elements in its list, the list's
// maximum and the current element's number (1-based). A maximum of 0 hides the navigation;
// a list of at most one element locks every button.
BarState numberedEditorState(int count, int maximum, int number);

// The caption of element `number` of a numbered list from the language text that names the
// first one ("Channel 1" and 3 give "Channel 3"): the text's trailing number counts as the
// first element's; a text without one is followed by the number.
std::string numberedCaption(const std::string& firstCaption, int number);

}  // namespace mq::ui
