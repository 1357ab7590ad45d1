#pragma once
// The invalid-entry log: records that failed validation, shown by the main frame in a list
// with two text columns. Entries are keyed; an entry whose message number is switched off
// for the current radio type (a non-zero S00 number) never enters the log.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mq {

struct InvalidEntry {
    std::string column1;  // where: the area and the record
    std::string column2;  // what: the offending field
    int messageId = 0;
    int64_t key = 0;
    int controlId = 0;
    // Where the entry is mended: the command id of the editor that owns the record (0:
    // none) and the record's id when it is an element of a list (0: a section).
    int editorId = 0;
    int recordId = 0;
};

class InvalidEntryLog {
public:
    using Suppressed = std::function<bool(int messageId)>;
    using Listener = std::function<void()>;

    static InvalidEntryLog& instance();

    // Decides which message numbers are switched off; by default the current language
    // file's number for the current radio type.
    void setSuppression(Suppressed suppressed) { suppressed_ = std::move(suppressed); }
    // Told after every change, so a view of the log can redraw.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Adds an entry unless one with the same key exists or its message is suppressed.
    bool add(const InvalidEntry& entry);
    void remove(int64_t key);
    void clear();
    bool isEmpty() const { return entries_.empty(); }
    bool contains(int64_t key) const;
    // The entry with a key, or null.
    const InvalidEntry* find(int64_t key) const;
    const std::vector<InvalidEntry>& entries() const { return entries_; }

private:
    void changed() const {
        if (listener_)
            listener_();
    }
    std::vector<InvalidEntry> entries_;
    Suppressed suppressed_;
    Listener listener_;
};

}  // namespace mq
