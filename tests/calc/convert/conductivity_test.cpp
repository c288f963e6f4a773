#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "../fault_of.h"
#include "calc/convert/conductivity.h"
#include "calc/convert/seawater.h"
#include "calc/format_fixed.h"

namespace {

struct Shown {
    std::string salinity, density, gravity;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.salinity << " / " << shown.density << " / " << shown.gravity;
}

std::optional<Shown> ShownFor(long double conductivity, long double temperature) {
    const std::optional<ConductivityReading> reading = ReadConductivity(conductivity, temperature);
    if (!reading) {
        return std::nullopt;
    }
    return Shown{FormatFixed(reading->salinity, 8, 2, ","),
                 FormatFixed(reading->density, 8, 2, ","),
                 FormatFixed(reading->gravity, 8, 4, ",")};
}

TEST(Conductivity, WorkedReadings) {
    struct Case {
        long double conductivity, temperature;
        Shown shown;
    };
    const Case cases[] = {
        // Standard seawater: the ratio is 1 and the salinity 35 to the digits.
        {42.914L, 15, {"35,00", "1025,97", "1,0264"}},
        {53, 25, {"34,95", "1023,31", "1,0263"}},
        {53, 20, {"39,21", "1027,98", "1,0296"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFor(c.conductivity, c.temperature), c.shown)
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
    }
}

// Reference readings, worked in decimals with Python's mpmath at 50 digits:
// the salinity by the same polynomials, the density by the one-atmosphere
// equation of state written out term by term, the gravity as the density at
// 25 °C over that of pure water at 25 °C.
TEST(Conductivity, ReadingsMatchADecimalReference) {
    struct Case {
        long double conductivity, temperature;
        long double salinity, density, gravity;
    };
    const Case cases[] = {
        {10, 25, 5.627377191582694578301617L, 1001.279683129498947040734L,
         1.004244254842328673843934L},
        {30.5L, 18, 22.23121769833038718580395L, 1015.522160349332445132155L,
         1.016726491466686255170168L},
        {45, 28.5L, 26.9889827119782938780658L, 1016.226153201839120224415L,
         1.020313789097021406800194L},
        {60, 35, 32.68791537498441112674098L, 1018.213548070354229355811L,
         1.024621526352395688453464L},
        {35.2L, 10, 32.06040966875258508737414L, 1024.657789242115721619049L,
         1.024146572302574250484393L},
        {5.5L, 0, 5.77856936105377913835106L, 1004.543596233396990592208L,
         1.00435793872713642314932L},
        {53, 25, 34.951941851555169979542584L, 1023.3067381328252262476379L,
         1.0263365271723220717084756L},
        {53, 20, 39.209063882154450935226591L, 1027.9775882802030173147189L,
         1.0295673951718922100128187L},
        {42.914L, 15, 34.999999924128081409607553L, 1025.9727538068738403028151L,
         1.0263729549958650251526604L},
    };
    for (const Case& c : cases) {
        const std::optional<ConductivityReading> reading =
            ReadConductivity(c.conductivity, c.temperature);
        ASSERT_TRUE(reading) << static_cast<double>(c.conductivity);
        // A few units in the last place; a constant held as a double would
        // be off by a hundred.
        const auto close = [](long double value, long double reference) {
            return std::fabs(value - reference) <= reference * 1e-18L;
        };
        EXPECT_TRUE(close(reading->salinity, c.salinity))
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
        EXPECT_TRUE(close(reading->density, c.density))
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
        EXPECT_TRUE(close(reading->gravity, c.gravity))
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
        EXPECT_EQ(PracticalSalinity(c.conductivity, c.temperature), reading->salinity);
    }
}

// The conductivities of the field's 0.01 steps on either side of 2 and 42
// psu at the ends of the temperature range and at 25 °C; the salinities in
// the comments are from the decimal reference.
TEST(Conductivity, ScaleLimits) {
    struct Case {
        long double conductivity, temperature;
        bool inScale;
    };
    const Case cases[] = {
        {1.90L, -2, false},   // 1.99875
        {1.91L, -2, true},    // 2.00985
        {32.23L, -2, true},   // 41.99766
        {32.24L, -2, false},  // 42.01214
        {3.79L, 25, false},   // 1.99654
        {3.80L, 25, true},    // 2.00213
        {62.35L, 25, true},   // 41.99939
        {62.36L, 25, false},  // 42.00704
        {4.58L, 35, false},   // 1.99682
        {4.59L, 35, true},    // 2.00145
        {74.85L, 35, true},   // 41.99946
        {74.86L, 35, false},  // 42.00586
        {100, -2, false},     // 162.1
        {50, -2, false},      // 68.99
    };
    for (const Case& c : cases) {
        const std::optional<long double> salinity =
            PracticalSalinity(c.conductivity, c.temperature);
        EXPECT_EQ(salinity.has_value(), c.inScale)
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
        EXPECT_EQ(ReadConductivity(c.conductivity, c.temperature).has_value(), c.inScale);
        if (salinity) {
            EXPECT_GE(*salinity, 2);
            EXPECT_LE(*salinity, 42);
        }
    }
}

// The accepted conductivities begin where the salinity reaches 2 psu, not
// somewhere near it: bisect the extended conductivities at 25 °C down to two
// neighbours, one refused and one accepted.
TEST(Conductivity, TheScaleStartsAtTwoPsu) {
    long double refused = 3.79L;
    long double accepted = 3.80L;
    while (std::nextafter(refused, accepted) != accepted) {
        const long double mid = refused + (accepted - refused) / 2;
        if (PracticalSalinity(mid, 25)) {
            accepted = mid;
        } else {
            refused = mid;
        }
    }
    const long double lowest = *PracticalSalinity(accepted, 25);
    EXPECT_GE(lowest, 2);
    EXPECT_LT(lowest - 2, 1e-17L);
}

// A conductivity of 0 gives a ratio of 0 and its square root 0: the salinity
// is the constant terms, about 0.01 psu (negative below 15 °C), refused with
// the others below the scale and without a fault.
TEST(Conductivity, ZeroAndImpossibleConductivitiesAreRefusedWithoutAFault) {
    constexpr long double kMax = std::numeric_limits<long double>::max();
    struct Case {
        long double conductivity, temperature;
    };
    const Case cases[] = {
        {0, -2},
        {0, 0},
        {0, 15},
        {0, 25},
        {0, 35},
        // Beyond the fields: no square root, infinities, a divisor near 0.
        {-1, 25},
        {-kMax, 25},
        {kMax, 25},
        {std::numeric_limits<long double>::infinity(), 25},
        {std::numeric_limits<long double>::quiet_NaN(), 25},
        {53, 15 - 1 / 0.0162L},
        {53, kMax},
        {53, -kMax},
    };
    for (const Case& c : cases) {
        std::optional<ConductivityReading> reading;
        EXPECT_EQ(FaultOf([&] { reading = ReadConductivity(c.conductivity, c.temperature); }),
                  "no fault")
            << static_cast<double>(c.conductivity) << " at " << static_cast<double>(c.temperature);
        EXPECT_FALSE(reading) << static_cast<double>(c.conductivity) << " at "
                              << static_cast<double>(c.temperature);
    }
    EXPECT_FALSE(PracticalSalinity(0, 25));
}

TEST(SpecificGravity25, PureWaterIsOne) {
    EXPECT_EQ(SpecificGravity25(0), 1);
    EXPECT_GT(SpecificGravity25(2), 1);
}

}  // namespace
