/*
 * Records edits as whole packed-image snapshots. current_ is the pack at the end of the last step;
 * record compares a fresh pack with it, and undo or redo write a stored snapshot back into the
 * image and unpack it. steps_[0, done_) are in effect.
 */
#include "document/UndoHistory.h"

namespace mq {

UndoHistory::UndoHistory(RadioImage& image) : image_(image) {
    // The first snapshot is the image as it is when the history is built.
    reset();
}

ImageBytes UndoHistory::packed() const {
    ImageBytes bytes{};
    image_.codec().pack(image_, bytes);
    return bytes;
}

void UndoHistory::reset() {
    steps_.clear();
    done_ = 0;
    current_ = packed();
    changed();
}

void UndoHistory::changed() const {
    if (listener_)
        listener_();
}

void UndoHistory::rebase() {
    current_ = packed();
}

bool UndoHistory::pending() const {
    return packed() != current_;
}

bool UndoHistory::record(const std::string& name) {
    ImageBytes now = packed();
    // With nothing changed, no step is added and the listener is not told.
    if (now == current_)
        return false;
    // Drops the undone steps: with 5 steps and done_ at 3, steps 4 and 5 go, and the new step
    // becomes the 4th.
    steps_.resize(done_);
    steps_.push_back({name, current_, now});
    done_ = steps_.size();
    current_ = now;
    changed();
    return true;
}

std::string UndoHistory::undoName() const {
    return canUndo() ? steps_[done_ - 1].name : std::string();
}

std::string UndoHistory::redoName() const {
    return canRedo() ? steps_[done_].name : std::string();
}

const UndoStep* UndoHistory::undo() {
    if (!canUndo())
        return nullptr;
    const UndoStep& step = steps_[--done_];
    restore(step.before);
    return &step;
}

const UndoStep* UndoHistory::redo() {
    if (!canRedo())
        return nullptr;
    const UndoStep& step = steps_[done_++];
    restore(step.after);
    return &step;
}

void UndoHistory::restore(const ImageBytes& bytes) {
    image_.image() = bytes;
    image_.unpack();
    // current_ is packed again rather than set to bytes, so later comparisons use what packed()
    // gives after the unpack.
    current_ = packed();
    changed();
}

}  // namespace mq
