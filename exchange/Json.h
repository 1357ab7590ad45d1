#pragma once
// The codeplug as one JSON document and back. The document has a member per record kind
// (see Values.h) in dump order: sections are objects of key -> text, lists are arrays of such
// objects. Every value is a string as the editors show it.
//
//   nlohmann::ordered_json doc = exchange::toJson(image);
//   auto report = exchange::applyJson(image, doc);   // report.errors: {path, message}
//
// applyJson takes any subset of the document, through the same rules as the editors
// (Values.h): kinds in dump order, keys in their record's order, so that channels exist before
// the scan lists and emergency settings that refer to them. A list given as an array is the
// whole list: it is made that long (records added with their defaults, or deleted from the
// end) and its elements are applied in order. A list given as an object keyed by record
// number ({"channels": {"3": {"rxFrequency": "401.0"}}}) changes only those records. Read-only
// values (number, inUse, shown texts such as the programming date) are skipped, except the
// identity's, which must equal this codeplug's; numbers and booleans are taken as their text. An
// unknown kind or key, a value of the wrong JSON type and a text the rules refuse are errors with
// the key's path; every other value is still applied, so callers that want all or nothing keep the
// image's bytes beforehand.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class RadioImage;
}

namespace mq::exchange {

struct PathMessage {
    std::string path;  // "channels.3.rxTone", or "channels" for the whole list
    std::string message;
    bool operator==(const PathMessage&) const = default;
};

struct ApplyReport {
    std::vector<PathMessage> errors;  // refused: nothing stored for these
    std::vector<PathMessage> notes;   // taken after the rules changed them (clamped, rounded)
    bool ok() const { return errors.empty(); }
};

nlohmann::ordered_json toJson(RadioImage& image);
ApplyReport applyJson(RadioImage& image, const nlohmann::ordered_json& document);

// A JSON text as a document; nullopt with the parser's message (line and column) in `error`.
// Texts that are not valid UTF-8 are refused.
std::optional<nlohmann::ordered_json> parseJson(std::string_view text, std::string* error);

}  // namespace mq::exchange
