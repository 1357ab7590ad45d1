/*
 * Turns a codeplug into a flat snapshot of (kind, number, key, text) rows and compares two
 * snapshots record by record. The snapshot copies each value's text, so it stays comparable after
 * the image has been changed or another codeplug opened. diff groups each snapshot's rows by kind
 * and number into Records, merges the two record orders, and emits one Difference per changed
 * value or per record that only one side has. byteDifferences hands both images to a MemoryWatch
 * and returns its entry lines.
 */
#include "exchange/Diff.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/Format.h"
#include "exchange/Values.h"
#include "service/MemoryWatch.h"

namespace mq::exchange {

Snapshot snapshot(RadioImage& image) {
    Snapshot s;
    // Each row already carries its record's number, so the record's own "number" value is dropped.
    for (const auto& r : describe(image))
        for (const auto& v : r.values)
            if (v.key != "number")
                s.push_back({r.kind, r.number, v.key, v.get()});
    return s;
}

std::string Difference::path() const {
    std::string p = kind;
    // A section has number 0 and gets no number part. kind "channels", number 3 and key "rxTone"
    // give "channels.3.rxTone"; an empty key gives "channels.7" for a whole record.
    if (number)
        p += concat({".", std::to_string(number)});
    if (!key.empty())
        p += "." + key;
    return p;
}

std::string Difference::line() const {
    return path() + ": " + before + " -> " + after;
}

namespace {

using RecordKey = std::pair<std::string, int>;

// The values of each record, records in the order of their first value.
struct Records {
    std::vector<RecordKey> order;
    std::map<RecordKey, std::vector<const SnapshotValue*>> values;

    // Rows are pointers into s, so a Records must not outlive the snapshot it was built from.
    explicit Records(const Snapshot& s) {
        for (const auto& v : s) {
            RecordKey k{v.kind, v.number};
            // A record enters order only at its first row, so order follows the snapshot's record
            // order.
            if (!values.count(k))
                order.push_back(k);
            values[k].push_back(&v);
        }
    }
};

const SnapshotValue* findKey(const std::vector<const SnapshotValue*>& values,
                             const std::string& key) {
    // Linear search. It returns the first row with the key, or nullptr when that record has no
    // such key.
    for (const auto* v : values)
        if (v->key == key)
            return v;
    return nullptr;
}

}  // namespace

std::vector<Difference> diff(const Snapshot& a, const Snapshot& b) {
    Records ra(a), rb(b);
    // Both sides' records: a's order, with b's extra records after the last of their kind.
    std::vector<RecordKey> order = ra.order;
    for (const auto& k : rb.order) {
        if (ra.values.count(k))
            continue;
        // Take a's order channels.1, channels.2, scanLists.1, where b also has channels.3. The
        // reverse search finds channels.2, and its base() points just after it, so channels.3 goes
        // in before scanLists.1. A kind that a lacks altogether goes at the end.
        auto last = std::find_if(order.rbegin(), order.rend(),
                                 [&](const RecordKey& o) { return o.first == k.first; });
        order.insert(last == order.rend() ? order.end() : last.base(), k);
    }
    std::vector<Difference> out;
    for (const auto& k : order) {
        auto ia = ra.values.find(k), ib = rb.values.find(k);
        if (ia == ra.values.end() || ib == rb.values.end()) {
            bool added = ia == ra.values.end();
            // The side that lacks the record gets kNoRecord, and the other side gets "record N".
            out.push_back({k.first, k.second, "", added ? Difference::kNoRecord : "",
                           added ? "" : Difference::kNoRecord});
            auto& d = out.back();
            (added ? d.after : d.before) = "record " + std::to_string(k.second);
            continue;
        }
        // Only a's keys are walked, so a key that exactly one side has yields no difference.
        for (const auto* va : ia->second) {
            const auto* vb = findKey(ib->second, va->key);
            if (vb && vb->text != va->text)
                out.push_back({k.first, k.second, va->key, va->text, vb->text});
        }
    }
    return out;
}

std::vector<std::string> byteDifferences(std::span<const uint8_t, kImageSize> a,
                                         std::span<const uint8_t, kImageSize> b) {
    MemoryWatch watch;
    // a becomes the baseline, and compare logs each byte of b that differs from it.
    watch.reset(a);
    watch.compare(b);
    std::vector<std::string> lines;
    for (const auto& e : watch.entries())
        lines.push_back(e.line());
    return lines;
}

}  // namespace mq::exchange
