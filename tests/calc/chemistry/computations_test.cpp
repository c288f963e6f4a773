#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../fault_of.h"
#include "calc/chemistry/balling.h"
#include "calc/chemistry/balling_consumption.h"
#include "calc/chemistry/buffer.h"
#include "calc/chemistry/calcium.h"
#include "calc/chemistry/nutrients.h"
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
        // 2731.85 and 2769.05 in decimals; the doubles lie below and above.
        {0, 1000, 500, CalciumChlorideHydrate::Hexahydrate, "2731,8"},
        {0, 1000, 1000, CalciumChlorideHydrate::Anhydrous, "2769,1"},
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
    // 27 mg of calcium: here the extended constant nearest 2.76905 would give
    // another double.
    EXPECT_EQ(CalciumDose(0, 1, 27, CalciumChlorideHydrate::Anhydrous),
              static_cast<double>(27.0L / 1000 * static_cast<long double>(2.76905)));
    EXPECT_NE(CalciumDose(0, 1, 27, CalciumChlorideHydrate::Anhydrous),
              static_cast<double>(27.0L / 1000 * 2.76905L));
    EXPECT_EQ(CalciumDose(430, 390, 0, CalciumChlorideHydrate::Anhydrous), 0.0);
    EXPECT_TRUE(std::signbit(CalciumDose(430, 390, 0, CalciumChlorideHydrate::Anhydrous)));
}

TEST(BallingMasses, FormsSodasAndVolumes) {
    using H = CalciumChlorideHydrate;
    struct Case {
        long double volume;
        H form;
        SodaKind soda;
        const char* calciumChloride;
        const char* buffer;
        const char* saltMix;
    };
    const Case cases[] = {
        {5, H::Anhydrous, SodaKind::Bicarbonate, "269,5", "410,0", "125,0"},
        {5, H::Dihydrate, SodaKind::Carbonate, "356,0", "257,5", "125,0"},
        {5, H::Hexahydrate, SodaKind::Bicarbonate, "530,8", "410,0", "125,0"},
        // 318.45: narrowed to double it would show 318,4.
        {3, H::Hexahydrate, SodaKind::Bicarbonate, "318,5", "246,0", "75,0"},
        {1000, H::Hexahydrate, SodaKind::Carbonate, "106150,0", "51500,0", "25000,0"},
        {0, H::Hexahydrate, SodaKind::Carbonate, "0,0", "0,0", "0,0"},
    };
    for (const Case& c : cases) {
        const BallingSolutionMasses m = BallingMasses(c.volume, c.form, c.soda);
        EXPECT_EQ(FormatFixed(m.calciumChloride, 8, 1, ","), c.calciumChloride) << c.volume;
        EXPECT_EQ(FormatFixed(m.soda, 8, 1, ","), c.buffer) << c.volume;
        EXPECT_EQ(FormatFixed(m.saltMix, 8, 1, ","), c.saltMix) << c.volume;
    }
}

TEST(BallingMasses, KeepsExtendedPrecision) {
    // The extended constant nearest 106.15 is not the double nearest it; the
    // mass is the extended product, never narrowed.
    const BallingSolutionMasses m =
        BallingMasses(3, CalciumChlorideHydrate::Hexahydrate, SodaKind::Bicarbonate);
    EXPECT_EQ(m.calciumChloride, 3 * 106.15L);
    EXPECT_NE(m.calciumChloride, static_cast<long double>(3 * 106.15));
    EXPECT_EQ(
        BallingMasses(7, CalciumChlorideHydrate::Dihydrate, SodaKind::Carbonate).calciumChloride,
        7 * 71.2L);
}

TEST(BufferDose, SodasSignsAndFractions) {
    struct Case {
        long double current, required, volume;
        SodaKind soda;
        const char* shown;
    };
    const Case cases[] = {
        {6, 8, 500, SodaKind::Bicarbonate, "30,0"},
        {6, 8, 500, SodaKind::Carbonate, "18,8"},
        {8, 6, 500, SodaKind::Bicarbonate, "-30,0"},
        {7, 7, 500, SodaKind::Bicarbonate, "0,0"},
        {6.5L, 8, 100, SodaKind::Bicarbonate, "4,5"},
        {0, 100, 10000000, SodaKind::Carbonate, "18841000,0"},
        // 3.15 just below in extended precision, yet 3.15 to 18 digits; the
        // double nearest it would show 3,1.
        {0, 2.1L, 50, SodaKind::Bicarbonate, "3,2"},
    };
    for (const Case& c : cases) {
        const long double dose = BufferDose(c.current, c.required, c.volume, c.soda);
        EXPECT_EQ(FormatFixed(dose, 8, 1, ","), c.shown)
            << c.current << " " << c.required << " " << c.volume;
    }
    // The carbonate factor is the extended constant, applied after the division.
    EXPECT_EQ(BufferDose(6, 8, 500, SodaKind::Carbonate), 10 * 1.8841L);
}

