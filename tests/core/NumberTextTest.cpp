// Numbers at the start of texts, and the two ways a MHz text becomes 10 Hz units: rounded
// (channel editors) and exact up to the fifth decimal (test frequencies), side by side.

#include <gtest/gtest.h>

#include "core/NumberText.h"

namespace mq {
namespace {

TEST(NumberText, MegahertzRoundedAndTruncatedFromOneTable) {
    constexpr auto none = std::nullopt;
    struct Case {
        const char* text;
        std::optional<uint32_t> rounded, truncated;
    } cases[] = {
        {"446.00625", 44600625, 44600625},
        {"446.007", 44600700, 44600700},
        {" 470.5", 47050000, 47050000},
        {"\t+430", 43000000, 43000000},
        {"446.000624", 44600062, 44600062},
        {"446.000626", 44600063, 44600062},  // the sixth decimal rounds or is dropped
        {"999.99999", 99999999, 99999999},
        {"999.999999", none, 99999999},  // rounds beyond eight digits
        {"12", 1200000, 1200000},
        {"446.1MHz", 44610000, 44610000},  // what follows the number is ignored
        {"136.125MHz", 13612500, 13612500},
        {"", none, none},
        {"abc", none, none},
        {".", none, none},
        {"-1", none, none},
        {"-5", none, none},
        {"1000", none, none},
        {"123456789", none, none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mhzToUnitsRounded(c.text), c.rounded) << c.text;
        EXPECT_EQ(mhzToUnitsTruncated(c.text), c.truncated) << c.text;
    }
}

TEST(NumberText, LeadingNumbersReadLikeACConversion) {
    struct Case {
        const char* text;
        long long integer;
        double number;
    } cases[] = {
        {"23", 23, 23.0}, {" +7x", 7, 7.0}, {"100.5", 100, 100.5},   {"-23", -23, -23.0},
        {"abc", 0, 0.0},  {"", 0, 0.0},     {"\t88.5 Hz", 88, 88.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingInteger(c.text), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number) << c.text;
    }
}

TEST(ParseLeadingInt, NeverOverflows) {
    EXPECT_EQ(parseLeadingInt("  -12x"), -12);
    EXPECT_EQ(parseLeadingInt("x"), std::nullopt);
    EXPECT_EQ(parseLeadingInt("-99999999999999999999999"), -9223372036854775807LL);
    EXPECT_EQ(parseLeadingInt32("-99999999999"), -2147483647 - 1);
}

}  // namespace
}  // namespace mq
