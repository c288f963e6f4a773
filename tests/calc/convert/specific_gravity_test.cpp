#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "../fault_of.h"
#include "calc/convert/seawater.h"
#include "calc/convert/specific_gravity.h"
#include "calc/format_fixed.h"

namespace {

constexpr auto k25 = GravityScale::At25C;
constexpr auto k20 = GravityScale::At20C;
constexpr auto k60F = GravityScale::At60F;

struct Shown {
    std::string salinity, density, gravity;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.salinity << " / " << shown.density << " / " << shown.gravity;
}

std::optional<Shown> ShownFor(long double reading, long double temperature, GravityScale scale,
                              bool compensated) {
    const std::optional<GravityReading> read =
        ReadSpecificGravity(reading, temperature, scale, compensated);
    if (!read) {
        return std::nullopt;
    }
    return Shown{FormatFixed(read->salinity, 8, 2, ","), FormatFixed(read->density, 8, 2, ","),
                 FormatFixed(read->gravity25, 8, 4, ",")};
}

TEST(SpecificGravity, ReferenceTemperatures) {
    EXPECT_EQ(ReferenceTemperature(k25), 25);
    EXPECT_EQ(ReferenceTemperature(k20), 20);
    EXPECT_EQ(ReferenceTemperature(k60F), 140 / 9.0L);
}

TEST(SpecificGravity, ReadingsAsShown) {
    struct Case {
        long double reading, temperature;
        GravityScale scale;
        bool compensated;
        std::optional<Shown> shown;
    };
    const Case cases[] = {
        {1.0264L, 25, k25, false, Shown{"35,04", "1023,37", "1,0264"}},
        {1.0260L, 25, k25, false, Shown{"34,51", "1022,97", "1,0260"}},
        {1.0250L, 26, k60F, false, Shown{"35,91", "1023,72", "1,0271"}},
        {1.0230L, 22, k20, false, Shown{"30,91", "1021,11", "1,0233"}},
        // Compensated: the sample's 28 °C is not read.
        {1.0264L, 28, k25, true, Shown{"35,04", "1023,37", "1,0264"}},
        // Not compensated, the same reading at 28 °C is saltier water.
        {1.0264L, 28, k25, false, Shown{"36,19", "1023,29", "1,0273"}},
        // Less dense than pure water at 20 °C.
        {1.0000L, 20, k25, false, std::nullopt},
        // The ends of the fields: pure water read at the scale's temperature,
        // the highest reading, the coldest and warmest samples.
        {1, 25, k25, false, Shown{"0,00", "997,05", "1,0000"}},
        {1, 35, k20, true, Shown{"0,00", "998,21", "1,0000"}},
        {1.05L, -2, k25, false, std::nullopt},
        {1.05L, 35, k25, false, std::nullopt},
        {1.05L, 0, k60F, true, std::nullopt},
        {1.0264L, -2, k25, false, Shown{"29,93", "1024,06", "1,0225"}},
        {1.0264L, 35, k25, false, Shown{"39,27", "1023,11", "1,0296"}},
        // 42 psu reads 1.031690 on 25/25 °C.
        {1.0316L, 25, k25, true, Shown{"41,88", "1028,55", "1,0316"}},
        {1.0317L, 25, k25, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFor(c.reading, c.temperature, c.scale, c.compensated), c.shown)
            << static_cast<double>(c.reading) << " at " << static_cast<double>(c.temperature)
            << " scale " << int(c.scale) << (c.compensated ? " compensated" : "");
    }
}

// References worked in decimals with Python's mpmath at 50 digits: the
// equation of state written out term by term, and the salinity bisected 300
// times.
TEST(SpecificGravity, ReadingsMatchADecimalReference) {
    struct Case {
        long double reading, temperature;
        GravityScale scale;
        bool compensated;
        long double salinity, density, gravity;
    };
    const Case cases[] = {
        {1.0264L, 25, k25, false, 35.03567868362863536420251L, 1023.37002358601875L, 1.0264L},
        {1.0250L, 26, k60F, false, 35.91264044292368561705086L, 1023.724030463725227493001L,
         1.027064924388089703790126L},
        {1.0230L, 22, k20, false, 30.90883570799647211247422L, 1021.11400647495879024L,
         1.023275374505439323190521L},
        {1.0300L, -2, k60F, false, 36.536709386087030492217L, 1029.438096762303601490327L,
         1.027538308566631618785851L},
        {1.0190L, 35, k20, false, 30.77335452385513163627593L, 1016.7907998608716004L,
         1.023172914407863617477668L},
        {1.0100L, 10, k60F, true, 13.03334780236516419319049L, 1009.006165909744977357788L,
         1.009808725525733957816911L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.reading) << " at "
                                        << static_cast<double>(c.temperature));
        const std::optional<GravityReading> read =
            ReadSpecificGravity(c.reading, c.temperature, c.scale, c.compensated);
        ASSERT_TRUE(read);
        // The density and the gravity to a few units in the last place; the
        // salinity to what a density rounded to the extended format allows,
        // where the coarse search of the hydrometer page is off by 1e-3.
        EXPECT_LE(std::fabs(read->density - c.density), c.density * 1e-18L);
        EXPECT_LE(std::fabs(read->gravity25 - c.gravity), c.gravity * 1e-18L);
        EXPECT_LE(std::fabs(read->salinity - c.salinity), 1e-15L);
    }
}

