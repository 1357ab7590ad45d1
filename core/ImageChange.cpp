/*
 * Keeps the process-wide list of change listeners by handle and delivers each announced change to
 * them, then, when asked, to the validate-each pass.
 */
#include "core/ImageChange.h"

namespace mq {

ImageChangeHub& ImageChangeHub::instance() {
    static ImageChangeHub hub;
    return hub;
}

int ImageChangeHub::subscribe(Listener listener) {
    listeners_.push_back({nextHandle_, std::move(listener)});
    return nextHandle_++;
}

void ImageChangeHub::unsubscribe(int handle) {
    std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
}

void ImageChangeHub::announce(const ImageChange& change) {
    // Field edits share code 0 but carry a control id, so only navigations without one and
    // channel-validity changes start the validate-each pass.
    bool recheck = (isNavigationKind(change.kind) && change.controlId == 0) ||
                   change.kind == ChangeKind::ChannelValidity;
    announce(change, recheck);
}

void ImageChangeHub::announce(const ImageChange& change, bool validate) {
    // A listener may unsubscribe (a view closing) while we deliver: iterate over a copy.
    auto snapshot = listeners_;
    for (const auto& e : snapshot)
        e.listener(change);
    if (validate && validateEach_)
        validateEach_(change);
}

}  // namespace mq
