#include "calc/format_fixed.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

struct Case {
    long double value;
    int precision;
    int digits;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "FormatFixed(" << static_cast<double>(c.value) << ", " << c.precision << ", "
         << c.digits << ")";
}

class FormatFixedTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormatFixedTest, WritesTheRuleText) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, ","), c.expected)
        << "value " << static_cast<double>(c.value) << " precision " << c.precision << " digits "
        << c.digits;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, FormatFixedTest,
    ::testing::Values(Case{1234.5678L, 8, 1, "1234,6"}, Case{2.25L, 8, 1, "2,3"},
                      Case{0.05L, 8, 1, "0,1"}, Case{-0.04L, 8, 1, "0,0"},
                      Case{-0.06L, 8, 1, "-0,1"}, Case{12.345678L, 4, 3, "12,350"},
                      Case{1000000, 8, 2, "1000000,00"}, Case{123456789, 8, 1, "1,2345679E8"},
                      Case{123456789, 8, 2, "1,2345679E08"}, Case{99999999.99L, 8, 2, "1E08"},
                      Case{5463700000.0L, 8, 1, "5,4637E9"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatFixedTest,
    ::testing::Values(
        // Zero of either sign, with and without decimals.
        Case{0.0L, 8, 1, "0,0"}, Case{-0.0L, 8, 2, "0,00"}, Case{0.0L, 8, 0, "0"},
        // Whole numbers: no separator when digits is 0, half away from zero.
        Case{268.72747L, 8, 0, "269"}, Case{2.5L, 8, 0, "3"}, Case{-2.5L, 8, 0, "-3"},
        Case{0.4L, 8, 0, "0"},
        // A value whose decimals are cut before the first significant digit.
        Case{0.004L, 8, 2, "0,00"}, Case{0.005L, 8, 2, "0,01"}, Case{-0.005L, 8, 2, "-0,01"},
        // Leading zeros among the decimals and zeros after the last kept digit.
        Case{0.0123L, 8, 4, "0,0123"}, Case{0.0123L, 8, 6, "0,012300"},
        // The precision limits the kept digits, also in the fixed layout.
        Case{1234.5678L, 4, 2, "1235,00"}, Case{99999.5L, 5, 1, "1E5"},
        Case{12345678, 8, 2, "12345678,00"},
        // Precision limited to 2..18.
        Case{123.456L, 1, 1, "1,2E2"}, Case{123.456L, 0, 3, "1,2E002"}, Case{1.5L, 40, 1, "1,5"},
        // Scientific exponents padded to the decimals when those are 1 to 4.
        Case{123456789, 8, 4, "1,2345679E0008"}, Case{123456789, 8, 5, "1,2345679E8"},
        Case{123456789, 8, 0, "1,2345679E8"}, Case{-123456789, 8, 1, "-1,2345679E8"},
        // 15 significant digits, as float fields write their values.
        Case{78.84L, 15, 1, "78,8"}, Case{1.025L, 15, 4, "1,0250"}, Case{-40, 15, 1, "-40,0"},
        Case{1e20L, 15, 1, "1E20"},
        // Many decimals: at most 18 are written.
        Case{1.0L / 3, 18, 18, "0,333333333333333333"},
        Case{1.0L / 3, 18, 20, "0,333333333333333333"}));

TEST(FormatFixed, UsesTheCallersSeparator) {
    EXPECT_EQ(FormatFixed(1234.5678L, 8, 1, "."), "1234.6");
    EXPECT_EQ(FormatFixed(0, 8, 2, "."), "0.00");
    EXPECT_EQ(FormatFixed(123456789, 8, 1, "."), "1.2345679E8");
}

TEST(FormatFixed, ExtremeValuesKeepOneLayout) {
    const long double largest = std::numeric_limits<long double>::max();
    EXPECT_EQ(FormatFixed(largest, 18, 2, ","), "1,18973149535723177E4932");
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::denorm_min(), 18, 18, ","),
              "0,000000000000000000");
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::infinity(), 8, 1, ","), "INF");
}

TEST(FormatFixed, RoundsTheEighteenDigitsTiesToEvenFirst) {
    // 0.1 in extended precision is 0.1000000000000000000013552527...,
    // whose 18 significant digits are exactly 1 followed by zeros.
    EXPECT_EQ(FormatFixed(0.1L, 18, 18, ","), "0,100000000000000000");
    // The double nearest 2.675 lies below it: half away from zero on the
    // decimal digits then gives 2,67, like the value shown to 18 digits.
    EXPECT_EQ(FormatFixed(static_cast<long double>(2.675), 8, 2, ","), "2,67");
    EXPECT_EQ(FormatFixed(2.675L, 8, 2, ","), "2,68");
}

}  // namespace
