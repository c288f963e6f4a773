#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../fault_of.h"
#include "calc/format_fixed.h"
#include "calc/tank/water_change.h"

namespace {

std::string Shown(long double value, int digits) {
    return FormatFixed(value, 8, digits, ",");
}

// Within a few units in the last place of the extended format.
bool Close(long double value, long double reference) {
    return std::fabs(value - reference) <= std::fabs(reference) * 1e-18L;
}

// The references are worked in decimals with Python's mpmath at 40 digits:
// the one-atmosphere equation of state written out term by term, then the
// salts and the fresh water as the recipe takes them.
TEST(SeawaterRecipe, SaltAndFreshWater) {
    struct Case {
        long double volume, salinity, temperature, purity;
        const char* salt;
        const char* fresh;
        long double saltReference, freshReference;
    };
    const Case cases[] = {
        {50, 35, 25, 100, "1799,3", "49,51", 1799.294979253700984646558L,
         49.51402545170031196828517L},
        {200, 33, 24, 96, "7060,3", "197,90", 7060.277902774551104641823L,
         197.9001149584296476972018L},
        {20, 0.5L, 35, 99.5L, "10,0", "20,00", 10.04118100454405051331577L,
         19.99739328636051285208105L},
        {1000, 28, 0, 75, "38351,8", "984,26", 38351.79916053439661503597L,
         984.2621318693722887259333L},
        // The ends of the fields' ranges.
        {100, 42, 35, 50, "8651,9", "94,43", 8651.919934709555442758333L,
         94.42688866661290734795665L},
        {100000, 42, 0, 50, "8724576,0", "94666,86", 8724576.034494609288443941L,
         94666.86083780692687585871L},
        // No water to make, and fresh water alone.
        {0, 35, 25, 100, "0,0", "0,00", 0, 0},
        {5, 0, 25, 100, "0,0", "5,00", 0, 5},
    };
    for (const Case& c : cases) {
        const NewSeawater recipe = SeawaterRecipe(c.volume, c.salinity, c.temperature, c.purity);
        SCOPED_TRACE(testing::Message()
                     << static_cast<double>(c.volume) << " l of " << static_cast<double>(c.salinity)
                     << " psu at " << static_cast<double>(c.temperature) << " °C, "
                     << static_cast<double>(c.purity) << " %");
        EXPECT_EQ(Shown(recipe.saltMix, 1), c.salt);
        EXPECT_EQ(Shown(recipe.freshWater, 2), c.fresh);
        EXPECT_TRUE(Close(recipe.saltMix, c.saltReference));
        EXPECT_TRUE(Close(recipe.freshWater, c.freshReference));
    }
}

TEST(SeawaterRecipe, AMixOfNoSaltDividesByZero) {
    EXPECT_EQ(FaultOf([] { SeawaterRecipe(50, 35, 25, 0); }), "Floating point division by zero");
}

// What the page shows of a series: the concentration after it, and the
// changes needed, "недостижимо" where none are.
struct Shown2 {
    std::string after, needed;
    bool operator==(const Shown2&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown2& shown) {
    return out << shown.after << " / " << shown.needed;
}

std::optional<Shown2> ShownFor(long double tank, long double change, long double current,
                               long double newWater, int changes, long double target) {
    const std::optional<WaterChangeSeries> series =
        WaterChangeEffect(tank, change, current, newWater, changes, target);
    if (!series) {
        return std::nullopt;
    }
    return Shown2{Shown(series->after, 2), series->needed.count
                                               ? std::to_string(*series->needed.count)
                                               : std::string("недостижимо")};
}

TEST(WaterChangeEffect, EveryWayOfCountingTheChangesNeeded) {
    struct Case {
        const char* why;
        long double tank, change, current, newWater;
        int changes;
        long double target;
        Shown2 shown;
    };
    const Case cases[] = {
        {"the page's values", 300, 30, 20, 0, 4, 5, {"13,12", "14"}},
        {"no difference from the new water", 300, 30, 5, 5, 4, 1, {"5,00", "0"}},
        {"the target above the current, the new water below",
         300,
         30,
         20,
         10,
         4,
         30,
         {"16,56", "0"}},
        {"the target at the current", 300, 30, 20, 0, 4, 20, {"13,12", "0"}},
        {"the target below both, the new water above", 300, 30, 5, 20, 4, 2, {"10,16", "0"}},
        {"all the water changed, the target the new water's", 300, 300, 20, 3, 4, 3, {"3,00", "1"}},
        {"all the water changed, a target in between", 300, 300, 20, 0, 4, 5, {"0,00", "1"}},
        {"the target the new water's", 300, 30, 20, 3, 4, 3, {"14,15", "недостижимо"}},
        {"the target beyond the new water", 300, 30, 20, 10, 4, 5, {"16,56", "недостижимо"}},
        {"nothing changed", 300, 0, 20, 0, 4, 5, {"20,00", "недостижимо"}},
        {"the new water above the current", 300, 30, 5, 20, 4, 15, {"10,16", "11"}},
        // The count stops as soon as the difference is down to the target:
        // 1/2, 1/4, 1/8 of 8 is 1 after three changes.
        {"a target met exactly", 2, 1, 8, 0, 1, 1, {"4,00", "3"}},
        // 0.999^1000 = 0.367695 and 0.999^999 = 0.368063.
        {"the last count looked for", 1000, 1, 100, 0, 1, 36.78L, {"99,90", "1000"}},
        {"more changes than are looked for", 1000, 1, 100, 0, 1, 36.76L, {"99,90", "недостижимо"}},
        // The ends of the fields' ranges.
        {"a hundred changes", 300, 30, 20, 0, 100, 5, {"0,00", "14"}},
        {"the largest tank", 1000000, 1, 10000, 0, 1, 0.01L, {"9999,99", "недостижимо"}},
        {"the largest change of the largest tank",
         1000000,
         1000000,
         10000,
         10000,
         100,
         0,
         {"10000,00", "0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFor(c.tank, c.change, c.current, c.newWater, c.changes, c.target), c.shown)
            << c.why;
    }
}

TEST(WaterChangeEffect, CountsMatchTheKeptFraction) {
    // The count is the first n with (1 - f)^n at or below the target's share
    // of the difference, here for 10 % changes of 300 l from 20 to each
    // whole mg/l down to 1.
    for (int target = 19; target >= 1; --target) {
        const long double share = target / 20.0L;
        const std::optional<WaterChangeSeries> series =
            WaterChangeEffect(300, 30, 20, 0, 1, target);
        ASSERT_TRUE(series && series->needed.count) << target;
        const int n = *series->needed.count;
        EXPECT_LE(std::pow(0.9L, n), share * (1 + 1e-15L)) << target;
        EXPECT_GT(std::pow(0.9L, n - 1), share * (1 - 1e-15L)) << target;
    }
}

TEST(WaterChangeEffect, NoWaterOrAChangeLargerThanTheTankIsRefused) {
    struct Case {
        long double tank, change;
        bool refused;
    };
    const Case cases[] = {
        {0, 0, true}, {0, 5, true}, {30, 31, true}, {30, 30, false}, {1, 0, false},
    };
    for (const Case& c : cases) {
        std::optional<WaterChangeSeries> series;
        EXPECT_EQ(FaultOf([&] { series = WaterChangeEffect(c.tank, c.change, 20, 0, 4, 5); }),
                  "no fault");
        EXPECT_EQ(!series, c.refused)
            << static_cast<double>(c.tank) << " " << static_cast<double>(c.change);
    }
}

}  // namespace
