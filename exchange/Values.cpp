/*
 * Describes every record kind of the image as RecordValues, lists of keyed Values whose get and
 * set act on the image's records, in the dump order of kKinds. describe and describeKind build a
 * new description on each call. get and set parse a "kind.key" or "kind.N.key" path and look it up
 * in a description built for that call. resizeList grows or shrinks the four lists whose length
 * changes, and refuses other kinds and counts outside a list's limits.
 */
#include "exchange/Values.h"

#include <algorithm>
#include <cstdlib>

#include "exchange/ValueBuilders.h"
#include "image/RadioImage.h"

namespace mq::exchange {

namespace {

// Dump order. describe follows it and lookUp checks kinds against it, and kindsInDumpOrder exposes
// it.
constexpr const char* kKinds[] = {
    "identity",   "radioInformation", "channels", "personalities", "scanLists",
    "dtmf",       "emergency",        "keys",     "vox",           "volume",
    "microphone", "miscellaneous",    "modes",    "testChannels",  "alignmentPoints"};

RecordValues section(const char* kind, std::vector<Value> values) {
    return RecordValues{kind, 0, std::move(values)};
}

template <class List, class Make>
void addList(std::vector<RecordValues>& out, const char* kind, List& list, Make make) {
    // Record numbers are the 1-based list positions, and the same number goes to make.
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(RecordValues{kind, static_cast<int>(i + 1), make(list[i], int(i + 1))});
}

std::vector<Value> controls(std::span<uint8_t> record, std::span<const ControlField> table) {
    std::vector<Value> v;
    addControlValues(v, record, table);
    return v;
}

// A kind not named here adds nothing. Test channels and alignment points get one record per fixed
// slot.
void describeInto(std::vector<RecordValues>& out, RadioImage& img, std::string_view kind) {
    auto& book = img.book();
    if (kind == "identity")
        out.push_back(section("identity", identityValues()));
    else if (kind == "radioInformation")
        out.push_back(section("radioInformation",
                              controls(img.radioInfo().bytes(), RadioInfoData::kControls)));
    else if (kind == "channels")
        addList(out, "channels", img.channels(),
                [&book](Channel& c, int) { return channelValues(c, book); });
    else if (kind == "personalities")
        addList(out, "personalities", img.personalities(),
                [](Personality& p, int) { return personalityValues(p); });
    else if (kind == "scanLists")
        addList(out, "scanLists", img.scanLists(),
                [&book](ScanList& s, int) { return scanListValues(s, book); });
    else if (kind == "dtmf")
        addList(out, "dtmf", img.dtmfSystems(),
                [](DTMFSystemData& d, int n) { return dtmfValues(d, n); });
    else if (kind == "emergency")
        out.push_back(section("emergency", emergencyValues(img.emergency())));
    else if (kind == "keys")
        out.push_back(
            section("keys", controls(img.buttonKeys().bytes(), ButtonKeyData::kControls)));
    else if (kind == "vox")
        out.push_back(section("vox", controls(img.vox().bytes(), VoxData::kControls)));
    else if (kind == "volume")
        out.push_back(section("volume", controls(img.volume().bytes(), VolumeData::kControls)));
    else if (kind == "microphone")
        out.push_back(
            section("microphone", controls(img.microphone().bytes(), MicrophoneData::kControls)));
    else if (kind == "miscellaneous")
        out.push_back(section("miscellaneous", controls(img.misc().bytes(), MiscData::kControls)));
    else if (kind == "modes")
        out.push_back(section("modes", controls(img.modes().bytes(), ModeData::kControls)));
    else if (kind == "testChannels")
        for (size_t k = 0; k < TestFreqData::kChannelCount; ++k)
            out.push_back(RecordValues{"testChannels", int(k + 1),
                                       testFrequencyValues(img, TestFreqData::kChannelRxText,
                                                           TestFreqData::kChannelTxText, k)});
    else if (kind == "alignmentPoints")
        for (size_t k = 0; k < TestFreqData::kPointCount; ++k)
            out.push_back(RecordValues{"alignmentPoints", int(k + 1),
                                       testFrequencyValues(img, TestFreqData::kPointRxText,
                                                           TestFreqData::kPointTxText, k)});
}

struct Path {
    std::string kind;
    int number = 0;
    std::string key;
};

// "kind.key" or "kind.N.key"; nullopt when the text has neither form.
std::optional<Path> splitPath(std::string_view text) {
    auto dot = text.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    Path p{std::string(text.substr(0, dot)), 0, std::string(text.substr(dot + 1))};
    if (isListKind(p.kind)) {
        auto dot2 = p.key.find('.');
        auto n = p.key.substr(0, dot2);
        if (dot2 == std::string::npos || n.empty() ||
            n.find_first_not_of("0123456789") != std::string::npos || n.size() > 3)
            return std::nullopt;
        p.number = std::atoi(n.c_str());
        p.key = p.key.substr(dot2 + 1);
    }
    return p;
}

// The value a path names, with why not in `error`.
const Value* lookUp(const std::vector<RecordValues>& records, std::string_view text,
                    std::string& error) {
    auto p = splitPath(text);
    if (!p) {
        error = "not a key path (kind.key or kind.N.key)";
        return nullptr;
    }
    if (std::find(std::begin(kKinds), std::end(kKinds), p->kind) == std::end(kKinds)) {
        error = "no record kind " + p->kind;
        return nullptr;
    }
    // The first record with the same kind and number decides. A missing key there is reported with
    // that record's path.
    for (const auto& r : records) {
        if (r.kind != p->kind || r.number != p->number)
            continue;
        if (auto* v = r.find(p->key))
            return v;
        error = "no key " + p->key + " in " + r.path();
        return nullptr;
    }
    error = "no record " + p->kind + "." + std::to_string(p->number);
    return nullptr;
}

}  // namespace

std::string RecordValues::path() const {
    return number ? kind + "." + std::to_string(number) : kind;
}

const Value* RecordValues::find(std::string_view key) const {
    for (const auto& v : values)
        if (v.key == key)
            return &v;
    return nullptr;
}

const std::vector<std::string>& kindsInDumpOrder() {
    static const std::vector<std::string> kinds(std::begin(kKinds), std::end(kKinds));
    return kinds;
}

bool isListKind(std::string_view kind) {
    // Any kind with a maximum count is a list, including the fixed-size test channels and
    // alignment points.
    return maxCountOf(kind) != 0;
}

size_t maxCountOf(std::string_view kind) {
    if (kind == "channels")
        return Channel::kMaxCount;
    if (kind == "personalities")
        return Personality::kMaxCount;
    if (kind == "scanLists")
        return ScanList::kMaxCount;
    if (kind == "dtmf")
        return DTMFSystemData::kMaxCount;
    if (kind == "testChannels")
        return TestFreqData::kChannelCount;
    if (kind == "alignmentPoints")
        return TestFreqData::kPointCount;
    return 0;
}

size_t countOf(RadioImage& image, std::string_view kind) {
    if (kind == "channels")
        return image.channels().size();
    if (kind == "personalities")
        return image.personalities().size();
    if (kind == "scanLists")
        return image.scanLists().size();
    if (kind == "dtmf")
        return image.dtmfSystems().size();
    // Fixed lists report their fixed size; sections and unknown kinds report 1.
    return isListKind(kind) ? maxCountOf(kind) : 1;
}

namespace {

template <class List, class Add, class Remove>
SetResult resize(List& list, size_t count, Add add, Remove remove) {
    // Records are added at the end and removed from the end. A refused removal stops there,
    // leaving the list partly shrunk.
    while (list.size() < count)
        add();
    while (list.size() > count)
        if (!remove(list.size() - 1))
            return SetResult::refused("a list keeps at least one record");
    return SetResult::stored();
}

}  // namespace

SetResult resizeList(RadioImage& image, std::string_view kind, size_t count) {
    const std::string what = std::string(kind);
    if (!isListKind(kind))
        return SetResult::refused(what + " is not a list");
    if (count > maxCountOf(kind))
        return SetResult::refused(what + " holds at most " + std::to_string(maxCountOf(kind)));
    // An unchanged count succeeds before any other check, for every list kind.
    if (count == countOf(image, kind))
        return SetResult::stored();
    if (count == 0)
        return SetResult::refused(what + " keeps at least one record");
    auto& book = image.book();
    if (kind == "channels")
        return resize(
            book.channels(), count, [&] { book.channels().create().afterLoad(); },
            [&](size_t at) { return book.removeChannel(at); });
    if (kind == "personalities")
        return resize(
            book.personalities(), count, [&] { book.personalities().create(); },
            [&](size_t at) { return book.removePersonality(at); });
    if (kind == "scanLists")
        return resize(
            book.scanLists(), count, [&] { book.scanLists().create(); },
            [&](size_t at) {
                // The scan list is withdrawn before it is removed from the list.
                book.scanLists()[at].withdraw();
                book.scanLists().remove(at);
                return true;
            });
    if (kind == "dtmf")
        return resize(
            image.dtmfSystems(), count, [&] { image.dtmfSystems().create(); },
            [&](size_t at) {
                image.dtmfSystems().remove(at);
                return true;
            });
    // Only the fixed-size test channels and alignment points get here, since their counts cannot
    // change.
    return SetResult::refused(what + " always holds " + std::to_string(maxCountOf(kind)));
}

std::vector<RecordValues> describe(RadioImage& image) {
    std::vector<RecordValues> out;
    for (const char* kind : kKinds)
        describeInto(out, image, kind);
    return out;
}

std::vector<RecordValues> describeKind(RadioImage& image, std::string_view kind) {
    std::vector<RecordValues> out;
    describeInto(out, image, kind);
    return out;
}

std::optional<std::string> get(RadioImage& image, std::string_view path, std::string* error) {
    std::string why;
    // The whole image is described for each lookup.
    auto records = describe(image);
    if (const Value* v = lookUp(records, path, why))
        return v->get();
    if (error)
        *error = why;
    return std::nullopt;
}

SetResult set(RadioImage& image, std::string_view path, const std::string& text) {
    std::string why;
    auto records = describe(image);
    const Value* v = lookUp(records, path, why);
    if (!v)
        return SetResult::refused(why);
    // A read-only value accepts only its current text, which counts as stored.
    if (!v->set)
        return text == v->get() ? SetResult::stored() : SetResult::refused("read-only");
    return v->set(text);
}

}  // namespace mq::exchange
