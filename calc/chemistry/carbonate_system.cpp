#include "carbonate_system.h"

#include <charconv>
#include <cmath>
#include <string>

#include "calc/convert/seawater.h"
#include "calc/format_fixed.h"
#include "calc/fp_fault.h"

// Every step is written in the order of its published form, in long double:
// the displayed digits are checked against references computed that way.
//
// Within the fields' ranges nothing divides by zero, overflows or fails:
// the temperature is 273 K and more, the ionic strength and every constant
// positive and finite, and the aeration balance changes sign over its
// bracket. A value typed and not yet left (the field clamps it only then)
// can lie outside them; the constants and the values the page shows are
// checked, so that such inputs fault instead of showing a NaN.

namespace {

// Molar masses, g/mol.
constexpr long double kCalciumOxide = 56.0774L;
constexpr long double kCalcium = 40.078L;
constexpr long double kCarbonDioxide = 44.0095L;
constexpr long double kBicarbonate = 61.0168L;
constexpr long double kCarbonate = 60.0089L;

// The gas constant, cm³·bar/(mol·K) (CODATA 2018), and one atmosphere in bar.
constexpr long double kGasConstant = 83.14462618L;
constexpr long double kAtmosphere = 1.01325L;

constexpr int kBisectionPasses = 100;

long double Square(long double x) {
    return x * x;
}

long double TenTo(long double exponent) {
    return std::pow(10.0L, exponent);
}

// Carbonic acid, total scale (Lueker et al. 2000).
long double FirstCarbonicConstant(long double T, long double S) {
    const long double pK1 =
        3633.86L / T - 61.2172L + 9.6777L * std::log(T) - 0.011555L * S + 0.0001152L * Square(S);
    return TenTo(-pK1);
}

long double SecondCarbonicConstant(long double T, long double S) {
    const long double pK2 =
        471.78L / T + 25.929L - 3.16967L * std::log(T) - 0.01781L * S + 0.0001122L * Square(S);
    return TenTo(-pK2);
}

// Boric acid, total scale (Dickson 1990b).
long double BoricConstant(long double T, long double S) {
    const long double sqrtS = std::sqrt(S);
    const long double lnKB = (-8966.90L - 2890.53L * sqrtS - 77.942L * S +
                              1.728L * std::pow(S, 1.5L) - 0.0996L * Square(S)) /
                                 T +
                             148.0248L + 137.1942L * sqrtS + 1.62142L * S +
                             (-24.4344L - 25.085L * sqrtS - 0.2474L * S) * std::log(T) +
                             0.053105L * sqrtS * T;
    return std::exp(lnKB);
}

// ln Kw of water on the seawater scale (Millero 1995).
long double LnWaterConstant(long double T, long double S) {
    const long double lnT = std::log(T);
    return 148.9802L - 13847.26L / T - 23.6521L * lnT +
           (-5.977L + 118.67L / T + 1.0495L * lnT) * std::sqrt(S) - 0.01615L * S;
}

// CO2 solubility, mol/(kg·atm) (Weiss 1974).
long double Co2Solubility(long double T, long double S) {
    const long double T100 = T / 100;
    const long double lnK0 = -60.2409L + 93.4517L / T100 + 23.3585L * std::log(T100) +
                             S * (0.023517L - 0.023656L * T100 + 0.0047036L * Square(T100));
    return std::exp(lnK0);
}

// fCO2 / pCO2 of CO2 in air at one atmosphere (Weiss 1974), the mole
// fraction of CO2 in the cross term taken as 0.
long double FugacityFactor(long double T) {
    const long double B =
        -1636.75L + 12.0408L * T - 0.0327957L * Square(T) + 3.16528e-5L * (T * T * T);
    const long double delta = 57.7L - 0.118L * T;
    return std::exp((B + 2 * delta) * kAtmosphere / (kGasConstant * T));
}

// Water vapour pressure over seawater, atm (Weiss & Price 1980).
long double VapourPressure(long double T, long double S) {
    return std::exp(24.4543L - 67.4509L * (100 / T) - 4.8489L * std::log(T / 100)) *
           std::exp(-0.000544L * S);
}

// Stoichiometric solubility product of aragonite (Mucci 1983).
long double AragoniteSolubility(long double T, long double S) {
    const long double log10Ksp = -171.945L - 0.077993L * T + 2903.293L / T +
                                 71.595L * std::log10(T) +
                                 (-0.068393L + 0.0017276L * T + 88.135L / T) * std::sqrt(S) -
                                 0.10018L * S + 0.0059415L * std::pow(S, 1.5L);
    return TenTo(log10Ksp);
}

// A pH to two decimals as the page writes it, read back as a number.
long double ShownToTwoDecimals(long double ph) {
    const std::string text = FormatFixed(ph, 8, 2, ".");
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

CarbonateConstants SeawaterCarbonateConstants(long double salinity, long double temperature) {
    const long double S = salinity;
    const long double T = temperature + 273.15L;
    CarbonateConstants c;
    static_cast<PhScales&>(c) = SeawaterPhScales(S, temperature);
    c.density = Checked(SeawaterDensity(S, temperature) / 1000);
    c.totalBorate = 0.0004157L * S / 35;  // Uppström 1974
    c.k1 = Checked(FirstCarbonicConstant(T, S));
    c.k2 = Checked(SecondCarbonicConstant(T, S));
    c.kb = Checked(BoricConstant(T, S));
    c.lnKwSeawaterScale = Checked(LnWaterConstant(T, S));
    c.kw = std::exp(c.lnKwSeawaterScale) * c.seawaterToTotal;
    c.k0 = Checked(Co2Solubility(T, S));
    c.fugacityFactor = Checked(FugacityFactor(T));
    c.vapourPressure = Checked(VapourPressure(T, S));
    c.kspAragonite = Checked(AragoniteSolubility(T, S));
    return c;
}

long double NonCarbonateAlkalinity(const CarbonateConstants& c, long double hydrogen) {
    const long double H = hydrogen;
    const long double Hf = H / c.freeToTotal;
    return c.totalBorate * c.kb / (c.kb + H) + c.kw / H - Hf - c.totalSulfate / (1 + c.ks / Hf) -
           c.totalFluoride / (1 + c.kf / Hf);
}

long double AerationBalance(const CarbonateConstants& c, long double alkalinity, long double co2,
                            long double ph) {
    const long double h = TenTo(-ph);
    return c.k1 * co2 / h + 2 * c.k1 * c.k2 * co2 / Square(h) + NonCarbonateAlkalinity(c, h) -
           alkalinity;
}

// Bisection, written here since neither the standard library nor Qt has a
// root finder. Every term of the balance falls as [H+] rises, so it rises
// with the pH and has one root, and it is negative at pH 2 and positive at
// pH 14 over the fields' ranges: halving the bracket cannot miss it, where
// Newton's method can overshoot from a start far from the root. A hundred
// halvings of the 12 units leave less than the long double's resolution.
AerationRoot SolveAeratedPh(const CarbonateConstants& c, long double alkalinity, long double co2) {
    long double low = kLowestAeratedPh;
    long double high = kHighestAeratedPh;
    for (int pass = 0; pass < kBisectionPasses; ++pass) {
        const long double middle = (low + high) / 2;
        if (AerationBalance(c, alkalinity, co2, middle) < 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return {(low + high) / 2, low, high};
}

CarbonateSystem SolveCarbonateSystem(const CarbonateInputs& in) {
    CarbonateSystem system;
    const CarbonateConstants& c = system.constants =
        SeawaterCarbonateConstants(in.salinity, in.temperature);

    // 1 °dKH is 10 mg of CaO per litre, two equivalents each.
    system.alkalinity = Checked(in.kh * 2 * 0.010L / kCalciumOxide / c.density);
    system.calcium = Checked(in.calcium / 1000 / kCalcium / c.density);

    system.hydrogen = Checked(TenTo(-in.ph) * c.seawaterToTotal / c.activityCoefficient);
    system.phTotal = TotalScalePh(c, in.ph);
    system.carbonateAlkalinity =
        Checked(system.alkalinity - NonCarbonateAlkalinity(c, system.hydrogen));
    if (system.carbonateAlkalinity <= 0) {
        return system;
    }

    CarbonateSpeciation s;
    const long double H = system.hydrogen;
    const long double CA = system.carbonateAlkalinity;
    s.hco3 = CA * H / (H + 2 * c.k2);
    s.co3 = CA * c.k2 / (H + 2 * c.k2);
    s.co2 = s.hco3 * H / c.k1;
    s.dic = s.co2 + s.hco3 + s.co3;
    s.fco2 = s.co2 / c.k0;
    s.pco2 = s.fco2 / c.fugacityFactor;

    // Moist air at one atmosphere: the CO2 is a fraction of the dry part.
    const long double airFugacity = in.airCo2 * 1e-6L * (1 - c.vapourPressure) * c.fugacityFactor;
    s.airCo2 = c.k0 * airFugacity;
    s.aeration = SolveAeratedPh(c, system.alkalinity, s.airCo2);

    s.shown.co2 = Checked(s.co2 * c.density * kCarbonDioxide * 1000);
    s.shown.pco2 = Checked(s.pco2 * 1e6L);
    s.shown.hco3 = Checked(s.hco3 * c.density * kBicarbonate * 1000);
    s.shown.co3 = Checked(s.co3 * c.density * kCarbonate * 1000);
    s.shown.omega = Checked(system.calcium * s.co3 / c.kspAragonite);
    s.shown.aeratedPh = Checked(NbsScalePh(c, s.aeration.ph));
    system.speciation = s;
    return system;
}

AerationEffect ShownAerationEffect(long double ph, long double aeratedPh) {
    const long double before = ShownToTwoDecimals(ph);
    const long double after = ShownToTwoDecimals(aeratedPh);
    if (after > before) {
        return AerationEffect::RaisesPh;
    }
    if (after < before) {
        return AerationEffect::LowersPh;
    }
    return AerationEffect::None;
}
