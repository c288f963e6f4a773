#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calc/chemistry/product_dose.h"
#include "calc/format_fixed.h"

namespace {

using enum DosedParameter;

// The strengths of the built-in products the worked cases use.
const ProductEffect kMagnesiumChloride = {Magnesium, 0.8365L, 1, 100};
const ProductEffect kBalling2Bicarbonate = {Kh, 1, 2.737L, 1};
const ProductEffect kBalling1Anhydrous = {Calcium, 1, 19.46L, 1};

std::string Shown(long double value, int digits = 1) {
    return FormatFixed(value, 8, digits, ",");
}

TEST(ProductDose, RaiseToTarget) {
    struct Case {
        ProductEffect effect;
        long double current, target, maxDaily, volume, portions;
        const char *total, *perDay, *perPortion;
        int days;
    };
    const Case cases[] = {
        // The magnesium page gives the same 334,6 g for this rise.
        {kMagnesiumChloride, 1250, 1330, 100, 500, 1, "334,6", "334,6", "334,60", 1},
        {kMagnesiumChloride, 1000, 1350, 100, 2000, 2, "5855,5", "1463,9", "731,94", 4},
        // At the target or above it: nothing, and no days.
        {kMagnesiumChloride, 1350, 1350, 100, 500, 1, "0,0", "0,0", "0,00", 0},
        {kMagnesiumChloride, 1400, 1350, 100, 500, 3, "0,0", "0,0", "0,00", 0},
        // No water needs no product, yet the days still follow the rise.
        {kBalling1Anhydrous, 400, 430, 20, 0, 1, "0,0", "0,0", "0,00", 2},
    };
    for (const Case& c : cases) {
        const ProductDose dose =
            RaiseDose(c.effect, c.current, c.target, c.maxDaily, c.volume, c.portions);
        const auto context = testing::Message() << static_cast<double>(c.current) << " -> "
                                                << static_cast<double>(c.target);
        EXPECT_EQ(Shown(dose.total), c.total) << context;
        EXPECT_EQ(Shown(dose.perDay), c.perDay) << context;
        EXPECT_EQ(Shown(dose.perPortion, 2), c.perPortion) << context;
        EXPECT_EQ(dose.days, c.days) << context;
    }
}

// The days are the rise divided by the daily limit, rounded up, counted in
// the field's units: a rise that is an exact multiple of the limit takes
// exactly that many days, even where the binary quotient lands just above it.
TEST(ProductDose, DaysAtExactMultiplesOfTheDailyLimit) {
    struct Case {
        ProductEffect effect;
        long double current, target, maxDaily;
        int days;
    };
    const Case cases[] = {
        {kBalling2Bicarbonate, 7.00L, 7.30L, 0.10L, 3},
        {kBalling2Bicarbonate, 7.00L, 7.31L, 0.10L, 4},
        {kBalling2Bicarbonate, 7.10L, 7.80L, 0.07L, 10},
        {kBalling2Bicarbonate, 6.90L, 7.00L, 0.10L, 1},
        {kBalling2Bicarbonate, 0.00L, 50.00L, 0.10L, 500},
        {kBalling1Anhydrous, 400, 460, 20, 3},
        {kBalling1Anhydrous, 400, 461, 20, 4},
        {kBalling1Anhydrous, 400, 401, 500, 1},
        {kMagnesiumChloride, 1000, 1300, 100, 3},
        {kMagnesiumChloride, 0, 3000, 1, 3000},
    };
    for (const Case& c : cases) {
        const ProductDose dose = RaiseDose(c.effect, c.current, c.target, c.maxDaily, 100, 1);
        EXPECT_EQ(dose.days, c.days)
            << static_cast<double>(c.current) << " -> " << static_cast<double>(c.target) << " by "
            << static_cast<double>(c.maxDaily);
        EXPECT_EQ(Shown(dose.perDay * dose.days, 6), Shown(dose.total, 6));
    }
}

TEST(ProductDose, ReplaceConsumption) {
    const ProductDose dose = ConsumptionDose(kBalling2Bicarbonate, 0.50L, 300, 4);
    EXPECT_EQ(Shown(dose.perDay), "54,8");
    EXPECT_EQ(Shown(dose.perPortion, 2), "13,70");
    EXPECT_EQ(dose.total, 0);
    EXPECT_EQ(dose.days, 0);

    const ProductDose dry = ConsumptionDose(kBalling2Bicarbonate, 0.50L, 0, 4);
    EXPECT_EQ(Shown(dry.perDay), "0,0");
    EXPECT_EQ(Shown(dry.perPortion, 2), "0,00");
}

TEST(ProductDose, DailyLimitComparedInTheFieldsUnits) {
    struct Case {
        DosedParameter parameter;
        long double daily, maxDaily;
        bool exceeds;
    };
    const Case cases[] = {
        {Kh, 0.30L, 0.30L, false}, {Kh, 0.31L, 0.30L, true}, {Kh, 0.10L, 0.1L, false},
        {Calcium, 20, 20, false},  {Calcium, 21, 20, true},  {Magnesium, 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExceedsDailyLimit(c.parameter, c.daily, c.maxDaily), c.exceeds)
            << static_cast<double>(c.daily) << " against " << static_cast<double>(c.maxDaily);
    }
}

// A product of two effects (a magnesium and calcium mix): a day's dose for
// one parameter raises the other by its own strength.
TEST(ProductDose, SideEffects) {
    const ProductEffect calcium = {Calcium, 10, 5, 100};      // 50 ppm·l per ml
    const ProductEffect magnesium = {Magnesium, 10, 3, 100};  // 30 ppm·l per ml
    const ProductDose dose = RaiseDose(calcium, 400, 420, 20, 500, 1);
    EXPECT_EQ(Shown(dose.perDay), "200,0");
    EXPECT_EQ(FormatFixed(SideEffectRise(magnesium, dose.perDay, 500), 8, 0, ","), "12");
    EXPECT_EQ(FormatFixed(SideEffectRise(kBalling2Bicarbonate, 10, 100), 8, 2, ","), "0,27");
    EXPECT_EQ(SideEffectRise(magnesium, dose.perDay, 0), 0);
}

// A parameter stated twice is found, whatever comes between; each parameter
// once is no repeat.
TEST(ProductDose, RepeatedParameter) {
    const ProductEffect ca = {Calcium, 10, 4, 100};
    const ProductEffect caAgain = {Calcium, 1, 1, 100};
    const ProductEffect kh = {Kh, 1, 1, 100};
    const ProductEffect mg = {Magnesium, 1, 1, 100};
    const struct {
        std::vector<ProductEffect> effects;
        std::optional<DosedParameter> repeated;
    } cases[] = {
        {{}, std::nullopt},       {{ca}, std::nullopt},         {{ca, kh, mg}, std::nullopt},
        {{ca, caAgain}, Calcium}, {{ca, kh, caAgain}, Calcium}, {{kh, mg, mg}, Magnesium},
        {{kh, kh, kh}, Kh},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepeatedParameter(c.effects), c.repeated) << c.effects.size() << " effects";
    }
}

TEST(ProductDose, StrengthAndDecimals) {
    EXPECT_EQ(FormatFixed(EffectStrength(kMagnesiumChloride), 8, 4, ","), "119,5457");
    EXPECT_EQ(FormatFixed(EffectStrength({Calcium, 2.76905L, 10, 100}), 8, 2, ","), "361,13");
    EXPECT_EQ(ParameterDecimals(Calcium), 0);
    EXPECT_EQ(ParameterDecimals(Kh), 2);
    EXPECT_EQ(ParameterDecimals(Magnesium), 0);
}

}  // namespace
