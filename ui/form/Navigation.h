#pragma once
// The navigation bar of a list editor's child window (first, previous, next, last, add,
// delete) and the state codes the main frame sends it after every move.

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

// Applies a state code (0-8); any other code changes nothing.
NavButtons applyButtonState(NavButtons current, int code);

// The state message the frame sends after opening a numbered editor or moving it, from the
// number of elements in the list, the list's maximum and the current element's number
// (1-based). A maximum of 0 hides the buttons (shown = 0).
struct ButtonStateMessage {
    int shown = 0;
    int code = 0;
    bool operator==(const ButtonStateMessage&) const = default;
};
ButtonStateMessage numberedEditorState(int count, int maximum, int number);

// The number a caption ends in ("Channel 12" -> 12), or 0 when it ends in no digit.
int trailingNumber(const std::string& caption);
// The caption without its trailing number and the blanks before it.
std::string withoutTrailingNumber(const std::string& caption);

// List maxima that disable adding.
inline constexpr int kMaxChannels = 16;
inline constexpr int kMaxPersonalities = 16;
inline constexpr int kMaxScanLists = 2;
inline constexpr int kMaxDtmfSystems = 1;

}  // namespace mq::ui