namespace nutrients {

using Rows = std::array<NutrientRowChoice, kNutrientRowCount>;

// One salt in one row, nothing elsewhere.
Rows Only(int row, int item, long double mass) {
    Rows rows{};
    rows[row] = {item, mass};
    return rows;
}

std::string Shown(const NutrientResults& ppm) {
    std::string text;
    for (double value : ppm) {
        text += value == 0 ? "-" : FormatFixed(value, 8, 2, ",");
        text += " ";
    }
    return text;
}

TEST(SaltListItems, ListTheSaltsOfEachRow) {
    const std::vector<std::vector<std::string_view>> expected = {
        {"Не вносится", "KNO3", "Ca(NO3)2+4(H2O)"},
        {"Не вносится", "KH2PO4", "K2HPO4", "NaH2PO4", "Na2HPO4"},
        {"Не вносится", "K2SO4", "KH2PO4", "K2HPO4", "KNO3", "K2CO3", "KCl"},
        {"Не вносится", "CaCO3", "CaCl2", "CaCl2+2H2O", "CaCl2+6H2O", "CaMg(CO3)2", "Ca(NO3)2+4H2O",
         "(CaSO4)2+H2O"},
        {"Не вносится", "MgSO4+7H2O", "MgCO3", "CaMg(CO3)2"},
        {"Не вносится", "Iron Fe 10% DPTA", "Глюконат железа", "EDTA"},
    };
    for (int row = 0; row < kNutrientRowCount; ++row) {
        EXPECT_EQ(SaltListItems(row), expected[row]) << "row " << row;
    }
}

// Every salt of every list with 10 g in 100 litres of powders: its
// percentages, as ppm, land on the nutrients it carries.
TEST(NutrientConcentrations, EverySaltCarriesItsNutrients) {
    struct Case {
        int row, item;
        const char* shown;  // NO3 PO4 K Ca Mg Fe; "-" for zero
    };
    const Case cases[] = {
        {0, 0, "- - - - - - "},         {0, -1, "- - - - - - "},
        {0, 1, "61,33 - 38,67 - - - "}, {0, 2, "52,51 - - 16,97 - - "},
        {1, 1, "- 69,79 28,73 - - - "}, {1, 2, "- 54,53 44,90 - - - "},
        {1, 3, "- 79,16 - - - - "},     {1, 4, "- 66,90 - - - - "},
        {2, 1, "- - 44,87 - - - "},     {2, 2, "- 69,79 28,73 - - - "},
        {2, 3, "- 54,53 44,90 - - - "}, {2, 4, "61,33 - 38,67 - - - "},
        {2, 5, "- - 56,58 - - - "},     {2, 6, "- - 52,45 - - - "},
        {3, 1, "- - - 40,04 - - "},     {3, 2, "- - - 36,11 - - "},
        {3, 3, "- - - 27,26 - - "},     {3, 4, "- - - 18,29 - - "},
        {3, 5, "- - - 21,73 13,18 - "}, {3, 6, "52,51 - - 16,97 - - "},
        {3, 7, "- - - 27,61 - - "},     {4, 1, "- - - - 9,86 - "},
        {4, 2, "- - - - 28,83 - "},     {4, 3, "- - - 21,73 13,18 - "},
        {5, 1, "- - - - - 10,00 "},     {5, 2, "- - - - - 12,50 "},
        {5, 3, "- - - - - 13,30 "},
    };
    for (const Case& c : cases) {
        const NutrientResults ppm =
            NutrientConcentrations(Only(c.row, c.item, 10), DosingMode::Powders, 1000, 20, 100);
        EXPECT_EQ(Shown(ppm), c.shown) << "row " << c.row << " item " << c.item;
    }
}

TEST(NutrientConcentrations, SumsAcrossRowsAndScalesBySolution) {
    Rows twice{};
    twice[0] = {1, 10};  // KNO3 in the nitrate row
    twice[2] = {4, 10};  // KNO3 in the potassium row
    EXPECT_EQ(Shown(NutrientConcentrations(twice, DosingMode::Powders, 1000, 20, 100)),
              "122,66 - 77,34 - - - ");

    const Rows kno3 = Only(0, 1, 10);
    EXPECT_EQ(Shown(NutrientConcentrations(kno3, DosingMode::Solution, 1000, 20, 100)),
              "1,23 - 0,77 - - - ");
    EXPECT_EQ(Shown(NutrientConcentrations(kno3, DosingMode::Solution, 1000, 0, 100)),
              "- - - - - - ");
    // The solution volumes play no part with powders, even at 0.
    EXPECT_EQ(Shown(NutrientConcentrations(kno3, DosingMode::Powders, 0, 0, 100)),
              "61,33 - 38,67 - - - ");
    EXPECT_EQ(Shown(NutrientConcentrations(Only(0, 1, 0), DosingMode::Powders, 1000, 20, 100)),
              "- - - - - - ");
}

TEST(NutrientConcentrations, FollowsTheDoubleAndExtendedSteps) {
    // Each sum is stored as double after its extended product and addition,
    // the ratio is a double, and each result is narrowed once at the end. The
    // cases are chosen so that holding any of these in the other precision,
    // or multiplying the ratio by 10 first, changes the last bit.
    struct Case {
        long double kno3, kno3Again, calciumNitrate;
        long double solution, dosed, tank;
    };
    const Case cases[] = {
        {796.73L, 225.81L, 690.31L, 8645, 290, 8520},
        {434.30L, 339.94L, 744.31L, 1305, 685, 4170},
    };
    for (const Case& c : cases) {
        Rows rows{};
        rows[0] = {1, c.kno3};
        rows[2] = {4, c.kno3Again};
        rows[3] = {6, c.calciumNitrate};
        const NutrientResults ppm =
            NutrientConcentrations(rows, DosingMode::Solution, c.solution, c.dosed, c.tank);

        const double ratio = static_cast<double>(c.dosed / c.solution);
        double no3 = 0;
        no3 = static_cast<double>(c.kno3 * 61.33L + no3);
        no3 = static_cast<double>(c.kno3Again * 61.33L + no3);
        no3 = static_cast<double>(c.calciumNitrate * 52.51L + no3);
        EXPECT_EQ(ppm[0], static_cast<double>(no3 / c.tank * ratio * 10)) << c.kno3;
    }
}

TEST(NutrientConcentrations, ZeroVolumesFault) {
    const std::string byZero = "Floating point division by zero";
    const std::string invalid = "Invalid floating point operation";
    const Rows none{};
    const Rows kno3 = Only(0, 1, 10);
    const Rows phosphate = Only(1, 3, 10);  // carries no nitrate
    struct Case {
        const char* what;
        Rows rows;
        DosingMode mode;
        long double solution, dosed, tank;
        std::string fault;
    };
    const Case cases[] = {
        {"no salt, tank 0", none, DosingMode::Powders, 1000, 20, 0, invalid},
        {"nitrate, tank 0", kno3, DosingMode::Powders, 1000, 20, 0, byZero},
        {"nitrate of 0 g, tank 0", Only(0, 1, 0), DosingMode::Powders, 1000, 20, 0, invalid},
        {"phosphate only, tank 0", phosphate, DosingMode::Powders, 1000, 20, 0, invalid},
        {"solution 0, dosed 20", kno3, DosingMode::Solution, 0, 20, 100, byZero},
        {"solution 0, dosed 0", kno3, DosingMode::Solution, 0, 0, 100, invalid},
        {"solution 0 before tank 0", none, DosingMode::Solution, 0, 20, 0, byZero},
        {"solution 0 with powders", none, DosingMode::Powders, 0, 20, 100, "no fault"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            FaultOf([&] { NutrientConcentrations(c.rows, c.mode, c.solution, c.dosed, c.tank); }),
            c.fault)
            << c.what;
    }
}

}  // namespace nutrients

