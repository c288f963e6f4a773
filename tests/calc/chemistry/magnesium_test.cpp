#include <gtest/gtest.h>

#include <cmath>

#include "calc/chemistry/magnesium.h"
#include "calc/format_fixed.h"

namespace {

using enum MagnesiumSalt;

TEST(MagnesiumDose, WorkedDoses) {
    struct Case {
        long double current, target, volume;
        MagnesiumSalt salt;
        const char* grams;
        int days;
    };
    const Case cases[] = {
        // 418.25 and 507.05 are halves in decimals: the extended products
        // round to them at 18 digits and so show the upper tenth.
        {1250, 1350, 500, ChlorideHexahydrate, "418,3", 1},
        {1250, 1350, 500, SulfateHeptahydrate, "507,1", 1},
        {1000, 1350, 2000, ChlorideHexahydrate, "5855,5", 4},
        {1350, 1250, 500, ChlorideHexahydrate, "0,0", 0},
        {1350, 1250, 500, SulfateHeptahydrate, "0,0", 0},
        {1300, 1300, 500, ChlorideHexahydrate, "0,0", 0},
        {0, 3000, 1000000, SulfateHeptahydrate, "30423000,0", 30},
        // No water needs no salt, but the days still follow the difference.
        {1250, 1450, 0, ChlorideHexahydrate, "0,0", 2},
    };
    for (const Case& c : cases) {
        const MagnesiumDose dose = MagnesiumDoseFor(c.current, c.target, c.volume, c.salt);
        EXPECT_EQ(FormatFixed(dose.grams, 8, 1, ","), c.grams)
            << static_cast<double>(c.current) << " -> " << static_cast<double>(c.target);
        EXPECT_EQ(dose.days, c.days)
            << static_cast<double>(c.current) << " -> " << static_cast<double>(c.target);
    }
}

TEST(MagnesiumDose, NoDoseWhenTheWaterHoldsEnough) {
    for (const long double target : {1249.0L, 1250.0L, 0.0L}) {
        for (const MagnesiumSalt salt : {ChlorideHexahydrate, SulfateHeptahydrate}) {
            const MagnesiumDose dose = MagnesiumDoseFor(1250, target, 500, salt);
            EXPECT_EQ(dose.grams, 0) << static_cast<double>(target);
            EXPECT_FALSE(std::signbit(dose.grams)) << static_cast<double>(target);
            EXPECT_EQ(dose.days, 0) << static_cast<double>(target);
        }
    }
}

TEST(MagnesiumDose, DaysAtTheHundredPpmSteps) {
    struct Case {
        long double difference;
        int days;
    };
    const Case cases[] = {{1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {2999, 30}, {3000, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(MagnesiumDoseFor(0, c.difference, 500, ChlorideHexahydrate).days, c.days)
            << static_cast<double>(c.difference);
        // The days depend on the difference only.
        EXPECT_EQ(MagnesiumDoseFor(3000 - c.difference, 3000, 10, SulfateHeptahydrate).days, c.days)
            << static_cast<double>(c.difference);
    }
}

// Every difference the fields allow, against the days counted up one by one
// until the daily rise is 100 ppm or less.
TEST(MagnesiumDose, DaysAreTheFewestThatKeepTheDailyRiseWithinTheLimit) {
    for (int difference = 1; difference <= 3000; ++difference) {
        int counted = 1;
        while (static_cast<long double>(difference) / counted > 100) {
            ++counted;
        }
        ASSERT_EQ(MagnesiumDoseFor(0, difference, 500, ChlorideHexahydrate).days, counted)
            << difference;
    }
}

// Reference grams: volume × difference / 100 × factor, worked in decimals
// with Python's mpmath at 50 digits.
TEST(MagnesiumDose, GramsMatchADecimalReference) {
    struct Case {
        long double current, target, volume;
        MagnesiumSalt salt;
        long double grams;
    };
    const Case cases[] = {
        {1200, 1290, 370, ChlorideHexahydrate, 278.5545L},
        {1200, 1290, 370, SulfateHeptahydrate, 337.6953L},
        {0, 3000, 1000000, ChlorideHexahydrate, 25095000},
        {1290, 1300, 10, ChlorideHexahydrate, 0.8365L},
        {1290, 1300, 10, SulfateHeptahydrate, 1.0141L},
        {1250, 1350, 500, ChlorideHexahydrate, 418.25L},
        {1250, 1350, 500, SulfateHeptahydrate, 507.05L},
    };
    for (const Case& c : cases) {
        const long double grams = MagnesiumDoseFor(c.current, c.target, c.volume, c.salt).grams;
        // Two roundings of the constant and three of the operations.
        EXPECT_LE(std::fabs(grams - c.grams), c.grams * 4e-19L)
            << static_cast<double>(c.volume) << " " << static_cast<double>(c.target);
    }
}

}  // namespace
