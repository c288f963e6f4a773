#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/chemistry/calcium.h"
#include "calc/format_fixed.h"

namespace {

TEST(CalciumDose, FormsAndSigns) {
    struct Case {
        long double current, required, volume;
        CalciumChlorideHydrate form;
        const char* shown;
    };
    const Case cases[] = {
        {390, 430, 500, CalciumChlorideHydrate::Anhydrous, "55,4"},
        {390, 430, 500, CalciumChlorideHydrate::Dihydrate, "73,3"},
        {390, 430, 500, CalciumChlorideHydrate::Hexahydrate, "109,3"},
        {430, 390, 500, CalciumChlorideHydrate::Anhydrous, "-55,4"},
        {430, 430, 500, CalciumChlorideHydrate::Anhydrous, "0,0"},
        {430, 390, 0, CalciumChlorideHydrate::Anhydrous, "0,0"},
        {0, 1000000, 1000000, CalciumChlorideHydrate::Hexahydrate, "5,4637E9"},
    };
    for (const Case& c : cases) {
        const double dose = CalciumDose(c.current, c.required, c.volume, c.form);
        EXPECT_EQ(FormatFixed(dose, 8, 1, ","), c.shown)
            << c.current << " " << c.required << " " << c.volume;
    }
}

TEST(CalciumDose, IsTheExtendedProductNarrowedToDouble) {
    // 20 g of calcium times the double nearest 2.76905, in extended precision.
    const long double expected = 20.0L * static_cast<long double>(2.76905);
    EXPECT_EQ(CalciumDose(390, 430, 500, CalciumChlorideHydrate::Anhydrous),
              static_cast<double>(expected));
    EXPECT_EQ(CalciumDose(430, 390, 0, CalciumChlorideHydrate::Anhydrous), 0.0);
    EXPECT_TRUE(std::signbit(CalciumDose(430, 390, 0, CalciumChlorideHydrate::Anhydrous)));
}

}  // namespace
