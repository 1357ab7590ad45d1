#pragma once
// The navigation bar of a list editor's child window (first, previous, next, last, add,
// delete) and the state codes the main frame sends it after every move.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/ImageChange.h"
#include "core/Record.h"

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

// Where a list editor moves for a navigation command (first, previous, next, last, add,
// delete, go to number), from its current element. Previous and next stop at the ends;
// adding and deleting differ per list (bounds, links to follow) and are the caller's:
// `add` returns the new element, `remove` is given the current position (-1 without one) and
// returns the element to show after it. nullopt for a command that is no navigation.
template <class T>
std::optional<T*> navigationTarget(RecordList<T>& list, T* current, int command, int number,
                                   const std::function<T*()>& add,
                                   const std::function<T*(int at)>& remove) {
    const int count = static_cast<int>(list.size());
    const int at = current ? list.indexOf(current) : -1;
    auto element = [&](int i) { return &list[static_cast<size_t>(i)]; };
    switch (command) {
        case ChangeKind::First:
            return count ? element(0) : nullptr;
        case ChangeKind::Last:
            return count ? element(count - 1) : nullptr;
        case ChangeKind::Previous:
            return at > 0 ? element(at - 1) : current;
        case ChangeKind::Next:
            if (at < 0)
                return nullptr;
            return at + 1 < count ? element(at + 1) : current;
        case ChangeKind::Added:
            return add();
        case ChangeKind::Deleted:
            return remove(at);
        case ChangeKind::GoTo:
            return number >= 1 && number <= count ? element(number - 1) : nullptr;
        default:
            return std::nullopt;
    }
}

// After deleting the element at `at`, the one that takes its place, or the new last.
template <class T>
T* elementAfterRemoval(RecordList<T>& list, int at) {
    if (list.empty())
        return nullptr;
    return &list[std::min(static_cast<size_t>(at), list.size() - 1)];
}

}  // namespace mq::ui