// The salinity is an extended value whose density is not above the one
// given while the next value's is (or the top of the range), at the ends of
// the range and in it, at the ends of the page's temperatures.
TEST(SalinityOfDensity, SolvesToTheLastBit) {
    for (const long double temperature : {-2.0L, 140 / 9.0L, 25.0L, 35.0L}) {
        for (const long double salinity : {0.0L, 1e-9L, 2.0L, 33.3L, 35.0L, 41.99L, 42.0L}) {
            const long double density = SeawaterDensity(salinity, temperature);
            const long double solved = SalinityOfDensity(density, temperature);
            SCOPED_TRACE(testing::Message() << static_cast<double>(salinity) << " psu at "
                                            << static_cast<double>(temperature));
            EXPECT_GE(solved, 0);
            EXPECT_LE(solved, 42);
            EXPECT_LE(SeawaterDensity(solved, temperature), density);
            if (solved < 42) {
                EXPECT_GT(SeawaterDensity(std::nextafter(solved, 42.0L), temperature), density);
            }
            EXPECT_LE(std::fabs(solved - salinity), 1e-15L);
        }
    }
}

TEST(SpecificGravity, ImpossibleReadingsAreRefusedWithoutAFault) {
    const long double readings[] = {0, -1, std::numeric_limits<long double>::quiet_NaN(),
                                    std::numeric_limits<long double>::infinity()};
    for (const long double reading : readings) {
        std::optional<GravityReading> read;
        EXPECT_EQ(FaultOf([&] { read = ReadSpecificGravity(reading, 25, k25, false); }), "no fault")
            << static_cast<double>(reading);
        EXPECT_FALSE(read) << static_cast<double>(reading);
    }
}

// The readings said to be accepted, against the equation of state worked in
// exact fractions (the readings of pure water and of 42 psu, rounded towards
// each other to four decimals).
TEST(SpecificGravity, AcceptedReadingsAsShown) {
    const struct {
        long double temperature;
        GravityScale scale;
        bool compensated;
        const char* lowest;
        const char* highest;
    } cases[] = {
        {25, k25, false, "1,0000", "1,0316"},  {25, k25, true, "1,0000", "1,0316"},
        {35, k60F, false, "0,9955", "1,0266"}, {-2, k25, false, "1,0020", "1,0362"},
        {28, k25, false, "0,9993", "1,0307"},  {-2, k20, false, "1,0010", "1,0351"},
        {35, k25, false, "0,9973", "1,0284"},  {20, k25, false, "1,0011", "1,0330"},
        {10, k60F, true, "1,0000", "1,0322"},  {22, k20, false, "0,9997", "1,0314"},
    };
    for (const auto& c : cases) {
        const AcceptedReadings accepted =
            AcceptedReadingsAt(c.temperature, c.scale, c.compensated, 4);
        EXPECT_EQ(FormatFixed(accepted.lowest, 8, 4, ","), c.lowest)
            << static_cast<double>(c.temperature) << " " << static_cast<int>(c.scale);
        EXPECT_EQ(FormatFixed(accepted.highest, 8, 4, ","), c.highest)
            << static_cast<double>(c.temperature) << " " << static_cast<int>(c.scale);
    }
}

// At every sample temperature of one decimal the page takes, on every scale,
// compensated or not, the readings said to be accepted are, and one step of
// the last decimal beyond either is refused; together they span the page's
// range of readings exactly.
TEST(SpecificGravity, AcceptedReadingsAreTheEdgesOfWhatIsRead) {
    const auto accepted = [](long double reading, long double temperature, GravityScale scale,
                             bool compensated) {
        return ReadSpecificGravity(reading, temperature, scale, compensated).has_value();
    };
    long double lowest = kHighestGravityReading;
    long double highest = kLowestGravityReading;
    for (int tenths = static_cast<int>(kLowestSampleTemperature * 10);
         tenths <= static_cast<int>(kHighestSampleTemperature * 10); ++tenths) {
        const long double temperature = tenths / 10.0L;
        for (const GravityScale scale : {k25, k20, k60F}) {
            for (const bool compensated : {false, true}) {
                const AcceptedReadings edges =
                    AcceptedReadingsAt(temperature, scale, compensated, 4);
                const long double low = std::round(edges.lowest * 10000);
                const long double high = std::round(edges.highest * 10000);
                SCOPED_TRACE(std::to_string(static_cast<double>(temperature)) + " °C, scale " +
                             std::to_string(static_cast<int>(scale)) +
                             (compensated ? ", compensated" : ""));
                EXPECT_EQ(edges.lowest, low / 10000);
                EXPECT_EQ(edges.highest, high / 10000);
                EXPECT_TRUE(accepted(low / 10000, temperature, scale, compensated));
                EXPECT_FALSE(accepted((low - 1) / 10000, temperature, scale, compensated));
                EXPECT_TRUE(accepted(high / 10000, temperature, scale, compensated));
                EXPECT_FALSE(accepted((high + 1) / 10000, temperature, scale, compensated));
                lowest = std::min(lowest, edges.lowest);
                highest = std::max(highest, edges.highest);
            }
        }
    }
    EXPECT_EQ(lowest, kLowestGravityReading);
    EXPECT_EQ(highest, kHighestGravityReading);
}

}  // namespace
