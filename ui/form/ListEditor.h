#pragma once
// The part every numbered-list editor shares (channels, personalities, the channel grid, and
// next the scan lists and DTMF systems): which element is current, the seven navigation
// commands with the list's maximum and its own rules for adding and removing, and what the
// rest of the program is told after a move.
//
// A page owns one ListEditor and hands it four hooks:
//
//     ListEditor<Personality> list_{*this, book.personalities(), Personality::kMaxCount, {
//         .add = [&]() -> Personality& { return book.personalities().create(); },
//         .remove = [&](size_t at) { return book.removePersonality(at); },
//         .commit = [this] { sheet_.commit(); },
//         .show = [this](Personality& p) { sheet_.show(p.id()); },
//     }};
//
// and forwards the frame's requests: initialUpdate() -> open(), position(n) -> position(n),
// navigate(command, n) -> navigate(command, n). The element is kept by id, so a page that
// outlives its element (the image replaced) finds none and writes nowhere.

#include <algorithm>
#include <cstddef>
#include <functional>

#include "core/ImageChange.h"
#include "core/Record.h"
#include "ui/form/FormPage.h"

namespace mq::ui {

template <class T>
class ListEditor {
public:
    struct Hooks {
        // Appends a new element with its defaults and links it (the list's own rule).
        std::function<T&()> add;
        // Removes the element at a position; false when the list refuses (its last element).
        std::function<bool(size_t at)> remove;
        // Before a move: what the controls hold goes into the current element (optional).
        std::function<void()> commit;
        // After a move: the controls show the element that became current.
        std::function<void(T&)> show;
    };

    ListEditor(FormPage& page, RecordList<T>& list, size_t maximum, Hooks hooks)
        : page_(page), list_(list), maximum_(maximum), hooks_(std::move(hooks)) {}

    RecordList<T>& list() const { return list_; }
    size_t maximum() const { return maximum_; }
    // The current element (null: none).
    T* current() const { return currentId_ ? list_.findById(currentId_) : nullptr; }
    // Its 1-based number in the list, 0 without one.
    int number() const {
        T* e = current();
        return e ? list_.indexOf(e) + 1 : 0;
    }

    // Opening the editor: a list without elements gets one (announced as added); then the
    // element with `id` is shown, or the first when the list holds no such element.
    void open(int id = 0) {
        if (list_.empty()) {
            hooks_.add();
            ImageChangeHub::instance().announce(change(ChangeKind::Added, 0));
        }
        T* e = id ? list_.findById(id) : nullptr;
        show(e ? e : &list_[0]);
    }

    // Makes an element current and shows it without telling anyone (the frame's position
    // request, a selection made in another view); null leaves none current.
    void show(T* element) {
        currentId_ = element ? element->id() : 0;
        if (element && hooks_.show)
            hooks_.show(*element);
    }

    // Makes an element current without showing it (null: none).
    void setCurrent(T* element) { currentId_ = element ? element->id() : 0; }

    // The frame's position request after opening: commit, then show element `number`.
    void position(int number) {
        commit();
        if (number >= 1 && number <= static_cast<int>(list_.size()))
            show(&list_[static_cast<size_t>(number - 1)]);
    }

    // Moves without committing, showing or telling: first and last; previous and next stop
    // at the ends (next from an element no longer in the list finds none); add appends while
    // the list is below its maximum and stays otherwise; delete removes the current element
    // unless the list refuses and makes current the one that took its place, or the new
    // last; go to takes element `number` (1-based) and keeps the current one outside the list.
    void move(NavCommand command, int number) {
        const int count = static_cast<int>(list_.size());
        T* cur = current();
        const int at = cur ? list_.indexOf(cur) : -1;
        auto element = [&](int i) { return &list_[static_cast<size_t>(i)]; };
        T* next = cur;
        switch (command) {
            case NavCommand::First:
                next = count ? element(0) : nullptr;
                break;
            case NavCommand::Last:
                next = count ? element(count - 1) : nullptr;
                break;
            case NavCommand::Previous:
                next = at > 0 ? element(at - 1) : cur;
                break;
            case NavCommand::Next:
                next = at < 0 ? nullptr : at + 1 < count ? element(at + 1) : cur;
                break;
            case NavCommand::Add:
                if (list_.size() < maximum_)
                    next = &hooks_.add();
                break;
            case NavCommand::Delete:
                if (at >= 0 && hooks_.remove(static_cast<size_t>(at)))
                    next = list_.empty()
                               ? nullptr
                               : element(std::min(at, static_cast<int>(list_.size()) - 1));
                break;
            case NavCommand::GoTo:
                // A number without an element keeps the element shown: the editor never
                // shows one element while its edits would go to none.
                next = number >= 1 && number <= count ? element(number - 1) : cur;
                break;
        }
        currentId_ = next ? next->id() : 0;
    }

    // A command of the navigation bar, the whole of it: commit; move; then, when an element
    // is current, show it, announce the move (the command's code as the kind, the element's
    // log key) and tell the frame the element's number.
    void navigate(NavCommand command, int number) {
        commit();
        move(command, number);
        T* e = current();
        if (!e)
            return;
        show(e);
        ImageChangeHub::instance().announce(change(kindOf(command), logKeyOf(*e)));
        if (page_.host())
            page_.host()->pageMoved(page_, command, this->number());
    }

    // The notification of a change the editor made, sent by its page.
    ImageChange change(ChangeKind kind, int64_t key) const {
        ImageChange c = ImageChange::ofKind(kind, key);
        c.sender = &page_;
        return c;
    }
    static int64_t logKeyOf(const T& element) {
        return static_cast<const CKNVViewProc&>(element).logKey();
    }

private:
    void commit() {
        if (hooks_.commit)
            hooks_.commit();
    }

    FormPage& page_;
    RecordList<T>& list_;
    size_t maximum_;
    Hooks hooks_;
    int currentId_ = 0;
};

}  // namespace mq::ui