// Four computations carry the calcium share of anhydrous calcium chloride in
// constants of their own, each kept as printed: 2.76905 g of salt per g of
// calcium (the dose), 36.11 % calcium in the salt (the fertilizers), 53.9 g
// of salt per litre of Balling solution 1, and 19.46 mg of calcium per ml of
// that solution (the consumption). They are one fact: the molar masses give
// the first two to within their printed digits (2.76905 within 1e-4), and
// 53.9 g/l x 36.11 % is 19.46 mg/ml to the last digit printed.
TEST(CalciumChlorideShare, TheFourConstantsAgree) {
    const long double molarCa = 40.078L;
    const long double molarCaCl2 = molarCa + 2 * 35.453L;

    const long double saltPerCalcium = CalciumDose(0, 1000, 1, CalciumChlorideHydrate::Anhydrous);
    EXPECT_NEAR(saltPerCalcium, molarCaCl2 / molarCa, 1e-4 * saltPerCalcium);

    std::array<NutrientRowChoice, kNutrientRowCount> rows{};
    int row = -1;
    int item = -1;
    for (int r = 0; r < kNutrientRowCount && item < 0; ++r) {
        const auto items = SaltListItems(r);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i] == "CaCl2") {
                row = r;
                item = i;
            }
        }
    }
    ASSERT_GE(item, 0) << "no row lists CaCl2";
    rows[row] = {item, 1};  // 1 g into 1 litre: mg/l of calcium per g of salt
    const long double share =
        NutrientConcentrations(rows, DosingMode::Powders, 0, 0, 1)[static_cast<int>(Nutrient::Ca)] /
        1000;
    EXPECT_NEAR(share * 100, 100 * molarCa / molarCaCl2, 0.005);
    EXPECT_NEAR(saltPerCalcium * share, 1, 1e-3);

    const long double saltPerLitre =
        BallingMasses(1, CalciumChlorideHydrate::Anhydrous, SodaKind::Bicarbonate).calciumChloride;
    // 1 ppm less calcium in 1000 litres is 1000 mg, made good by 1000 / c ml.
    const long double calciumPerMillilitre =
        1000 / BallingConsumptionDoses(1, 0, 1, 1000, CalciumChlorideHydrate::Anhydrous,
                                       SodaKind::Bicarbonate)
                   .solution1;
    EXPECT_NEAR(calciumPerMillilitre, saltPerLitre * share, 0.005);
}

}  // namespace
