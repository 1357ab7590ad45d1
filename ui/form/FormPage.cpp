/*
 * Holds the one registry the frame looks editors up in, with the builders that fill its entries,
 * and the default way a page of one record shows an invalid-entry log entry.
 */
#include "ui/form/FormPage.h"

namespace mq::ui {

ViewRegistry& ViewRegistry::instance() {
    static ViewRegistry registry;
    return registry;
}

bool FormPage::showEntry(int recordId, int controlId) {
    form_.requestFocus(controlId);
    // The focus request is made either way, but only record 0 counts as held, so a list page gets
    // false unless it overrides this.
    return recordId == 0;
}

ViewRegistry::Entry ViewRegistry::Entry::view(int commandId, PageFactory factory) {
    Entry e;
    e.commandId = commandId;
    e.factory = std::move(factory);
    return e;
}

ViewRegistry::Entry ViewRegistry::Entry::numberedView(int commandId, PageFactory factory,
                                                      NumberedList list) {
    Entry e = view(commandId, std::move(factory));
    e.numbered = std::move(list);
    return e;
}

void ViewRegistry::add(Entry entry) {
    const int id = entry.commandId;
    // Keyed by command id: adding a second entry with the same id replaces the first.
    entries_[id] = std::move(entry);
}

void ViewRegistry::add(int commandId, PageFactory factory) {
    add(Entry::view(commandId, std::move(factory)));
}

const ViewRegistry::Entry* ViewRegistry::find(int commandId) const {
    auto it = entries_.find(commandId);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace mq::ui
