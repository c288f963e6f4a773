#include <gtest/gtest.h>

#include "../printed_value.h"
#include "calc/chemistry/ph_scales.h"

namespace {

// How far a pH meter's reading lies above the total scale, log10(s2t/fH),
// at the ends of the pages' temperatures and at two salinities.
TEST(PhScales, MeterReadingAboveTheTotalScale) {
    const struct {
        long double salinity, temperature;
        const char* difference;
    } cases[] = {
        {35, 0, "0.08484232"}, {35, 25, "0.1369842"}, {35, 40, "0.1722913"},
        {5, 0, "0.1284114"},   {5, 25, "0.1586835"},  {5, 40, "0.1779798"},
    };
    for (const auto& c : cases) {
        const PhScales scales = SeawaterPhScales(c.salinity, c.temperature);
        ExpectPrinted({"pH(NBS) - pH(total)", 8 - TotalScalePh(scales, 8), c.difference});
        EXPECT_NEAR(NbsScalePh(scales, TotalScalePh(scales, 8)), 8, 1e-17L);
    }
}

// S 35, 25 °C: the factors and the carbonate page's default pH 8.10.
TEST(PhScales, SeawaterAt25Degrees) {
    const PhScales s = SeawaterPhScales(35, 25);
    const Printed checks[] = {
        {"KS", s.ks, "0.100302071073"},
        {"KF", s.kf, "0.00236550079561"},
        {"Z", s.freeToTotal, "1.28150399918"},
        {"s2t", s.seawaterToTotal, "0.977957448102"},
        {"fH", s.activityCoefficient, "0.71340431875"},
        {"sw", s.waterToSeawater, "0.964825"},
        {"pH 8.10 on the total scale", TotalScalePh(s, 8.10L), "7.963015775"},
    };
    for (const Printed& check : checks) {
        ExpectPrinted(check);
    }
}

}  // namespace
