#pragma once
// The image change notification: what an editor announces after it changed, added, deleted
// or navigated records. The main frame relays it to every open editor view; navigation and
// list changes also go to the validate-each pass of the image, so that records re-check the
// references the change may have broken.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mq {

// The navigation commands every list editor knows. Go to takes a 1-based element number.
enum class NavCommand : int {
    First = 0,
    Previous = 1,
    Next = 2,
    Last = 3,
    Add = 4,
    Delete = 5,
    GoTo = 6,
};

// What a notification tells. A navigation is announced with its command's code as the kind
// (kindOf), so the codes 0 to 6 also name the commands, and an added or deleted record is
// announced as the navigation that added or deleted it.
enum class ChangeKind : int {
    FieldEdited = 0,  // a control's value was committed
    Added = 4,        // a record was added
    Deleted = 5,      // a record was deleted
    Validation = 5,   // the validation pass of validateAll shares the code of deletion
    GridRowEdited = 7,
    ChannelValidity = 9,  // a channel became set or empty
    VoxGainChanged = 1140,
};

constexpr ChangeKind kindOf(NavCommand command) {
    return static_cast<ChangeKind>(command);
}
// Codes 0 to 6: a navigation (or a field edit, which shares code 0 with "first").
constexpr bool isNavigationKind(ChangeKind kind) {
    return static_cast<int>(kind) >= 0 &&
           static_cast<int>(kind) <= static_cast<int>(NavCommand::GoTo);
}

struct ImageChange {
    ChangeKind kind = ChangeKind::FieldEdited;
    const void* sender = nullptr;  // the sending view, so it can ignore its own notices
    int controlId = 0;
    std::string controlClass;
    std::string label;
    std::string before;
    std::string after;
    std::string caption;
    int64_t key = 0;

    static ImageChange ofKind(ChangeKind kind, int64_t key = 0) {
        ImageChange c;
        c.kind = kind;
        c.key = key;
        return c;
    }
};

class ImageChangeHub {
public:
    using Listener = std::function<void(const ImageChange&)>;

    static ImageChangeHub& instance();

    // Subscribers are the open views (through the main frame); returns a handle for removal.
    int subscribe(Listener listener);
    void unsubscribe(int handle);
    // The image's validate-each pass.
    void setValidateEach(Listener validateEach) { validateEach_ = std::move(validateEach); }

    // Delivers the change to every subscriber, then, when `validate` is set, to the
    // validate-each pass.
    void announce(const ImageChange& change, bool validate);
    // The same, with the validate-each pass for the changes that may break or mend references
    // between records: moves, additions and deletions (a navigation kind without a control),
    // and a channel that became set or empty (scan lists watch channels).
    void announce(const ImageChange& change);

private:
    struct Entry {
        int handle;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Listener validateEach_;
    int nextHandle_ = 1;
};

}  // namespace mq
