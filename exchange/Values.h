#pragma once
// Every value of a codeplug that an editor shows or keeps, by key path, as the editors show
// it, and how a text is stored into it by the editors' rules. The JSON form, get/set, the
// comparison of two codeplugs and the CSV channel lists all work on this one description.
//
// A key path names a record and a field: "channels.3.rxFrequency" (list records by their
// 1-based number), "keys.topKeyShort" (sections). The record kinds, in dump order:
//   identity (read-only), radioInformation, channels, personalities, scanLists, dtmf,
//   emergency, keys, vox, volume, microphone, miscellaneous, modes (sections and lists),
//   testChannels, alignmentPoints (fixed counts).
// List records carry a read-only "number"; channels a read-only "inUse".
//
//   for (auto& record : exchange::describe(image))
//       for (auto& v : record.values) std::cout << record.path(v) << " = " << v.get() << "\n";
//   auto r = exchange::set(image, "channels.3.rxFrequency", "401.0");  // r.status, r.message
//
// The closures refer to the image's records: describe again after a list changed size.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class RadioImage;
}

namespace mq::exchange {

// What storing a text did.
struct SetResult {
    enum class Status {
        Stored,    // taken as given (or unchanged)
        Adjusted,  // taken after the rules changed it (a clamped or rounded frequency)
        Refused,   // not taken: nothing was stored
    };
    Status status = Status::Stored;
    std::string message;  // why it was refused or how it was adjusted

    bool ok() const { return status != Status::Refused; }
    static SetResult stored() { return {}; }
    static SetResult adjusted(std::string why) { return {Status::Adjusted, std::move(why)}; }
    static SetResult refused(std::string why) { return {Status::Refused, std::move(why)}; }
};

struct Value {
    std::string key;
    std::function<std::string()> get;
    std::function<SetResult(const std::string&)> set;  // empty: read-only
};

struct RecordValues {
    std::string kind;  // "channels", "keys", ...
    int number = 0;    // 1-based number of a list record; 0 for a section
    std::vector<Value> values;

    // "channels.3" or "keys".
    std::string path() const;
    std::string path(const Value& v) const { return path() + "." + v.key; }
    const Value* find(std::string_view key) const;
};

// The record kinds, in dump order.
const std::vector<std::string>& kindsInDumpOrder();
// The record kinds that are lists (their JSON form is an array).
bool isListKind(std::string_view kind);
// The largest number of records a list kind holds (0 for a section).
size_t maxCountOf(std::string_view kind);

// How many records a list kind holds now (1 for a section).
size_t countOf(RadioImage& image, std::string_view kind);
// Makes a list hold `count` records, as the editors add and delete them: new records at the
// end hold the defaults of their position; records go from the end (references to them stay
// broken, so that validation reports them). Refused above the list's maximum, below one
// record, and for the fixed-count kinds (any count but their own).
SetResult resizeList(RadioImage& image, std::string_view kind, size_t count);

// Every record of the image with its values, in dump order.
std::vector<RecordValues> describe(RadioImage& image);
// The records of one kind (a list's records in order; a section's one record).
std::vector<RecordValues> describeKind(RadioImage& image, std::string_view kind);

// The value at a key path; nullopt (with why in `error`) for a path that names no value.
std::optional<std::string> get(RadioImage& image, std::string_view path,
                               std::string* error = nullptr);
// Stores a text at a key path by the editors' rules; refused for an unknown path, a
// read-only value or a text the rules do not take.
SetResult set(RadioImage& image, std::string_view path, const std::string& text);

}  // namespace mq::exchange
