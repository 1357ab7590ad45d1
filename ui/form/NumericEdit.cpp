/*
 * Converts between a numeric edit's typed text, its clamped scaled value and its stored code,
 * using the seven parameters read from a single range item of a list text.
 */
#include "ui/form/NumericEdit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Language.h"

namespace mq::ui {

std::optional<NumericParams> parseNumericParams(std::string_view text) {
    // A numeric edit's text is exactly one value-range item of a list text.
    auto items = parseListText(text);
    if (items.size() != 1 || items[0].kind != ListTextItem::Kind::Range)
        return std::nullopt;
    const auto& r = items[0];
    NumericParams p{r.min, r.step, r.max, r.div, r.base, r.inc, r.dec};
    // A divisor of 0 or below is refused, since every shown value is the scaled one divided by it.
    if (p.div <= 0)
        return std::nullopt;
    return p;
}

namespace {

std::string formatValue(const NumericParams& p, long long scaled) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(p.dec),
                  static_cast<double>(scaled) / static_cast<double>(p.div));
    return buf;
}

}  // namespace

NumericValue applyNumericEdit(const NumericParams& p, std::string_view typed) {
    std::string s(typed);
    double v = std::strtod(s.c_str(), nullptr);
    // Bound the number before converting, so that a long row of digits cannot overflow.
    double limit = 1e15;
    if (v > limit)
        v = limit;
    if (v < -limit)
        v = -limit;
    // Example with min 0, step 5, max 100, div 10, base 0, inc 1, dec 1: typed "2.5" gives
    // 25.0005, truncated to scaled 25, shown "2.5", code 0 + 25 * 1 / 5 = 5.
    auto scaled = static_cast<long long>(static_cast<double>(p.div) * v + 0.0005);
    if (scaled < p.min)
        scaled = p.min;
    else if (scaled > p.max)
        scaled = p.max;
    NumericValue out;
    out.scaled = scaled;
    out.text = formatValue(p, scaled);
    // Integer division: a scaled value between two steps gets the code of the step below it.
    out.code = static_cast<int>(p.base + (scaled - p.min) * p.inc / p.step);
    return out;
}

std::string numericTextForCode(const NumericParams& p, int code) {
    // The inverse of the code step: code 5 with the example parameters gives 0 + 5 * 5 / 1 = 25,
    // shown "2.5"; a code outside the range is clamped to min..max.
    long long scaled = p.min + (code - p.base) * p.step / p.inc;
    if (scaled < p.min)
        scaled = p.min;
    if (scaled > p.max)
        scaled = p.max;
    return formatValue(p, scaled);
}

}  // namespace mq::ui
