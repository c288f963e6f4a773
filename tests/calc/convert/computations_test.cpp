/*
 * Pins down numerically the seawater density formula, the salinity search that inverts it, the
 * hydrometer correction and the unit conversions. The density function is checked first against
 * fixed values and then serves as the reference for the search tests, so a change to it moves
 * their targets too. Rounded text is compared where a few decimals matter, and exact equality
 * where the last bit of an extended or double result is the point. Range and domain errors are
 * read as text through FaultOf, with "no fault" for a calculation that completes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../fault_of.h"
#include "calc/convert/hydrometer.h"
#include "calc/convert/seawater.h"
#include "calc/convert/unit_conversions.h"
#include "calc/format_fixed.h"

namespace {

// The largest finite long double: a net factor above 1 overflows it, while a smaller one does not.
constexpr long double kMax = std::numeric_limits<long double>::max();

TEST(SeawaterDensity, MatchesTheCheckValuesOfTheStandard) {
    struct Case {
        long double salinity, temperature;
        const char* density;
    };
    const Case cases[] = {
        {0, 5, "999.96675"},
        {35, 5, "1027.67547"},
        {0, 25, "997.04796"},
        {35, 25, "1023.34306"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(SeawaterDensity(c.salinity, c.temperature), 18, 5, "."), c.density)
            << "S " << static_cast<double>(c.salinity) << " t "
            << static_cast<double>(c.temperature);
    }
    // With salinity and temperature both 0, only the constant term of the formula is left, so the
    // comparison can be exact.
    EXPECT_EQ(SeawaterDensity(0, 0), 999.842594L);
}

// 1e1000 is itself finite in extended precision. The overflow arises inside the formula, where a
// fifth power of the temperature would reach 1e5000, past the limit of about 1.2e4932.
TEST(SeawaterDensity, TemperaturesBeyondTheExtendedRangeOverflow) {
    EXPECT_EQ(FaultOf([] { SeawaterDensity(35, 1e1000L); }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { SeawaterDensity(35, -1e1000L); }), "Floating point overflow");
}

// The standard's equation raises salinity to the power 1.5, which has no real value for a negative
// salinity.
TEST(SeawaterDensity, NegativeSalinityIsAnInvalidOperation) {
    EXPECT_EQ(FaultOf([] { SeawaterDensity(-1, 25); }), "Invalid floating point operation");
}

TEST(SalinityFromDensity, ResultsAndPasses) {
    struct Case {
        long double density, temperature, salinity;
        int passes;
    };
    // The salinities are exact binary fractions, so they are compared without a tolerance:
    // 37.1826171875 is 1523 × 100 / 4096, the midpoint reached on pass 12.
    const Case cases[] = {
        {1025, 25, 37.1826171875L, 12},
        {1020, 25, 30.56640625L, 10},
        {1000, 25, 3.9306640625L, 12},
        {1000.625L, 0, 0.9521484375L, 12},
    };
    for (const Case& c : cases) {
        const SalinitySearch search = SearchSalinity(c.density, c.temperature);
        EXPECT_TRUE(search.converged);
        EXPECT_EQ(search.salinity, c.salinity) << static_cast<double>(c.density);
        EXPECT_EQ(search.passes, c.passes) << static_cast<double>(c.density);
        EXPECT_EQ(SalinityFromDensity(c.density, c.temperature), c.salinity);
    }
}

// Densities across the whole searched range, from -2 to 100 °C: each one is
// met within 14 passes by a midpoint, an odd multiple of 100 / 2^passes,
// whose density lies within the tolerance of the target.
TEST(SalinityFromDensity, ConvergesQuicklyInsideTheRange) {
    // Temperatures go up by 2.5 °C from -2.0; the last one tried is 98.0.
    for (int tenths = -20; tenths <= 1000; tenths += 25) {
        const long double t = tenths / 10.0L;
        const long double fresh = SeawaterDensity(0, t);
        const long double saltiest = SeawaterDensity(100, t);
        for (int step = 0; step <= 40; ++step) {
            // Forty-one evenly spaced targets, both ends included. The end densities are met only
            // through the tolerance, because a midpoint is never exactly 0 or 100.
            const long double density = fresh + (saltiest - fresh) * step / 40;
            const SalinitySearch search = SearchSalinity(density, t);
            ASSERT_TRUE(search.converged) << "t " << static_cast<double>(t) << " step " << step;
            EXPECT_LE(search.passes, 14);
            // Undoes the halvings to check the pass count as well as the salinity: 37.1826171875
            // after 12 passes gives 1523, which is odd. A count one too high would give the even
            // 3046, one too low the fraction 761.5.
            const long double units = std::ldexp(search.salinity, search.passes) / 100;
            EXPECT_EQ(std::fmod(units, 2.0L), 1.0L) << static_cast<double>(search.salinity);
            EXPECT_LE(std::fabs(SeawaterDensity(search.salinity, t) - density) / density, 1e-5L);
        }
    }
}

TEST(SalinityFromDensity, GivesUpWithZeroOutsideTheRangeAndSaysAtWhichEnd) {
    const long double fresh25 = SeawaterDensity(0, 25);
    const long double saltiest25 = SeawaterDensity(100, 25);
    struct Case {
        const char* what;
        long double density;
        bool gaveUpHigh;
    };
    // The tolerance is relative, 1e-5 of the target, or about 0.00997 near pure water at 25 °C. An
    // offset of 0.011 therefore just misses it. The negative density is expected to give up at the
    // high end, unlike 997.
    const Case cases[] = {
        {"below pure water", 997, false},
        {"just beyond the tolerance below pure water", fresh25 - 0.011L, false},
        {"just beyond the tolerance above 100 psu", saltiest25 + 0.011L, true},
        {"far above 100 psu", 1200, true},
        {"negative", -1000, true},
    };
    for (const Case& c : cases) {
        const SalinitySearch search = SearchSalinity(c.density, 25);
        EXPECT_FALSE(search.converged) << c.what;
        EXPECT_EQ(search.passes, kSalinityPassLimit) << c.what;
        // Starts as the opposite of the expected value, so the check fails if the call leaves the
        // flag unwritten.
        bool gaveUpHigh = !c.gaveUpHigh;
        EXPECT_EQ(SalinityFromDensity(c.density, 25, &gaveUpHigh), 0) << c.what;
        EXPECT_EQ(gaveUpHigh, c.gaveUpHigh) << c.what;
    }
}

TEST(SalinityFromDensity, DensitiesWithinTheToleranceOfEitherEndConverge) {
    const long double fresh25 = SeawaterDensity(0, 25);
    const long double saltiest25 = SeawaterDensity(100, 25);

    // An offset of 0.009 uses up most of the 0.00997 allowed, leaving about 0.001 for the
    // salinity's own contribution. The search must therefore come very close to 0, yet its result
    // stays positive, which keeps it distinct from the 0 returned on giving up.
    const SalinitySearch below = SearchSalinity(fresh25 - 0.009L, 25);
    EXPECT_TRUE(below.converged);
    EXPECT_GT(below.salinity, 0);
    EXPECT_LT(below.salinity, 0.001L);

    // Set to true beforehand to show that a converged search clears the flag.
    bool gaveUpHigh = true;
    const long double above = SalinityFromDensity(saltiest25 + 0.01L, 25, &gaveUpHigh);
    EXPECT_FALSE(gaveUpHigh);
    EXPECT_GT(above, 99.99L);
    EXPECT_LT(above, 100);
}

// The tolerance is taken relative to the target density, so a target of 0 faults whatever the
// temperature.
TEST(SalinityFromDensity, ZeroDensityDividesByZero) {
    for (const long double t : {-2.0L, 0.0L, 25.0L, 100.0L}) {
        EXPECT_EQ(FaultOf([t] { SalinityFromDensity(0, t); }), "Floating point division by zero");
    }
}

TEST(HydrometerDensity, GlassCorrectionIsNarrowedToDouble) {
    struct Case {
        long double reading, water, calibration;
    };
    const Case cases[] = {{1.025L, 25, 25}, {1.026L, 26, 20}, {1.022L, 20, 25}, {1.0L, 0, 25}};
    for (const Case& c : cases) {
        const long double correction = 1 - (c.water - c.calibration) * 2.5e-5L;
        // The whole product is formed in extended precision and rounded to double once. For 1.026
        // read at 26 °C with calibration at 20 °C, the correction is 1 - 6 × 0.000025 = 0.99985,
        // giving 1025.8461.
        const long double expected = static_cast<double>(c.reading * correction * 1000);
        EXPECT_EQ(HydrometerDensity(c.reading, c.water, c.calibration, true), expected)
            << static_cast<double>(c.reading);
    }
    EXPECT_EQ(FormatFixed(HydrometerDensity(1.026L, 26, 20, true), 18, 6, "."), "1025.846100");
    EXPECT_EQ(FormatFixed(HydrometerDensity(1.022L, 20, 25, true), 18, 6, "."), "1022.127750");
    EXPECT_EQ(HydrometerDensity(1.025L, 25, 25, true), 1025);
    // Equal temperatures make the correction exactly 1, so only the narrowing to double can alter
    // this value.
    EXPECT_EQ(HydrometerDensity(1.0007L, 25, 25, true), static_cast<double>(1.0007L * 1000));
}

TEST(HydrometerDensity, OtherHydrometersKeepTheExtendedReading) {
    // 1.0007 × 1000 in extended precision is not a double.
    const long double extended = 1.0007L * 1000;
    // Guards the premise: if the product were exactly a double, the next check could not tell a
    // narrowed result from an extended one.
    ASSERT_NE(extended, static_cast<long double>(static_cast<double>(extended)));
    EXPECT_EQ(HydrometerDensity(1.0007L, 26, 20, false), extended);
    // An absurd calibration temperature leaves the result unchanged, so the correction is not
    // applied here.
    EXPECT_EQ(HydrometerDensity(1.0007L, 26, 1e4000L, false), extended);
    // A reading beyond the double range overflows only where it is narrowed.
    EXPECT_EQ(FaultOf([] { HydrometerDensity(1e306L, 25, 25, true); }), "Floating point overflow");
    // The product 1e309 exceeds the double limit of about 1.8e308 but fits easily in extended
    // precision.
    EXPECT_EQ(HydrometerDensity(1e306L, 25, 25, false), 1e306L * 1000);
}

TEST(ConvertUnit, WorkedConversions) {
    using enum UnitConversion;
    struct Case {
        UnitConversion conversion;
        long double x;
        const char* expected;  // seven decimals
    };
    const Case cases[] = {
        {CelsiusToFahrenheit, 26, "78,8000000"},     {CelsiusToFahrenheit, -40, "-40,0000000"},
        {CelsiusToFahrenheit, 100, "212,0000000"},   {FahrenheitToCelsius, 78.8L, "26,0000000"},
        {FahrenheitToCelsius, 212, "100,0000000"},   {DkhToMilliequivalents, 8, "2,8530672"},
        {MilliequivalentsToDkh, 2.9L, "8,1316000"},  {LitresToGallons, 400, "105,6688000"},
        {GallonsToLitres, 105.7L, "400,1178370"},    {GramsToOunces, 1000, "35,2750000"},
        {OuncesToGrams, 35.3L, "1000,7197000"},      {CentimetresToInches, 100, "39,3700787"},
        {InchesToCentimetres, 39.37L, "99,9998000"}, {OuncesToGrams, -35.3L, "-1000,7197000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(ConvertUnit(c.conversion, c.x), 18, 7, ","), c.expected)
            << static_cast<int>(c.conversion) << " " << static_cast<double>(c.x);
    }
}

TEST(ConvertUnit, FactorsOfAPairAreNotReciprocals) {
    using enum UnitConversion;
    struct Case {
        UnitConversion forward, backward;
        const char* product;  // eleven decimals
    };
    const Case cases[] = {
        {DkhToMilliequivalents, MilliequivalentsToDkh, "1,00000005360"},
        {LitresToGallons, GallonsToLitres, "0,99999933052"},
        {GramsToOunces, OuncesToGrams, "1,00001097500"},
        {CentimetresToInches, InchesToCentimetres, "0,99999999898"},
    };
    for (const Case& c : cases) {
        // Converting 1 yields the forward factor itself, so the way back shows the product of both
        // factors: 0.3566334 × 2.804 = 1.0000000536.
        const long double there = ConvertUnit(c.forward, 1);
        EXPECT_EQ(FormatFixed(ConvertUnit(c.backward, there), 18, 11, ","), c.product);
    }
}

TEST(ConvertUnit, TemperaturesKeepTheirOrderOfOperations) {
    // x × 9 / 5 + 32 and (x − 32) / 9 × 5: for these values a factor 1.8, x / 5 × 9
    // or (x − 32) × 5 / 9 would differ in the last bit.
    for (const long double x : {3.2L, 4.4L, 7.7L, 26.3L}) {
        EXPECT_EQ(ConvertUnit(UnitConversion::CelsiusToFahrenheit, x), x * 9 / 5 + 32);
        EXPECT_EQ(ConvertUnit(UnitConversion::FahrenheitToCelsius, x), (x - 32) / 9 * 5);
    }
}

TEST(ConvertUnit, OverflowNearTheTopOfTheRange) {
    struct Case {
        UnitConversion conversion;
        long double x;
        const char* fault;
    };
    // Intermediate steps decide the temperature cases. 2e4931 × 9 passes the limit of about
    // 1.19e4932 although the final 3.6e4931 would fit, whereas 1e4931 × 9 stays below it.
    // Fahrenheit divides by 9 before multiplying by 5, so even the extreme value passes.
    const Case cases[] = {
        {UnitConversion::CelsiusToFahrenheit, 2e4931L, "Floating point overflow"},
        {UnitConversion::CelsiusToFahrenheit, 1e4931L, "no fault"},
        {UnitConversion::FahrenheitToCelsius, -kMax, "no fault"},
        {UnitConversion::MilliequivalentsToDkh, kMax, "Floating point overflow"},
        {UnitConversion::GallonsToLitres, -kMax, "Floating point overflow"},
        {UnitConversion::OuncesToGrams, kMax, "Floating point overflow"},
        {UnitConversion::InchesToCentimetres, kMax, "Floating point overflow"},
        {UnitConversion::DkhToMilliequivalents, kMax, "no fault"},
        {UnitConversion::CentimetresToInches, -kMax, "no fault"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaultOf([&] { ConvertUnit(c.conversion, c.x); }), c.fault)
            << static_cast<int>(c.conversion);
    }
}

}  // namespace
