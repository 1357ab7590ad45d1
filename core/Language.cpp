/*
 * Parses a language file's list texts into choices and value ranges, maps codes to labels and
 * back, and expands ranges into drop-down items. It also answers Language's look-ups through the
 * IniIndex rebuilt on each load. Keys are "S", a two-digit prefix and a five-digit number. Parsing
 * is redone on every call, so a list text's first matching item wins.
 */
#include "core/Language.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/Log.h"

namespace mq {

namespace {

constexpr long long kMaxRangeValues = kMaxListValues;  // a typo must not hang us

// Unlike parseLeadingInt, trailing text is refused: "12x" fails here, while parseLeadingInt gives
// 12. The result must also fit in 32 bits.
std::optional<long long> parseWholeInt(std::string_view s) {
    s = trim(s);
    if (s.empty())
        return std::nullopt;
    auto v = parseLeadingInt(s);
    if (!v)
        return std::nullopt;
    // The whole field must be the number (sign and digits only).
    size_t digits = (s.front() == '-' || s.front() == '+') ? 1 : 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9')
        ++digits;
    if (digits != s.size())
        return std::nullopt;
    if (*v > INT32_MAX || *v < INT32_MIN)
        return std::nullopt;
    return v;
}

std::optional<ListTextItem> parseItem(std::string_view raw) {
    auto item = trim(raw);
    if (item.empty())
        return std::nullopt;
    auto fields = split(item, ':');
    // Exactly seven ':'-separated whole numbers make a range. Anything else must be "code.label"
    // split at the first dot, so "2.5 W" is code 2 with label "5 W".
    if (fields.size() == 7) {
        long long v[7];
        for (int i = 0; i < 7; ++i) {
            auto n = parseWholeInt(fields[i]);
            if (!n)
                return std::nullopt;
            v[i] = *n;
        }
        ListTextItem r;
        r.kind = ListTextItem::Kind::Range;
        r.min = v[0], r.step = v[1], r.max = v[2], r.div = v[3], r.base = v[4], r.inc = v[5],
        r.dec = v[6];
        // These rejections keep every later division by step, div or inc defined and the printf
        // precision within 0..9.
        if (r.step <= 0 || r.div == 0 || r.inc == 0 || r.dec < 0 || r.dec > 9)
            return std::nullopt;
        return r;
    }
    auto dot = item.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    auto code = parseWholeInt(item.substr(0, dot));
    if (!code)
        return std::nullopt;
    ListTextItem r;
    r.code = static_cast<int>(*code);
    r.label = std::string(item.substr(dot + 1));
    return r;
}

// Counts min, min+step, ... up to max. For example min 0, step 5, max 12 gives 12/5+1 = 3 values
// (0, 5, 10).
long long rangeCount(const ListTextItem& r) {
    if (r.max < r.min)
        return 0;
    long long n = (r.max - r.min) / r.step + 1;
    return n > kMaxRangeValues ? kMaxRangeValues : n;
}

// For example value 125, div 10, dec 1 gives "12.5".
std::string formatScaled(long long value, long long div, long long dec) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(dec),
                  static_cast<double>(value) / static_cast<double>(div));
    return buf;
}

int clampToInt(long long v) {
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(v);
}

}  // namespace

std::vector<ListTextItem> parseListText(std::string_view text) {
    std::vector<ListTextItem> out;
    for (const auto& raw : split(text, ';'))
        if (auto item = parseItem(raw))
            out.push_back(std::move(*item));
    return out;
}

std::string listTextLabel(std::string_view text, int code) {
    for (const auto& it : parseListText(text)) {
        if (it.kind == ListTextItem::Kind::Choice) {
            if (it.code == code)
                return it.label;
            continue;
        }
        // Codes run from base by inc over the range's count. Because inc may be negative, lo and
        // hi order the two ends.
        long long last = it.base + it.inc * (rangeCount(it) - 1);
        long long lo = std::min(it.base, last), hi = std::max(it.base, last);
        if (rangeCount(it) == 0 || code < lo || code > hi)
            continue;
        // Worked example with min 0, step 5, max 20, base 100, inc 1: codes 100..104, and code 102
        // gives 0+5*2/1 = 10.
        long long value = it.min + it.step * (code - it.base) / it.inc;
        if (it.dec == 0)
            return std::to_string(value);
        return formatScaled(value, it.div, it.dec);
    }
    return {};
}

