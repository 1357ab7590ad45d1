#pragma once
// Undo and redo of edits: every step keeps the packed image before and after it, so taking
// a step back or forward puts back exactly the bytes it had (2048 bytes a side, so no step
// needs to know what it changed). Unlimited while the program runs; a new document starts
// an empty history.

#include <functional>
#include <string>
#include <vector>

#include "image/RadioImage.h"

namespace mq {

struct UndoStep {
    std::string name;  // "Channel 3 RX Frequency"
    ImageBytes before;
    ImageBytes after;
};

class UndoHistory {
public:
    explicit UndoHistory(RadioImage& image);

    // Forgets every step: the records as they are now are where the history starts (a new,
    // opened or read document).
    void reset();
    // Takes the records as they are now as the last step's result without a step of their
    // own (the programming date a write to the radio stamps).
    void rebase();

    // Whether the records differ from the end of the last step.
    bool pending() const;
    // Records what changed since the last step as one step; false when nothing changed.
    // A new step drops the steps that were undone.
    bool record(const std::string& name);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step Undo or Redo would take; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // Puts the records back as they were before the last step (after the step undone last):
    // the image is unpacked again, so every list element is new and editors that hold one
    // must be closed first. The step taken, or null when there is none. Changes not yet
    // recorded are lost: record them first.
    const UndoStep* undo();
    const UndoStep* redo();

    size_t size() const { return steps_.size(); }
    // Told after every change of the history (a step recorded, taken back or forth, reset).
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    ImageBytes packed() const;
    void restore(const ImageBytes& bytes);
    void changed() const;

    RadioImage& image_;
    std::vector<UndoStep> steps_;
    size_t done_ = 0;  // steps_[0, done_) are in effect
    ImageBytes current_{};
    std::function<void()> listener_;
};

}  // namespace mq
