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

namespace ChangeKind {
inline constexpr int FieldEdited = 0;  // also navigation "first"
inline constexpr int First = 0;
inline constexpr int Previous = 1;
inline constexpr int Next = 2;
inline constexpr int Last = 3;
inline constexpr int Added = 4;
inline constexpr int Deleted = 5;  // also the validation pass
inline constexpr int Validation = 5;
inline constexpr int GoTo = 6;
inline constexpr int GridRowEdited = 7;
inline constexpr int ChannelValidity = 9;
inline constexpr int VoxGainChanged = 1140;
}  // namespace ChangeKind

struct ImageChange {
    int kind = ChangeKind::FieldEdited;
    const void* sender = nullptr;  // the sending view, so it can ignore its own notices
    int controlId = 0;
    std::string controlClass;
    std::string label;
    std::string before;
    std::string after;
    std::string caption;
    int64_t key = 0;

    static ImageChange ofKind(int kind, int64_t key = 0) {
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

    // Delivers the change to every subscriber, then, when `validate` is set (navigation and
    // list changes), to the validate-each pass.
    void announce(const ImageChange& change, bool validate);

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