// Choice labels must match exactly, untrimmed. A range returns as soon as its label parses,
// whether or not the value lies within min..max. Returns -1 when no item answers.
int listTextCode(std::string_view text, std::string_view label) {
    for (const auto& it : parseListText(text)) {
        if (it.kind == ListTextItem::Kind::Choice) {
            if (it.label == label)
                return it.code;
            continue;
        }
        long long value = 0;
        auto l = trim(label);
        if (it.dec != 0) {
            float f = 0;
            auto res = std::from_chars(l.data(), l.data() + l.size(), f);
            if (res.ec != std::errc())
                continue;
            // The 0.001 absorbs float error before truncation: "12.5" with div 10 gives 125.001,
            // then 125.
            double scaled = static_cast<double>(f) * static_cast<double>(it.div) + 0.001;
            if (!(scaled > -1e15 && scaled < 1e15))
                continue;
            value = static_cast<long long>(scaled);
        } else {
            auto v = parseLeadingInt(l);
            if (!v)
                continue;
            value = *v;
            // These bounds keep the products in the code formula within long long before
            // clampToInt.
            if (value > 1000000000000LL || value < -1000000000000LL)
                continue;
        }
        // Worked example with min 0, step 5, base 100, inc 1: label "10" gives 10*1/5+100 = 102.
        return clampToInt((value - it.min) * it.inc / it.step + it.base);
    }
    return -1;
}

std::vector<ListItem> listTextItems(std::string_view text, bool* capped) {
    std::vector<ListItem> out;
    // Checked before each item, so an item arriving after the cap still reports capped.
    const auto full = [&] { return static_cast<long long>(out.size()) >= kMaxListValues; };
    if (capped)
        *capped = false;
    for (const auto& it : parseListText(text)) {
        if (full()) {
            if (capped)
                *capped = true;
            break;
        }
        if (it.kind == ListTextItem::Kind::Choice) {
            out.push_back({it.code, it.label});
            continue;
        }
        long long n = rangeCount(it);
        const long long room = kMaxListValues - static_cast<long long>(out.size());
        if (n > room && capped)
            *capped = true;
        n = std::min(n, room);
        for (long long i = 0; i < n; ++i) {
            long long value = it.min + i * it.step;
            std::string label =
                it.dec == 0 ? std::to_string(value / it.div) : formatScaled(value, it.div, it.dec);
            out.push_back({clampToInt(it.base + i * it.inc), std::move(label)});
        }
    }
    return out;
}

// Takes each non-empty item up to its first comma, or whole when it has none. "Low,1;High,2" gives
// "Low" and "High".
std::vector<std::string> listTextNames(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& raw : split(text, ';')) {
        auto item = trim(raw);
        if (item.empty())
            continue;
        out.emplace_back(item.substr(0, item.find(',')));
    }
    return out;
}

// For example languageKey(1, 42) gives "S0100042".
std::string languageKey(int prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "S%02d%05d", prefix, n);
    return buf;
}

bool Language::load(const std::filesystem::path& path) {
    path_ = path;
    IniDocument doc;
    const bool loaded = doc.load(path);
    // The index is replaced whether or not the load succeeded.
    index_ = IniIndex(doc);
    return loaded;
}

std::string Language::lookUp(std::string_view section, std::string_view key,
                             std::string_view def) const {
    const std::string* value = index_.find(section, key);
    return value ? *value : std::string(def);
}

std::string Language::message(int n) const {
    std::string m = lookUp("Setting", languageKey(1, n));
    // The search starts at 1, so only the first "\n" after the first character becomes a newline.
    auto pos = m.find("\\n", 1);
    // Built anew rather than with replace(), which GCC 12's -O2 flags with a false
    // overlap warning.
    if (pos != std::string::npos)
        m = m.substr(0, pos) + '\n' + m.substr(pos + 2);
    return m;
}

std::vector<ListItem> Language::listItems(int n) const {
    bool capped = false;
    auto items = listTextItems(text(n), &capped);
    // insert(...).second is true only the first time, so each list is reported once per Language
    // object.
    if (capped && cutLists_.insert(n).second)
        logNote("list " + std::to_string(n) + " of " + path_.string() + " has more than " +
                std::to_string(kMaxListValues) + " values; only the first are used");
    return items;
}

std::string Language::text(int n) const {
    return lookUp("Setting", languageKey(2, n));
}

// Unlike text(), this tells an absent key apart from an empty value.
std::optional<std::string> Language::textIfPresent(bool fromMessages, int n) const {
    const std::string* value = index_.find("Setting", languageKey(fromMessages ? 1 : 2, n));
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::string Language::modelText(int n) const {
    return lookUp("Setting", languageKey(3, n));
}

int Language::number(int n) const {
    const auto& type = radioType();
    if (type.empty())
        return 0;
    const std::string* value = index_.find(type, languageKey(0, n));
    // Gives 0 for no radio type, an absent key, or a non-numeric value. Large values saturate to
    // the int range.
    return value ? parseLeadingInt32(*value).value_or(0) : 0;
}

std::string Language::languageName() const {
    return lookUp("Setting", "Language", "English");
}

std::string Language::languageList() const {
    return lookUp("Setting", "LanguageList");
}

std::optional<std::string> Language::helpFile() const {
    const std::string* value = index_.find("Setting", "HelpFile");
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

}  // namespace mq
