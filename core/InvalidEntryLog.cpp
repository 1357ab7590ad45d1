/*
 * Keeps one process-wide log of invalid entries with at most one entry per key. An entry passes
 * the suppression callback or, when none is set, the language file's per-radio-type number. Each
 * add, each remove that removes something, and each clear tells the listener.
 */
#include "core/InvalidEntryLog.h"

#include <algorithm>

#include "core/Settings.h"

namespace mq {

InvalidEntryLog& InvalidEntryLog::instance() {
    static InvalidEntryLog log;
    return log;
}

bool InvalidEntryLog::add(const InvalidEntry& entry) {
    if (contains(entry.key))
        return false;
    // With no radio type set, number() returns 0, so nothing is suppressed by default.
    bool off = suppressed_ ? suppressed_(entry.messageId) : language().number(entry.messageId) != 0;
    if (off)
        return false;
    entries_.push_back(entry);
    changed();
    return true;
}

void InvalidEntryLog::remove(int64_t key) {
    auto n = std::erase_if(entries_, [key](const InvalidEntry& e) { return e.key == key; });
    if (n)
        changed();
}

void InvalidEntryLog::clear() {
    // The listener is told even when the log was already empty.
    entries_.clear();
    changed();
}

bool InvalidEntryLog::contains(int64_t key) const {
    return find(key) != nullptr;
}

const InvalidEntry* InvalidEntryLog::find(int64_t key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [key](const InvalidEntry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace mq
