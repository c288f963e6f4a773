/*
 * Checks BallingConsumptionDoses, which turns a calcium drop, a KH drop, a period in days and a
 * volume into the amounts of three solutions. The doses are compared first as formatted text and
 * then as raw long double values against high-precision references, so an error shows up both in
 * the displayed digits and in the last bits. Two more tests fix the order of the divisions and the
 * faults raised by a period of zero. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/chemistry/balling_consumption.h"
#include "calc/format_fixed.h"
#include "../fault_of.h"

namespace {

using H = CalciumChlorideHydrate;

// Eight significant digits, one decimal and a decimal comma: 179.856 becomes "179,9".
std::string Shown(long double millilitres) {
    return FormatFixed(millilitres, 8, 1, ",");
}

TEST(BallingConsumption, WorkedDoses) {
    struct Case {
        long double calciumDrop, khDrop, days, volume;
        H form;
        SodaKind soda;
        const char* solution1;
        const char* solution2;
    };
    // The first row by hand: 7 × 500 / 19.46 / 1 = 179.856 for the anhydrous form and 1 × 500 /
    // 2.737 / 1 = 182.682 for bicarbonate. A row without any drop and a row without volume must
    // both give a plain zero.
    const Case cases[] = {
        {7, 1, 1, 500, H::Anhydrous, SodaKind::Bicarbonate, "179,9", "182,7"},
        {21, 3, 3, 300, H::Dihydrate, SodaKind::Carbonate, "108,2", "110,1"},
        {7, 1, 1, 500, H::Hexahydrate, SodaKind::Carbonate, "180,2", "183,5"},
        {0, 0, 1, 500, H::Anhydrous, SodaKind::Bicarbonate, "0,0", "0,0"},
        {7, 1, 1, 0, H::Anhydrous, SodaKind::Bicarbonate, "0,0", "0,0"},
        // Eight significant digits leave no tenths to show.
        {500, 50, 1, 1000000, H::Dihydrate, SodaKind::Bicarbonate, "25759918,0", "18268177,0"},
        {0.1L, 0.01L, 365, 10, H::Anhydrous, SodaKind::Carbonate, "0,0", "0,0"},
    };
    for (const Case& c : cases) {
        const BallingConsumption doses =
            BallingConsumptionDoses(c.calciumDrop, c.khDrop, c.days, c.volume, c.form, c.soda);
        EXPECT_EQ(Shown(doses.solution1), c.solution1) << static_cast<double>(c.calciumDrop);
        EXPECT_EQ(Shown(doses.solution2), c.solution2) << static_cast<double>(c.khDrop);
        // Solution 3 is dosed in the same amount as solution 1, so the comparison is exact and
        // needs no reference of its own.
        EXPECT_EQ(doses.solution3, doses.solution1) << static_cast<double>(c.calciumDrop);
    }
}

// Reference doses: ((drop × volume) / constant) / days, worked in decimals
// with Python's mpmath at 50 digits, for every form and soda.
TEST(BallingConsumption, DosesMatchADecimalReference) {
    struct Reference {
        long double calciumDrop, khDrop, days, volume;
        long double solution1[3];  // anhydrous, dihydrate, hexahydrate
        long double solution2[2];  // bicarbonate, carbonate
    };
    // The L suffix is needed on values such as 0.35: read as a double first, they could be off by
    // about 1e-16 of their size, far more than the tolerance below allows.
    const Reference references[] = {
        {7,
         1,
         1,
         500,
         {179.8561151079136690647482L, 180.3194229778464708912931L, 180.2265705458290422245108L},
         {182.6817683595177201315309L, 183.4862385321100917431193L}},
        {12.5L,
         0.35L,
         7,
         850,
         {77.99882542945235648216121L, 78.1997497608007654375506L, 78.1594821244666764749154L},
         {15.52795031055900621118012L, 15.59633027522935779816514L}},
        {500,
         50,
         1,
         1000000,
         {25693730.72970195272353546L, 25759917.56826378155589902L, 25746652.93511843460350154L},
         {18268176.83595177201315309L, 18348623.85321100917431193L}},
        {0.1L,
         0.01L,
         365,
         10,
         {0.0001407875656422024806769066L, 0.0001411502332507604468816385L,
          0.0001410775503294160800191865L},
         {0.0001000995991011056000720717L, 0.00010054040467512881739349L}},
    };
    // The order must match the columns of Reference, because f and s index both the enum values
    // and the expected doses.
    const H forms[] = {H::Anhydrous, H::Dihydrate, H::Hexahydrate};
    const SodaKind sodas[] = {SodaKind::Bicarbonate, SodaKind::Carbonate};
    for (const Reference& r : references) {
        for (int f = 0; f < 3; ++f) {
            for (int s = 0; s < 2; ++s) {
                // The bound of 5e-19 is less than five steps of a 64-bit significand (about
                // 1.08e-19 each), so the test relies on a long double wider than a double.
                const BallingConsumption doses = BallingConsumptionDoses(
                    r.calciumDrop, r.khDrop, r.days, r.volume, forms[f], sodas[s]);
                // Roundings of the drops, the constants and three operations.
                EXPECT_LE(std::fabs(doses.solution1 - r.solution1[f]), r.solution1[f] * 5e-19L)
                    << static_cast<double>(r.calciumDrop) << " form " << f;
                EXPECT_LE(std::fabs(doses.solution2 - r.solution2[s]), r.solution2[s] * 5e-19L)
                    << static_cast<double>(r.khDrop) << " soda " << s;
            }
        }
    }
}

TEST(BallingConsumption, SpreadsOverTheDaysAfterDividingByTheConstant) {
    // Over N days the dose is the one-day dose divided by N.
    for (const long double days : {2.0L, 3.0L, 7.0L, 365.0L}) {
        // Over one day the last division is by 1 and changes nothing: 21 × 300 / 19.41 = 324.575,
        // which over 3 days becomes 108.192.
        const BallingConsumption one =
            BallingConsumptionDoses(21, 3, 1, 300, H::Dihydrate, SodaKind::Carbonate);
        const BallingConsumption many =
            BallingConsumptionDoses(21, 3, days, 300, H::Dihydrate, SodaKind::Carbonate);
        // Equality to the last bit holds because the days divide last; dividing once by constant ×
        // days could round differently.
        EXPECT_EQ(many.solution1, one.solution1 / days) << static_cast<double>(days);
        EXPECT_EQ(many.solution2, one.solution2 / days) << static_cast<double>(days);
    }
}

}  // namespace

namespace {

// A period of 0 days (the field read before it was left and clamped) is a
// fault of the division, not an endless dose.
TEST(BallingConsumption, AZeroPeriodFaults) {
    // The values are captured by copy because the returned closure runs after this call has ended,
    // when references to the parameters would dangle.
    const auto dose = [](long double calcium, long double kh) {
        return [=] {
            BallingConsumptionDoses(calcium, kh, 0, 500, CalciumChlorideHydrate::Anhydrous,
                                    SodaKind::Bicarbonate);
        };
    };
    // A positive amount over 0 days is a division by zero, while no drop at all makes it 0 / 0,
    // which IEEE 754 treats as an invalid operation; hence the two messages.
    EXPECT_EQ(FaultOf(dose(7, 1)), "Floating point division by zero");
    EXPECT_EQ(FaultOf(dose(0, 0)), "Invalid floating point operation");
}

}  // namespace
