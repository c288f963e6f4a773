/*
 * Checks the seawater carbonate chemistry from its constants up to the text on the page.
 * SeawaterCarbonateConstants is compared with published values on its own. SolveCarbonateSystem,
 * which turns six inputs into constants, alkalinities and an optional speciation, is then checked
 * step by step, in its final results and at the limit where the speciation disappears. For aerated
 * water, AerationBalance supplies the sign change that SolveAeratedPh closes in on, and
 * ShownAerationEffect compares the measured with the aerated pH. The speciation is empty when no
 * carbonate alkalinity is left, so its presence has to be tested before it is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../fault_of.h"
#include "../printed_value.h"
#include "calc/chemistry/carbonate_system.h"
#include "calc/format_fixed.h"

namespace {

// The six results as the page writes them, or "—" for each.
std::vector<std::string> Shown(const CarbonateInputs& in) {
    const CarbonateSystem system = SolveCarbonateSystem(in);
    // One dash per result keeps the vector at six entries, so both outcomes can be compared with a
    // list of the same length.
    if (!system.speciation) {
        return std::vector<std::string>(6, "—");
    }
    const CarbonateResults& r = system.speciation->shown;
    // The decimals differ by field: none for pCO2, one for HCO3 and CO3, two for the others. With
    // the defaults 610.51 becomes "611" and 140.87 becomes "140,9".
    return {FormatFixed(r.co2, 8, 2, ","),   FormatFixed(r.pco2, 8, 0, ","),
            FormatFixed(r.hco3, 8, 1, ","),  FormatFixed(r.co3, 8, 1, ","),
            FormatFixed(r.omega, 8, 2, ","), FormatFixed(r.aeratedPh, 8, 2, ",")};
}

// In order: KH, measured pH, salinity, temperature, calcium and the CO2 of the air. The last two
// are both 420, so swapping them would go unnoticed with these inputs; other cases below give them
// different values.
constexpr CarbonateInputs kDefaults = {8, 8.10L, 35, 25, 420, 420};

// The check values of the constants at S 35, 25 °C, and the densities that
// Fofonoff & Millard (1983) print for the equation of state.
TEST(CarbonateSystem, ConstantsMatchTheirCheckValues) {
    // The two Kw entries are linked by the scale conversion: ln Kw on the seawater scale is
    // -30.433844 + 0.015 = -30.418844, and adding ln(seawaterToTotal) = ln(0.977957) = -0.022289
    // gives the -30.441133 of the total scale.
    const CarbonateConstants c = SeawaterCarbonateConstants(35, 25);
    // Most constants are compared as logarithms, the form of their check values, so mind which
    // rows use ln and which log10. The density is held in kg per litre, hence the factor 1000 to
    // reach the printed kg per cubic metre.
    const Printed checks[] = {
        {"ln K0", std::log(c.k0), "-3.561652"},
        {"log10 K1", std::log10(c.k1), "-5.8471529"},
        {"log10 K2", std::log10(c.k2), "-8.9659515"},
        {"ln KB", std::log(c.kb), "-19.796402"},
        {"ln Kw (seawater scale) - 0.015", c.lnKwSeawaterScale - 0.015L, "-30.433844"},
        {"ln Kw (total scale)", std::log(c.kw), "-30.441133"},
        {"ln KS", std::log(c.ks), "-2.2995689"},
        {"Ksp aragonite", c.kspAragonite, "6.48176e-7"},
        {"density 35 psu, 25 °C", SeawaterCarbonateConstants(35, 25).density * 1000, "1023.34306"},
        {"density 35 psu, 5 °C", SeawaterCarbonateConstants(35, 5).density * 1000, "1027.67547"},
        {"density 0 psu, 25 °C", SeawaterCarbonateConstants(0, 25).density * 1000, "997.04796"},
        {"density 0 psu, 5 °C", SeawaterCarbonateConstants(0, 5).density * 1000, "999.96675"},
    };
    for (const Printed& check : checks) {
        ExpectPrinted(check);
    }
}

// 100·K0 against the 216 entries of Weiss (1974), Table III, from 0 to 40 °C
// and 0 to 40 psu, each to the three decimals printed there.
TEST(CarbonateSystem, SolubilityMatchesWeissTableThree) {
    // These are the column heads: entry i of each row below belongs to salinities[i], so the two
    // must keep the same order and length.
    const long double salinities[] = {0, 10, 20, 30, 34, 35, 36, 38, 40};
    // The entries are kept as text because a number would lose the trailing zeros, as in "2.000",
    // and with them the count of printed decimals.
    const struct {
        long double temperature;
        const char* k0[9];
    } rows[] = {
        {0, {"7.758", "7.305", "6.880", "6.479", "6.325", "6.287", "6.249", "6.175", "6.101"}},
        {1, {"7.458", "7.024", "6.616", "6.232", "6.085", "6.048", "6.012", "5.941", "5.870"}},
        {2, {"7.174", "6.758", "6.367", "5.999", "5.857", "5.822", "5.788", "5.719", "5.651"}},
        {3, {"6.904", "6.506", "6.131", "5.777", "5.642", "5.608", "5.575", "5.509", "5.444"}},
        {4, {"6.649", "6.267", "5.907", "5.568", "5.438", "5.405", "5.374", "5.310", "5.248"}},
        {5, {"6.407", "6.040", "5.695", "5.369", "5.244", "5.213", "5.182", "5.122", "5.062"}},
        {6, {"6.177", "5.825", "5.493", "5.180", "5.060", "5.031", "5.001", "4.943", "4.885"}},
        {8, {"5.752", "5.427", "5.120", "4.831", "4.720", "4.693", "4.666", "4.612", "4.558"}},
        {10, {"5.367", "5.067", "4.784", "4.516", "4.413", "4.388", "4.363", "4.313", "4.263"}},
        {12, {"5.019", "4.741", "4.479", "4.231", "4.136", "4.112", "4.089", "4.042", "3.997"}},
        {14, {"4.703", "4.446", "4.202", "3.972", "3.884", "3.862", "3.840", "3.797", "3.755"}},
        {16, {"4.416", "4.177", "3.951", "3.738", "3.655", "3.635", "3.615", "3.575", "3.536"}},
        {18, {"4.155", "3.933", "3.723", "3.524", "3.448", "3.429", "3.410", "3.373", "3.336"}},
        {20, {"3.916", "3.710", "3.515", "3.330", "3.258", "3.241", "3.223", "3.189", "3.154"}},
        {22, {"3.699", "3.507", "3.325", "3.152", "3.086", "3.069", "3.053", "3.021", "2.989"}},
        {24, {"3.499", "3.321", "3.151", "2.990", "2.928", "2.912", "2.897", "2.867", "2.837"}},
        {26, {"3.317", "3.150", "2.992", "2.841", "2.783", "2.769", "2.755", "2.727", "2.699"}},
        {28, {"3.149", "2.994", "2.846", "2.705", "2.651", "2.638", "2.624", "2.598", "2.572"}},
        {30, {"2.995", "2.850", "2.712", "2.580", "2.530", "2.517", "2.505", "2.480", "2.455"}},
        {32, {"2.854", "2.718", "2.589", "2.466", "2.418", "2.406", "2.395", "2.372", "2.349"}},
        {34, {"2.723", "2.596", "2.476", "2.360", "2.316", "2.305", "2.294", "2.272", "2.250"}},
        {36, {"2.603", "2.484", "2.371", "2.263", "2.221", "2.211", "2.201", "2.180", "2.160"}},
        {38, {"2.492", "2.381", "2.275", "2.174", "2.134", "2.125", "2.115", "2.096", "2.077"}},
        {40, {"2.389", "2.285", "2.186", "2.091", "2.054", "2.045", "2.036", "2.018", "2.000"}},
    };
    // 24 temperatures times 9 salinities make 216 entries; the count at the end fails if a row is
    // lost from the table.
    int compared = 0;
    for (const auto& row : rows) {
        for (int i = 0; i < 9; ++i) {
            const long double k0 = SeawaterCarbonateConstants(salinities[i], row.temperature).k0;
            // The computed value is brought to the form of the table and compared as text, so it
            // has to round to the very same last digit rather than lie within a tolerance.
            EXPECT_EQ(AsPrinted(100 * k0, row.k0[i]), row.k0[i])
                << static_cast<double>(row.temperature) << " °C, "
                << static_cast<double>(salinities[i]) << " psu";
            ++compared;
        }
    }
    EXPECT_EQ(compared, 216);
}

// The page's defaults, every step on the way to the six results.
TEST(CarbonateSystem, DefaultCaseStepByStep) {
    const CarbonateSystem system = SolveCarbonateSystem(kDefaults);
    const CarbonateConstants& c = system.constants;
    // An ASSERT rather than an EXPECT, because the next line reads the speciation and the test has
    // to stop here if there is none.
    ASSERT_TRUE(system.speciation);
    const CarbonateSpeciation& s = *system.speciation;
    // Several steps can be followed by hand. pH_T is 8.10 + log10(fH) - log10(s2t) = 8.10 -
    // 0.146664 + 0.009680 = 7.963016, and the same shift of 0.136984 takes the aerated pH from
    // 8.107374 back to 8.244358. TA is per kilogram of water; times rho it is 2.8532e-3 per litre
    // for KH 8. CA equals HCO3 + 2 × CO3 = 2.256124e-3 + 4.481849e-4 = 2.704309e-3. CO2 / (K0 ×
    // FugFac) gives the pCO2 of 6.105e-4 atm.
    const Printed steps[] = {
        {"rho", c.density, "1.023343058"},
        {"s2t", c.seawaterToTotal, "0.9779574481"},
        {"fH", c.activityCoefficient, "0.71340431875"},
        {"Z", c.freeToTotal, "1.281503999"},
        {"K0", c.k0, "0.02839188180"},
        {"K1", c.k1, "1.421828137e-6"},
        {"K2", c.k2, "1.081554747e-9"},
        {"KB", c.kb, "2.526572990e-9"},
        {"Kw", c.kw, "6.019824162e-14"},
        {"KS", c.ks, "0.1003020711"},
        {"KF", c.kf, "0.002365500796"},
        {"FugFac", c.fugacityFactor, "0.9968104405"},
        {"VPsw", c.vapourPressure, "0.03065529996"},
        {"Ksp", c.kspAragonite, "6.481759068e-7"},
        {"TA", system.alkalinity, "2.788116169e-3"},
        {"pH_T", system.phTotal, "7.963015775"},
        {"CA", system.carbonateAlkalinity, "2.704309007e-3"},
        {"CO2", s.co2, "1.727826374e-5"},
        {"HCO3", s.hco3, "2.256124069e-3"},
        {"CO3", s.co3, "2.240924692e-4"},
        {"pCO2 (µatm)", s.pco2 * 1e6L, "610.5107877"},
        {"CO2 (mg/l)", s.shown.co2, "0.7781579904"},
        {"pCO2 shown", s.shown.pco2, "610.5107877"},
        {"HCO3 (mg/l)", s.shown.hco3, "140.8749108"},
        {"CO3 (mg/l)", s.shown.co3, "13.76144935"},
        {"Omega", s.shown.omega, "3.540432996"},
        {"aerated pH_T", s.aeration.ph, "8.107374155"},
        {"aerated pH (NBS)", s.shown.aeratedPh, "8.244358380"},
    };
    // The shown values are per litre, so the density enters again: 1.727826e-5 mol/kg of CO2 ×
    // 1.023343 kg/l × 44.01 g/mol is 0.778 mg/l. Omega follows from 420 mg/l of calcium, which is
    // 0.01024 mol/kg: 0.01024 × 2.240925e-4 / 6.481759e-7 = 3.540.
    for (const Printed& step : steps) {
        ExpectPrinted(step);
    }
    // Compared exactly, so the sum must be rounded the same way: floating point addition in
    // another order may differ in the last bit.
    EXPECT_EQ(s.dic, s.co2 + s.hco3 + s.co3);
    const std::vector<std::string> shown = {"0,78", "611", "140,9", "13,8", "3,54", "8,24"};
    EXPECT_EQ(Shown(kDefaults), shown);
}

// Across the fields' ranges, against the same steps worked in decimals with
// Python's mpmath at 50 digits.
TEST(CarbonateSystem, ResultsMatchADecimalReference) {
    struct Case {
        CarbonateInputs in;
        long double reference[6];  // CO2, pCO2, HCO3, CO3, Omega, aerated pH
        std::vector<std::string> shown;
    };
    // In the second row the calcium is 0, so Omega and its tolerance are both 0 and the result
    // must be exactly 0. The third and fourth rows differ in the measured pH alone (9.5 and 6) and
    // share the aerated pH 7.595556, because the measured pH has no part in it.
    const Case cases[] = {
        {kDefaults,
         {0.7781579903700331936369763L, 610.5107876731103824064848L, 140.874910845975989597377L,
          13.76144935012784442134127L, 3.540432995627606517451882L, 8.244358379534367012723085L},
         {"0,78", "611", "140,9", "13,8", "3,54", "8,24"}},
        {{0.5L, 6, 5, 0, 0, 100},
         {22.3781596148632237038102L, 6757.825559029912611602928L, 10.95915236994464218416439L,
          0.001306500296562758595868452L, 0, 7.817937813927825729540956L},
         {"22,38", "6758", "11,0", "0,0", "0,00", "7,82"}},
        {{30, 9.5L, 45, 40, 1000, 10000},
         {0.009764219113507750879672266L, 11.0894220338380639032111L, 55.52753226085601997629359L,
          262.4214028596544384338163L, 121.9460046121489334358212L, 7.595555821177940526089493L},
         {"0,01", "11", "55,5", "262,4", "121,95", "7,60"}},
        {{30, 6, 45, 40, 1000, 10000},
         {361.9240169741013503797092L, 411044.4595467439684531469L, 650.8610162540115438361761L,
          0.9727005012777222615416377L, 0.4520093960418701478673968L, 7.595555821177940526089493L},
         {"361,92", "411044", "650,9", "1,0", "0,45", "7,60"}},
        {{0.5L, 6, 45, 0, 1000, 10000},
         {11.15653754956534265094278L, 4150.406545424702868107624L, 10.9052458557184844229224L,
          0.004680814604809634241428962L, 0.001937875429495047579309121L,
          5.625778947251939851645632L},
         {"11,16", "4150", "10,9", "0,0", "0,00", "5,63"}},
        {{12.3L, 7.85L, 33.5L, 26.5L, 380, 1200},
         {2.323362665168648905550235L, 1880.465455259355657906221L, 237.7660473883016884442287L,
          13.1807364410362028394137L, 3.270252260426157896476698L, 8.03487108634628250587112L},
         {"2,32", "1880", "237,8", "13,2", "3,27", "8,03"}},
        {{6.5L, 8.35L, 20, 18, 450, 800},
         {0.5048823967093405585463468L, 305.014254094498171198784L, 116.9223044037589586243358L,
          10.4262362318610568293417L, 5.194245823381579134053595L, 7.985055501708379161217782L},
         {"0,50", "305", "116,9", "10,4", "5,19", "7,99"}},
        {{2, 9, 40, 30, 400, 420},
         {0.003770462935042811447839865L, 3.412809581282682846575944L, 6.039087895828864866563584L,
          6.148271976397976442824018L, 1.290225349153874518705822L, 7.708564135520065900769953L},
         {"0,00", "3", "6,0", "6,1", "1,29", "7,71"}},
        {{30, 6, 5, 0, 10, 100},
         {1332.934500211734264058251L, 402523.6654430161892226687L, 652.771833715678340551205L,
          0.07782048880680518037389533L, 0.003184301512468643438576536L,
          9.399594298920322234080299L},
         {"1332,93", "402524", "652,8", "0,1", "0,00", "9,40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "KH " << static_cast<double>(c.in.kh) << ", pH "
                     << static_cast<double>(c.in.ph) << ", " << static_cast<double>(c.in.salinity)
                     << " psu, " << static_cast<double>(c.in.temperature) << " °C");
        const CarbonateSystem system = SolveCarbonateSystem(c.in);
        ASSERT_TRUE(system.speciation);
        const CarbonateResults& r = system.speciation->shown;
        // The order must follow the reference array, as i pairs the two and also names the result
        // in a failure message.
        const long double values[] = {r.co2, r.pco2, r.hco3, r.co3, r.omega, r.aeratedPh};
        // The bound is relative, so results as far apart as 0.0013 and 411044 are held to the same
        // precision. At 1e-16 it is finer than the spacing of doubles near 1 (2.2e-16), so the
        // calculation has to stay in a wider long double throughout.
        for (int i = 0; i < 6; ++i) {
            // The roundings of some hundred steps, each a few units of 1e-19,
            // and the inputs held in binary: 3e-17 at most here.
            EXPECT_LE(std::fabs(values[i] - c.reference[i]), c.reference[i] * 1e-16L)
                << "result " << i;
        }
        EXPECT_EQ(Shown(c.in), c.shown);
    }
}

// Where the borate and hydroxide alone exceed the alkalinity (a low KH at a
// high pH) no carbonate system fits: the last KH of the fields' 0.01 steps
// that shows "—" and the first that shows results, at the points of the
// map of that region (its numbers are these limits rounded to the nearest
// step), and the same limit by the pH at three KH values.
TEST(CarbonateSystem, NoCarbonateAlkalinityAtLowKhAndHighPh) {
    struct Case {
        long double salinity, temperature, ph;
        long double lastDash, firstShown;  // KH
    };
    // At 35 psu, 25 °C and pH 9.5, for example, a KH of 1.41 leaves nothing for the carbonates and
    // 1.42 does. Throughout the table the limit rises with the salinity, the temperature and the
    // pH.
    const Case byKh[] = {
        {5, 0, 9.5L, 0.11L, 0.12L},  {5, 25, 9.5L, 0.26L, 0.27L},  {5, 40, 9.5L, 0.54L, 0.55L},
        {5, 0, 9, 0.05L, 0.06L},     {5, 25, 9, 0.11L, 0.12L},     {5, 40, 9, 0.21L, 0.22L},
        {20, 0, 9.5L, 0.50L, 0.51L}, {20, 25, 9.5L, 0.82L, 0.83L}, {20, 40, 9.5L, 1.43L, 1.44L},
        {20, 0, 9, 0.29L, 0.30L},    {20, 25, 9, 0.47L, 0.48L},    {20, 40, 9, 0.71L, 0.72L},
        {35, 0, 9.5L, 0.94L, 0.95L}, {35, 25, 9.5L, 1.41L, 1.42L}, {35, 40, 9.5L, 2.33L, 2.34L},
        {35, 0, 9, 0.61L, 0.62L},    {35, 25, 9, 0.89L, 0.90L},    {35, 40, 9, 1.25L, 1.26L},
        {45, 0, 9.5L, 1.26L, 1.27L}, {45, 25, 9.5L, 1.82L, 1.83L}, {45, 40, 9.5L, 2.92L, 2.93L},
        {45, 0, 9, 0.85L, 0.86L},    {45, 25, 9, 1.19L, 1.20L},    {45, 40, 9, 1.62L, 1.63L},
    };
    for (const Case& c : byKh) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.salinity) << " psu, "
                                          << static_cast<double>(c.temperature) << " °C, pH "
                                          << static_cast<double>(c.ph));
        const CarbonateInputs dash = {c.lastDash, c.ph, c.salinity, c.temperature, 420, 420};
        const CarbonateInputs shown = {c.firstShown, c.ph, c.salinity, c.temperature, 420, 420};
        // Without a speciation the solver still returns its other members, and the carbonate
        // alkalinity explains the dash: it is zero or negative once the other bases are taken off.
        const CarbonateSystem none = SolveCarbonateSystem(dash);
        EXPECT_FALSE(none.speciation) << "KH " << static_cast<double>(c.lastDash);
        EXPECT_LE(none.carbonateAlkalinity, 0);
        EXPECT_TRUE(SolveCarbonateSystem(shown).speciation)
            << "KH " << static_cast<double>(c.firstShown);
    }
    // With the KH fixed, the results come first and the dash follows as the pH rises: at 35 psu,
    // 25 °C and KH 0.5, pH 8.52 still has results and 8.53 has none.
    const struct {
        long double salinity, temperature, kh;
        long double lastShown, firstDash;  // pH
    } byPh[] = {
        {35, 25, 0.5L, 8.52L, 8.53L}, {35, 25, 1, 9.10L, 9.11L}, {45, 40, 0.5L, 8.13L, 8.14L},
        {45, 40, 1, 8.59L, 8.60L},    {45, 40, 2, 9.18L, 9.19L},
    };
    for (const auto& c : byPh) {
        const CarbonateInputs shown = {c.kh, c.lastShown, c.salinity, c.temperature, 420, 420};
        const CarbonateInputs dash = {c.kh, c.firstDash, c.salinity, c.temperature, 420, 420};
        EXPECT_TRUE(SolveCarbonateSystem(shown).speciation)
            << "pH " << static_cast<double>(c.lastShown);
        EXPECT_FALSE(SolveCarbonateSystem(dash).speciation)
            << "pH " << static_cast<double>(c.firstDash);
    }
    // Nowhere at KH 2.93 and above, nor at a pH of 8.13 and below.
    for (const long double salinity : {5.0L, 45.0L}) {
        for (const long double temperature : {0.0L, 40.0L}) {
            EXPECT_TRUE(
                SolveCarbonateSystem({2.93L, 9.5L, salinity, temperature, 420, 420}).speciation);
            EXPECT_TRUE(
                SolveCarbonateSystem({0.5L, 8.13L, salinity, temperature, 420, 420}).speciation);
        }
    }
}

// The pH of aerated water at every corner of the fields' ranges (KH,
// salinity, temperature, the air's CO2; the measured pH and the calcium do
// not enter it): the balance changes sign over the bracket, the bisection
// ends with the bracket closed to the last bit around its root, well inside
// pH 2 to 14.
TEST(CarbonateSystem, AerationRootAtTheCornersOfTheRanges) {
    // Two values in each of four loops make 16 corners; counting them shows that the innermost
    // checks ran for every combination.
    int corners = 0;
    for (const long double kh : {0.5L, 30.0L}) {
        for (const long double salinity : {5.0L, 45.0L}) {
            for (const long double temperature : {0.0L, 40.0L}) {
                for (const long double air : {100.0L, 10000.0L}) {
                    SCOPED_TRACE(::testing::Message() << "KH " << static_cast<double>(kh) << ", "
                                                      << static_cast<double>(salinity) << " psu, "
                                                      << static_cast<double>(temperature) << " °C, "
                                                      << static_cast<double>(air) << " ppm");
                    // The pH of 7 is a neutral choice: it leaves a speciation to read even at KH
                    // 0.5, and the aerated pH does not depend on it.
                    const CarbonateSystem system =
                        SolveCarbonateSystem({kh, 7, salinity, temperature, 420, air});
                    ASSERT_TRUE(system.speciation);
                    const CarbonateConstants& c = system.constants;
                    const long double ta = system.alkalinity;
                    const long double co2 = system.speciation->airCo2;
                    // Bisection needs opposite signs at the two ends of its starting bracket;
                    // without them it would close in on a point that is no root.
                    EXPECT_LT(AerationBalance(c, ta, co2, kLowestAeratedPh), 0);
                    EXPECT_GT(AerationBalance(c, ta, co2, kHighestAeratedPh), 0);

                    // Solving again from the same constants, alkalinity and air CO2 must reproduce
                    // the stored pH to the last bit, which ties the bracket examined here to the
                    // result in the speciation.
                    const AerationRoot root = SolveAeratedPh(c, ta, co2);
                    EXPECT_EQ(root.ph, system.speciation->aeration.ph);
                    // The lower end stays strictly below zero while the upper may reach it, so a
                    // pH at which the balance is exactly 0 belongs to the upper end.
                    EXPECT_LT(AerationBalance(c, ta, co2, root.low), 0);
                    EXPECT_GE(AerationBalance(c, ta, co2, root.high), 0);
                    EXPECT_LE(root.low, root.ph);
                    EXPECT_LE(root.ph, root.high);
                    // The ends are neighbouring long doubles with no value between them, so a pH
                    // lying from low to high is one of the two and cannot be refined further.
                    EXPECT_EQ(std::nextafter(root.low, kHighestAeratedPh), root.high);
                    // These bounds apply to the total scale. The corner of KH 30, 5 psu, 0 °C and
                    // 100 ppm is shown as 9.40 on the NBS scale, yet its root here lies below 9.3.
                    EXPECT_GT(root.ph, 5.5L);
                    EXPECT_LT(root.ph, 9.3L);
                    ++corners;
                }
            }
        }
    }
    EXPECT_EQ(corners, 16);
}

TEST(CarbonateSystem, TheHintFollowsThePhAsShown) {
    // Both values are rounded to two decimals before they are compared, so the hint cannot
    // contradict the numbers on the page. 9.4951 counts as 9.50 and matches a measured 9.50,
    // whereas 5.9949 counts as 5.99 and lies below 6.00. At 8.25 the outcome turns on the
    // rounding: 8.245 goes up to 8.25 and means no effect, 8.2449 goes down to 8.24 and means a
    // lower pH.
    const struct {
        long double ph, aerated;
        AerationEffect effect;
    } cases[] = {
        {8.10L, 8.244358L, AerationEffect::RaisesPh},
        {8.30L, 8.244358L, AerationEffect::LowersPh},
        // Equal to the two decimals shown, whatever lies beyond them.
        {8.24L, 8.244358L, AerationEffect::None},
        {8.25L, 8.245L, AerationEffect::None},
        {8.25L, 8.2449L, AerationEffect::LowersPh},
        {8.24L, 8.2449L, AerationEffect::None},
        {9.50L, 9.4951L, AerationEffect::None},
        {6.00L, 5.9949L, AerationEffect::LowersPh},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownAerationEffect(c.ph, c.aerated), c.effect)
            << static_cast<double>(c.ph) << " against " << static_cast<double>(c.aerated);
    }
}

// The fields keep their values in range once left; a value read before
// (typed, the button pressed by an assistive tool) that leaves no water to
// speak of faults rather than showing a NaN.
TEST(CarbonateSystem, ImpossibleWaterFaults) {
    const CarbonateInputs cases[] = {
        {8, 8.1L, 35, -273.15L, 420, 420},  // no temperature at all
        {8, 8.1L, 35, -300, 420, 420},
        {8, 8.1L, 1000, 25, 420, 420},  // the ionic strength changes sign
    };
    for (const CarbonateInputs& in : cases) {
        // Any fault passes, since the inputs break down in different ways and the text of the
        // message is not fixed here; "no fault" is what FaultOf returns when the call completes.
        EXPECT_NE(FaultOf([&in] { SolveCarbonateSystem(in); }), "no fault")
            << static_cast<double>(in.salinity) << " psu, " << static_cast<double>(in.temperature)
            << " °C";
    }
    // No alkalinity and no calcium are water all the same.
    EXPECT_FALSE(SolveCarbonateSystem({0, 8.1L, 35, 25, 0, 420}).speciation);
}

}  // namespace
