/*
 * Checks the readers that turn typed text into numbers, and the rounding of ties. The readers
 * return an optional, empty for refused text, so the loops assert that a value is there before
 * they dereference it. ParseDecimal is told which decimal separator to take, while ParseMoney
 * takes comma or dot and is told the grouping text instead.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ParseDecimal, AcceptsTheLocaleNotation) {
    struct Case {
        const char* text;
        long double value;
    };
    // Digits may be missing on one side of the separator, and outer spaces are dropped. 1e-5000 is
    // too small for an extended value and reads as 0, whereas 1e5000 is refused in the next test.
    const Case cases[] = {
        {"0", 0},          {"12", 12},     {"-5", -5},      {"+7", 7},           {"78,84", 78.84L},
        {",5", 0.5L},      {"5,", 5},      {"1,5E3", 1500}, {"1,5e-3", 0.0015L}, {"2E+2", 200},
        {" 1,25 ", 1.25L}, {"1e-5000", 0}, {"0,1", 0.1L},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDecimal(c.text, ",");
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
}

TEST(ParseDecimal, RefusesWhatIsNotANumberOfTheGrammar) {
    for (const char* text : {"", "-", "+", ",", "1.5", "1 000", "1,2,3", "E5", "1E", "1E+", "inf",
                             "nan", "infinity", "0x1p3", "1e5000", "--1", "1-", "12a", "1,5E3,0"}) {
        EXPECT_FALSE(ParseDecimal(text, ",").has_value()) << text;
    }
}

// Texts whose nearest extended value is not the nearest double widened: a
// reader that goes through double (as MinGW's std::from_chars does) gets
// them wrong, and the fields round them the other way ("1,025" to "1,02").
// The literals are converted by the compiler, exactly, on every platform.
TEST(ParseDecimal, ReadsEveryBitOfTheExtendedMantissa) {
    struct Case {
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {"1,025", 1.025L},
        {"-49,565", -49.565L},
        {"54283,245", 54283.245L},
        {"0,3611", 0.3611L},
        {"1,0000000000000000001", 1.0000000000000000001L},
        {"1E4932", 1E4932L},
        {"1,18973149535723176502E4932", 1.18973149535723176502E4932L},
        {"3,4E-4932", 3.4E-4932L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDecimal(c.text, ",");
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
    // Holds only where long double is wider than double; with equal widths the cases above could
    // not expose a reader that goes through double.
    EXPECT_NE(1.025L, static_cast<long double>(1.025)) << "a case that tells the readers apart";
    EXPECT_FALSE(ParseDecimal("1,2E4932", ",").has_value());
}

TEST(ParseDecimal, SeparatorIsTheLocales) {
    EXPECT_EQ(ParseDecimal("1.5", "."), 1.5L);
    EXPECT_FALSE(ParseDecimal("1,5", ".").has_value());
}

TEST(ParseInteger, ReadsThirtyTwoBitIntegers) {
    EXPECT_EQ(ParseInteger("390"), 390);
    EXPECT_EQ(ParseInteger("-5"), -5);
    EXPECT_EQ(ParseInteger("+5"), 5);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would give a wider type.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* text :
         {"", "-", "1,5", "2147483648", "-2147483649", "1e3", "99999999999999999999", "12a"}) {
        EXPECT_FALSE(ParseInteger(text).has_value()) << text;
    }
}

TEST(ParseMoney, TakesBothSeparatorsAndDropsGrouping) {
    const char* nbsp = "\xC2\xA0";
    // Empty text and a lone minus count as zero here, though ParseDecimal refuses both.
    EXPECT_EQ(ParseMoney("", nbsp), 0);
    EXPECT_EQ(ParseMoney("-", nbsp), 0);
    EXPECT_EQ(ParseMoney("2,65", nbsp), 2.65L);
    EXPECT_EQ(ParseMoney("2.65", nbsp), 2.65L);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 450 would become part of \xA0.
    EXPECT_EQ(ParseMoney("1\xC2\xA0"
                         "450,88",
                         nbsp),
              1450.88L);
    EXPECT_EQ(ParseMoney("1 450,88", nbsp), 1450.88L);
    EXPECT_FALSE(ParseMoney("1,2,3", nbsp).has_value());
    EXPECT_FALSE(ParseMoney("abc", nbsp).has_value());
    EXPECT_EQ(MoneyDecimals("2,655", nbsp), 3);
    EXPECT_EQ(MoneyDecimals("100", nbsp), 0);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so these are true ties; 2.6 is not one and goes to the nearest.
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(3.5L), 4);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(2.6L), 3);
}

}  // namespace
