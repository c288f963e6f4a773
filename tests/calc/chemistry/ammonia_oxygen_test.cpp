/*
 * Checks the free ammonia and oxygen calculation against published values, high-precision
 * reference numbers and the text shown on the page. The early tests take the parts one at a time:
 * the fraction, the pK, the nitrogen conversion and the oxygen solubility. Later ones follow
 * SolveAmmoniaOxygen through all its steps, then try whole sets of inputs, the limits of the
 * fields and impossible water. Expected numbers are mostly given as text, so that the digits
 * written also say how closely a result is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../fault_of.h"
#include "../printed_value.h"
#include "calc/chemistry/ammonia_oxygen.h"
#include "calc/format_fixed.h"

namespace {

using Unit = AmmoniaTestUnit;

// The four results as the page writes them.
std::vector<std::string> Shown(const AmmoniaOxygenInputs& in) {
    const AmmoniaOxygen r = SolveAmmoniaOxygen(in);
    // Each result has its own number of decimals and a decimal comma. The defaults give 6.1596 as
    // 6,16, then 0.01454 as 0,015, then 6.7706 as 6,77, and 96.004 as 96.
    return {FormatFixed(r.freePercent, 8, 2, ","), FormatFixed(r.freeAmmonia, 8, 3, ","),
            FormatFixed(r.oxygenSaturation, 8, 2, ","), FormatFixed(r.oxygenPercent, 8, 0, ",")};
}

// The fields are filled by position: temperature, salinity, pH, measured ammonia, its unit,
// measured oxygen. Swapping the first two would still compile.
constexpr AmmoniaOxygenInputs kDefaults = {25, 35, 8.20L, 0.25L, Unit::Ammonium, 6.50L};

// The examples of the R package wq (ammFrac, total scale), which leaves the
// constant per kg of water: its four decimals from the molal pK, and this
// page's fractions, per kg of seawater, beside them.
TEST(AmmoniaOxygen, ReproducesTheExamplesOfWq) {
    const struct {
        long double ph, temperature, salinity;
        const char* molal;
        const char* wq;
        const char* seawater;
    } cases[] = {
        {8.00L, 10, 0, "0.0182989186", "0.0183", "0.01829891861"},
        {8.00L, 25, 0, "0.0538698636", "0.0539", "0.05386986361"},
        {8.00L, 25, 35, "0.0555735582", "0.0556", "0.05372377754"},
        {7.80L, 25, 35, "0.0357987416", "0.0358", "0.03458306857"},
    };
    for (const auto& c : cases) {
        // The fraction follows from the distance between pK and pH. At 25 °C in fresh water the pK
        // is 9.244605, so at pH 8 it is 1 / (1 + 10^1.244605) = 0.05387.
        const long double molal =
            FreeAmmoniaFraction(AmmoniumPkMolal(c.salinity, c.temperature), c.ph);
        ExpectPrinted({"f from the molal pK", molal, c.molal});
        // The same value as above, checked now only to the four decimals that wq gives.
        ExpectPrinted({"f as wq rounds it", molal, c.wq});
        // In fresh water this equals the molal result. At salinity 35 it is lower, 0.0537 against
        // 0.0556, because the pK per kg of seawater is higher.
        ExpectPrinted({"f of this page",
                       FreeAmmoniaFraction(AmmoniumPk(c.salinity, c.temperature), c.ph),
                       c.seawater});
    }
}

TEST(AmmoniaOxygen, AmmoniumPkAcrossTheFittedRange) {
    // The two pK columns differ by an amount that changes with salinity but not with temperature:
    // 0.01555 at 35 psu for 0, 25 and 40 °C, 0.00219 at 5 psu, and nothing in fresh water.
    const struct {
        long double temperature, salinity;
        const char* molal;
        const char* seawater;
    } cases[] = {
        {25, 0, "9.244605", "9.244605"},       {25, 35, "9.230299934", "9.245851385"},
        {0, 35, "10.14164731", "10.15719877"}, {40, 35, "8.731669389", "8.74722084"},
        {25, 5, "9.216577712", "9.218765543"}, {25, 40, "9.237614055", "9.25543331"},
        {10, 20, "9.734506718", "9.74332496"}, {40, 5, "8.754415906", "8.756603737"},
        {0, 40, "10.15470869", "10.17252795"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.temperature) << " °C, "
                                          << static_cast<double>(c.salinity) << " psu");
        ExpectPrinted({"pK molal", AmmoniumPkMolal(c.salinity, c.temperature), c.molal});
        ExpectPrinted({"pK", AmmoniumPk(c.salinity, c.temperature), c.seawater});
    }
    // Fresh water: the published pK at 25 °C, unchanged.
    EXPECT_EQ(AmmoniumPkMolal(0, 25), 9.244605L);
    // Exact equality, so the step from water to seawater must drop out completely at salinity 0
    // and not just become small.
    EXPECT_EQ(AmmoniumPk(0, 25), 9.244605L);

    // The pH goes straight into the fraction here, as a value on the total scale. That is why 25
    // °C gives 0.0826, while the page's default case gives 0.0616: there the entered 8.20 is first
    // converted to 8.063.
    const struct {
        long double temperature;
        const char* fraction;
    } at820[] = {{25, "0.08255243134"}, {0, "0.01091527616"}, {40, "0.2209700104"}};
    for (const auto& c : at820) {
        ExpectPrinted({"f at pH 8.20, 35 psu",
                       FreeAmmoniaFraction(AmmoniumPk(35, c.temperature), 8.20L), c.fraction});
    }
}

TEST(AmmoniaOxygen, TheTestsUnitsAsAmmoniaNitrogen) {
    // 0.25 mg/l of ammonium holds 0.25 · 14.007 / 18.039 = 0.19412 mg/l of nitrogen.
    EXPECT_EQ(AsPrinted(AmmoniaNitrogen(0.25L, Unit::Ammonium), "0.194121071013"),
              "0.194121071013");
    // One molar mass of either form must give one molar mass of nitrogen. EXPECT_NEAR compares as
    // double, where neighbours near 14 lie about 1.8e-15 apart, so this tolerance asks for the
    // same double.
    EXPECT_NEAR(AmmoniaNitrogen(17.031L, Unit::Ammonia), 14.007L, 1e-17L);
    EXPECT_NEAR(AmmoniaNitrogen(18.039L, Unit::Ammonium), 14.007L, 1e-17L);
    // An amount already given as nitrogen must pass through unchanged, to the last bit.
    EXPECT_EQ(AmmoniaNitrogen(0.25L, Unit::Nitrogen), 0.25L);
}

// Garcia & Gordon's own check value (t68 = 10 °C, S 35), the same fit in
// mL/L against OCMIP-2's (mol/m³ at 22.3916 l/mol), a point of the check data
// of TEOS-10's GSW toolbox (with its temperature taken to IPTS-68), and an
// entered 10,0 °C.
TEST(AmmoniaOxygen, OxygenSolubilityMatchesPublishedCheckValues) {
    // The temperature argument is on the t68 scale, so this 10 is not the same as 10 °C typed on
    // the page, which the last check of this test covers.
    const long double at10 = OxygenSolubility(kBensonKrauseMicromolPerKg, 35, 10);
    ExpectPrinted({"C at t68 = 10, S 35", at10, "274.6098319"});
    ExpectPrinted({"Garcia & Gordon (1992)", at10, "274.610"});

    // Other coefficients for the same formula. The unit of the result comes from the coefficients
    // alone, so this checks the formula apart from the page's own set.
    const OxygenSolubilityFit millilitresPerLitre = {
        {2.00907L, 3.22014L, 4.05010L, 4.94457L, -0.256847L, 3.88767L},
        {-6.24523e-3L, -7.37614e-3L, -1.03410e-2L, -8.17083e-3L},
        -4.88682e-7L,
    };
    // Millilitres per litre divided by litres per mole gives millimoles per litre, which is the
    // same number as mol/m³.
    const long double ocmip = OxygenSolubility(millilitresPerLitre, 35, 10) / 22.3916L;
    ExpectPrinted({"mL/L fit, mol/m³", ocmip, "0.2820150"});
    ExpectPrinted({"OCMIP-2", ocmip, "0.282015"});

    const long double gsw = OxygenSolubility(kBensonKrauseMicromolPerKg, 34.306287392599714L,
                                             Ipts68Temperature(27.961999999999996L));
    // The tolerance is relative, 1.5e-15 of the value or about 3e-13, close to the limit of
    // double.
    EXPECT_NEAR(gsw, 197.84373590735021L, 197.84373590735021L * 1.5e-15L);

    // The solver takes the entered 10 to t68 = 10.0024 first, so the solubility comes out slightly
    // below the 274.6098 found above.
    ExpectPrinted({"C at an entered 10,0 °C, S 35",
                   SolveAmmoniaOxygen({10, 35, 8.2L, 0, Unit::Ammonium, 0}).oxygenSolubility,
                   "274.5956645"});
}

// From the solubility through the density to mg/l, at round inputs; and the
// densities Fofonoff & Millard (1983) print for the equation of state.
TEST(AmmoniaOxygen, OxygenAtSaturationInMilligramsPerLitre) {
    // The saturation is the solubility times the density times the molar mass of O2. At 25 °C and
    // 35 psu that is 206.7668 · 1023.343 · 31.998e-6 = 6.7706 mg/l.
    const struct {
        long double temperature, salinity;
        const char* solubility;
        const char* density;
        const char* saturation;
    } cases[] = {
        {0, 0, "457.00573", "999.842594", "14.620968"},
        {0, 5, "439.558055", "1003.913134", "14.120017"},
        {10, 35, "274.595664", "1026.952412", "9.0233298"},
        {25, 0, "258.967628", "997.0479575", "8.2619842"},
        {25, 35, "206.766791", "1023.343058", "6.7705643"},
        {28, 38, "193.15989", "1024.654936", "6.3331157"},
        {40, 40, "159.510571", "1021.678791", "5.2146682"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.temperature) << " °C, "
                                          << static_cast<double>(c.salinity) << " psu");
        // Only temperature and salinity matter to the three values checked, so the pH and the
        // measured amounts are mere fillers.
        const AmmoniaOxygen r =
            SolveAmmoniaOxygen({c.temperature, c.salinity, 8.2L, 0, Unit::Ammonium, 0});
        ExpectPrinted({"C, µmol/kg", r.oxygenSolubility, c.solubility});
        ExpectPrinted({"density", r.density, c.density});
        ExpectPrinted({"O2 at saturation, mg/l", r.oxygenSaturation, c.saturation});
    }
    // Salinity comes first in this table, the other way round from the one above. The call below
    // puts the two back in the solver's order.
    const struct {
        long double salinity, temperature;
        const char* density;
    } densities[] = {
        {35, 25, "1023.34306"}, {35, 5, "1027.67547"}, {0, 25, "997.04796"}, {0, 5, "999.96675"}};
    for (const auto& d : densities) {
        ExpectPrinted(
            {"density",
             SolveAmmoniaOxygen({d.temperature, d.salinity, 8.2L, 0, Unit::Ammonium, 0}).density,
             d.density});
    }
}

// The page's defaults, every step on the way to the four results.
TEST(AmmoniaOxygen, DefaultCaseStepByStep) {
    const AmmoniaOxygen r = SolveAmmoniaOxygen(kDefaults);
    // Listed in the order of the calculation, so the earliest row that fails shows where it went
    // wrong. The entered pH becomes 8.20 + log10(0.71340 / 0.97796) = 8.0630, and NH3 is 0.194121
    // · 0.0615962 · 17.031 / 14.007 = 0.0145386.
    const Printed steps[] = {
        {"KS", r.scales.ks, "0.100302071073"},
        {"KF", r.scales.kf, "0.00236550079561"},
        {"Z", r.scales.freeToTotal, "1.28150399918"},
        {"s2t", r.scales.seawaterToTotal, "0.977957448102"},
        {"fH", r.scales.activityCoefficient, "0.71340431875"},
        {"pH_T", r.phTotal, "8.06301577549"},
        {"pKm", r.pkMolal, "9.23029993355"},
        {"pK*a", r.pk, "9.24585138541"},
        {"f", r.freeFraction, "0.0615962302643"},
        {"f·100", r.freePercent, "6.15962302643"},
        {"TAN", r.ammoniaNitrogen, "0.194121071013"},
        {"NH3", r.freeAmmonia, "0.0145385747219"},
        {"t68", r.temperature68, "25.006"},
        {"Ts", r.scaledTemperature, "-0.0876177108175"},
        {"C", r.oxygenSolubility, "206.766791040"},
        {"rho", r.density, "1023.34305848"},
        {"O2sat", r.oxygenSaturation, "6.77056434397"},
        {"O2pct", r.oxygenPercent, "96.0038140069"},
    };
    for (const Printed& step : steps) {
        ExpectPrinted(step);
    }
    EXPECT_EQ(Shown(kDefaults), (std::vector<std::string>{"6,16", "0,015", "6,77", "96"}));
}

TEST(AmmoniaOxygen, WholePageAtSeveralInputs) {
    // The first three rows differ only in the unit of the same 0.25 mg/l, which changes the free
    // ammonia and nothing else. The fourth has four times the ammonium and gives four times the
    // result. The last two sit at opposite corners of the fields.
    const struct {
        AmmoniaOxygenInputs in;
        const char* percent;
        const char* ammonia;
        const char* saturation;
        const char* oxygen;
        std::vector<std::string> shown;
    } cases[] = {
        {kDefaults,
         "6.15962302643",
         "0.0145385747219",
         "6.77056434397",
         "96.0038140069",
         {"6,16", "0,015", "6,77", "96"}},
        {{25, 35, 8.20L, 0.25L, Unit::Ammonia, 6.50L},
         "6.15962302643",
         "0.0153990575661",
         "6.77056434397",
         "96.0038140069",
         {"6,16", "0,015", "6,77", "96"}},
        {{25, 35, 8.20L, 0.25L, Unit::Nitrogen, 6.50L},
         "6.15962302643",
         "0.0187235917333",
         "6.77056434397",
         "96.0038140069",
         {"6,16", "0,019", "6,77", "96"}},
        {{25, 35, 8.20L, 1, Unit::Ammonium, 6.50L},
         "6.159623026",
         "0.05815429889",
         "6.770564344",
         "96.00381401",
         {"6,16", "0,058", "6,77", "96"}},
        {{27, 34, 8.30L, 0.50L, Unit::Ammonium, 7.20L},
         "8.747615084",
         "0.04129403861",
         "6.583958703",
         "109.3567005",
         {"8,75", "0,041", "6,58", "109"}},
        {{0, 5, 6, 10, Unit::Nitrogen, 20},
         "0.006190482899",
         "0.0007526958967",
         "14.1200168",
         "141.642891",
         {"0,01", "0,001", "14,12", "142"}},
        {{40, 40, 9.50L, 10, Unit::Nitrogen, 0},
         "78.96706759",
         "9.601543",
         "5.214668215",
         "0",
         {"78,97", "9,602", "5,21", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<double>(c.in.temperature) << " °C, "
                     << static_cast<double>(c.in.salinity) << " psu, pH "
                     << static_cast<double>(c.in.ph) << ", " << static_cast<double>(c.in.ammonia)
                     << " mg/l as " << static_cast<int>(c.in.unit) << ", O2 "
                     << static_cast<double>(c.in.oxygen));
        const AmmoniaOxygen r = SolveAmmoniaOxygen(c.in);
        ExpectPrinted({"f·100", r.freePercent, c.percent});
        ExpectPrinted({"NH3", r.freeAmmonia, c.ammonia});
        ExpectPrinted({"O2sat", r.oxygenSaturation, c.saturation});
        ExpectPrinted({"O2pct", r.oxygenPercent, c.oxygen});
        // Compares the page's text as well, since rounding can go wrong where the number is right:
        // 0.00075 must show as 0,001.
        EXPECT_EQ(Shown(c.in), c.shown);
    }
}

// No ammonia is no free ammonia, exactly; no oxygen is 0 %.
TEST(AmmoniaOxygen, NothingMeasuredShowsZero) {
    for (const Unit unit : {Unit::Ammonium, Unit::Ammonia, Unit::Nitrogen}) {
        const AmmoniaOxygenInputs in = {25, 35, 8.20L, 0, unit, 0};
        const AmmoniaOxygen r = SolveAmmoniaOxygen(in);
        EXPECT_EQ(r.freeAmmonia, 0);
        EXPECT_EQ(r.oxygenPercent, 0);
        // The fraction and the saturation don't depend on the measured amounts, so they keep the
        // values of the default case.
        EXPECT_EQ(Shown(in), (std::vector<std::string>{"6,16", "0,000", "6,77", "0"}));
    }
}

// Over the whole box of the fields (every 2 °C and 2.5 psu at both ends of
// the pH, and at every corner of all six inputs) nothing faults and every
// quantity lies within its range.
TEST(AmmoniaOxygen, TheCornersOfTheInputsStayInRange) {
    int points = 0;
    // Steps of 2 and 2.5 are exact in binary, so both loops really reach 40 and no rounding error
    // drops the last pass.
    for (long double t = 0; t <= 40; t += 2) {
        for (long double S = 5; S <= 40; S += 2.5L) {
            for (const long double ph : {6.0L, 9.5L}) {
                const AmmoniaOxygenInputs in = {t, S, ph, 10, Unit::Nitrogen, 20};
                AmmoniaOxygen r;
                // Must pass before the ranges are looked at, since a calculation that faulted
                // would leave nothing meaningful in r.
                ASSERT_EQ(FaultOf([&] { r = SolveAmmoniaOxygen(in); }), "no fault");
                SCOPED_TRACE(::testing::Message()
                             << static_cast<double>(t) << " °C, " << static_cast<double>(S)
                             << " psu, pH " << static_cast<double>(ph));
                EXPECT_GE(r.scales.activityCoefficient, 0.6553L);
                EXPECT_LE(r.scales.activityCoefficient, 0.8312L);
                EXPECT_GE(r.scales.seawaterToTotal, 0.9741L);
                EXPECT_LE(r.scales.seawaterToTotal, 0.9948L);
                EXPECT_GE(r.phTotal, 5.822L);
                EXPECT_LE(r.phTotal, 9.427L);
                EXPECT_GE(r.pk, 8.737L);
                EXPECT_LE(r.pk, 10.173L);
                EXPECT_GE(r.freeFraction, 5.68e-5L);
                EXPECT_LE(r.freeFraction, 0.796L);
                // The two limits sit just outside the extremes met elsewhere in these tests:
                // 5.2147 at 40 °C and 40 psu, and 14.1200 at 0 °C and 5 psu.
                EXPECT_GE(r.oxygenSaturation, 5.214L);
                EXPECT_LE(r.oxygenSaturation, 14.121L);
                // The largest reading over the smallest saturation: 20 / 5.21467 is 383.53 %.
                EXPECT_LE(r.oxygenPercent, 383.6L);
                EXPECT_LE(r.freeAmmonia, 9.668L);
                ++points;
            }
        }
    }
    // Shows that the loops covered the whole grid: 21 temperatures, 15 salinities and 2 pH values
    // make 630 points.
    EXPECT_EQ(points, 21 * 15 * 2);

    for (const long double t : {0.0L, 40.0L}) {
        for (const long double S : {5.0L, 40.0L}) {
            for (const long double ph : {6.0L, 9.5L}) {
                for (const long double ammonia : {0.0L, 10.0L}) {
                    for (const Unit unit : {Unit::Ammonium, Unit::Ammonia, Unit::Nitrogen}) {
                        for (const long double oxygen : {0.0L, 20.0L}) {
                            const AmmoniaOxygenInputs in = {t, S, ph, ammonia, unit, oxygen};
                            std::vector<std::string> shown;
                            ASSERT_EQ(FaultOf([&] { shown = Shown(in); }), "no fault");
                            const AmmoniaOxygen r = SolveAmmoniaOxygen(in);
                            EXPECT_GT(r.freeFraction, 0);
                            EXPECT_LT(r.freeFraction, 1);
                            EXPECT_GE(r.freeAmmonia, 0);
                            // The limit is all the ammonia being free and the entry being
                            // nitrogen, which weighs more as NH3: 10 mg/l gives at most 12.16. The
                            // other units hold less nitrogen, so they stay below it too.
                            EXPECT_LE(r.freeAmmonia, ammonia * 17.031L / 14.007L);
                            EXPECT_GT(r.oxygenSaturation, 0);
                            EXPECT_GE(r.oxygenPercent, 0);
                            for (const std::string& text : shown) {
                                // Allows only digits and the comma, so a minus sign, an exponent,
                                // a space or the text of a NaN or infinity would all fail.
                                EXPECT_EQ(text.find_first_not_of("0123456789,"), std::string::npos)
                                    << text;
                            }
                        }
                    }
                }
            }
        }
    }
}

// A value typed and not yet clamped that leaves no water to speak of faults
// rather than showing a NaN.
TEST(AmmoniaOxygen, ImpossibleWaterFaults) {
    const AmmoniaOxygenInputs cases[] = {
        {-273.15L, 35, 8.2L, 0.25L, Unit::Ammonium, 6.5L},  // no temperature at all
        {-300, 35, 8.2L, 0.25L, Unit::Ammonium, 6.5L},
        {400, 35, 8.2L, 0.25L, Unit::Ammonium, 6.5L},   // beyond the oxygen fit's pole
        {25, 1000, 8.2L, 0.25L, Unit::Ammonium, 6.5L},  // the ionic strength changes sign
    };
    for (const AmmoniaOxygenInputs& in : cases) {
        // Any fault will do, whichever step raises it, so the check only rules out the answer that
        // stands for none.
        EXPECT_NE(FaultOf([&in] { SolveAmmoniaOxygen(in); }), "no fault")
            << static_cast<double>(in.salinity) << " psu, " << static_cast<double>(in.temperature)
            << " °C";
    }
}

}  // namespace
