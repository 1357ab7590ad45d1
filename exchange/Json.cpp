/*
 * Converts between the image and an ordered JSON document through the value description of
 * Values.h. toJson writes each section as an object and each list kind as an array of record
 * objects. applyJson walks the kinds in a fixed order and hands each member to applyRecord,
 * applyArray or applyNumbered. These go on past a bad value and collect errors and notes in one
 * ApplyReport. parseJson turns text into a document and returns the parser's exception message
 * instead of throwing.
 */
#include "exchange/Json.h"

#include <algorithm>

#include "exchange/Values.h"
#include "image/RadioImage.h"

namespace mq::exchange {

using Json = nlohmann::ordered_json;

namespace {

Json recordObject(const RecordValues& r) {
    Json o = Json::object();
    // Read-only values such as "number" are written too, and ordered_json keeps the record's key
    // order.
    for (const auto& v : r.values)
        o[v.key] = v.get();
    return o;
}

// A JSON value as the text a value takes; nullopt for objects, arrays and null.
std::optional<std::string> textOf(const Json& j) {
    if (j.is_string())
        return j.get<std::string>();
    // Numbers and booleans become their JSON text, e.g. 5 gives "5" and true gives "true".
    if (j.is_number() || j.is_boolean())
        return j.dump();
    return std::nullopt;
}

void applyRecord(const RecordValues& r, const Json& object, ApplyReport& report) {
    if (!object.is_object()) {
        report.errors.push_back({r.path(), "not an object"});
        return;
    }
    // The record's value order is walked, not the object's, so keys are applied in the record's
    // order whatever order the document uses.
    for (const auto& v : r.values) {
        auto it = object.find(v.key);
        if (it == object.end())
            continue;
        auto text = textOf(*it);
        if (!text) {
            report.errors.push_back({r.path(v), "not a text"});
            continue;
        }
        // Read-only values are what the codeplug shows of itself (numbers, the programming
        // date): skipped, except the identity, which must be this radio's.
        SetResult result = v.set              ? v.set(*text)
                           : *text == v.get() ? SetResult::stored()
                           : r.kind == "identity"
                               ? SetResult::refused("this codeplug's is " + v.get())
                               : SetResult::stored();
        // Adjusted results are stored and listed as notes with the rule's message, while refused
        // ones go to errors.
        if (!result.ok())
            report.errors.push_back({r.path(v), result.message});
        else if (result.status == SetResult::Status::Adjusted)
            report.notes.push_back({r.path(v), result.message});
    }
    // Keys the record lacks are reported only after the known keys have been applied.
    for (const auto& [key, value] : object.items())
        if (!r.find(key))
            report.errors.push_back({r.path() + "." + key, "unknown key"});
}

void applyArray(RadioImage& image, const std::string& kind, const Json& array,
                ApplyReport& report) {
    // The list is first made as long as the array. If that is refused (too long, zero, or a
    // fixed-size kind of the wrong length), no element is applied.
    auto sized = resizeList(image, kind, array.size());
    if (!sized.ok()) {
        report.errors.push_back({kind, sized.message});
        return;
    }
    auto records = describeKind(image, kind);
    // The bound on records.size() keeps i inside the described records as well as the array.
    for (size_t i = 0; i < array.size() && i < records.size(); ++i)
        applyRecord(records[i], array[i], report);
}

void applyNumbered(RadioImage& image, const std::string& kind, const Json& object,
                   ApplyReport& report) {
    auto records = describeKind(image, kind);
    for (const auto& [key, value] : object.items()) {
        auto at = std::find_if(records.begin(), records.end(), [&](const RecordValues& r) {
            // The key must match to_string of the number exactly: "3" finds record 3, but "03" or
            // " 3" reports no such record.
            return std::to_string(r.number) == key;
        });
        if (at == records.end())
            report.errors.push_back({kind + "." + key, "no such record"});
        else
            applyRecord(*at, value, report);
    }
}

}  // namespace

Json toJson(RadioImage& image) {
    Json doc = Json::object();
    for (const auto& r : describe(image)) {
        // Number 0 marks a section, which becomes a single object rather than an array element.
        if (r.number == 0) {
            doc[r.kind] = recordObject(r);
            continue;
        }
        if (!doc.contains(r.kind))
            doc[r.kind] = Json::array();
        doc[r.kind].push_back(recordObject(r));
    }
    // A list kind with no records is still there, as an empty array.
    for (const auto* kind : {"channels", "personalities", "scanLists", "dtmf"})
        if (!doc.contains(kind))
            doc[kind] = Json::array();
    return doc;
}

ApplyReport applyJson(RadioImage& image, const Json& document) {
    ApplyReport report;
    if (!document.is_object()) {
        report.errors.push_back({"", "the document is not a JSON object"});
        return report;
    }
    // Dump order, but personalities before the channels that use them.
    static const std::vector<std::string> order = [] {
        // The three kinds are put first, and every other dump kind follows in dump order without
        // repeats.
        std::vector<std::string> kinds{"identity", "radioInformation", "personalities"};
        for (const auto& r : kindsInDumpOrder())
            if (std::find(kinds.begin(), kinds.end(), r) == kinds.end())
                kinds.push_back(r);
        return kinds;
    }();
    for (const auto& kind : order) {
        auto it = document.find(kind);
        if (it == document.end())
            continue;
        // A non-list kind describes as exactly one section record, hence front().
        if (!isListKind(kind))
            applyRecord(describeKind(image, kind).front(), *it, report);
        else if (it->is_array())
            applyArray(image, kind, *it, report);
        else if (it->is_object())
            applyNumbered(image, kind, *it, report);
        else
            report.errors.push_back({kind, "not an array or an object of numbered records"});
    }
    // Top-level keys outside the order are reported after everything else has been applied.
    for (const auto& [kind, value] : document.items())
        if (std::find(order.begin(), order.end(), kind) == order.end())
            report.errors.push_back({kind, "unknown key"});
    return report;
}

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // error is optional; on failure with a null pointer only nullopt is returned.
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

}  // namespace mq::exchange
