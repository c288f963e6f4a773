#include "ammonia_oxygen.h"

#include <cmath>
#include <cstddef>

#include "calc/convert/seawater.h"
#include "calc/fp_fault.h"

// Every step is written in the order of its published form, in long double:
// the displayed digits are checked against references computed that way.
//
// Within the fields' ranges (0-40 °C, salinity 5-40) every logarithm, root
// and division has a positive argument. A value typed and not yet left (the
// field clamps it only then) can lie outside them; the steps that could then
// fail are checked, so that such inputs fault instead of showing a NaN.

namespace {

// Molar masses, g/mol (IUPAC conventional atomic weights: N 14.007,
// H 1.008, O 15.999).
constexpr long double kNitrogen = 14.007L;
constexpr long double kAmmonia = 17.031L;
constexpr long double kAmmonium = 18.039L;
constexpr long double kOxygen = 31.998L;

// a0 + a1·x + a2·x² + … by Horner's rule.
template <std::size_t N>
long double Polynomial(const long double (&a)[N], long double x) {
    long double sum = a[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) {
        sum = sum * x + a[i];
    }
    return sum;
}

}  // namespace

const OxygenSolubilityFit kBensonKrauseMicromolPerKg = {
    {5.80871L, 3.20291L, 4.17887L, 5.10006L, -9.86643e-2L, 3.80369L},
    {-7.01577e-3L, -7.70028e-3L, -1.13864e-2L, -9.51519e-3L},
    -2.75915e-7L,
};

// Clegg & Whitfield (1995), eq. 18, its coefficients b1 … b15 in order; b8
// as the R package wq prints it.
long double AmmoniumPkMolal(long double salinity, long double temperature) {
    const long double S = salinity;
    const long double T = temperature + 273.15L;
    const long double sqrtS = std::sqrt(S);
    const long double sqrtT = std::sqrt(T);
    const long double pk0 = 9.244605L - 2729.33L * (1 / 298.15L - 1 / T);
    return Checked(pk0 + (0.04203362L - 11.24742L / T) * std::sqrt(sqrtS) +
                   (-13.64160L + 1.176949L * sqrtT - 0.02860785L * T + 545.4834L / T) * sqrtS +
                   (-0.1462507L + 0.009022648L * sqrtT - 1.471361e-4L * T + 10.54250L / T) *
                       (S * sqrtS) +
                   (0.004669309L - 1.691742e-4L * sqrtT - 0.5677934L / T) * (S * S) +
                   (-2.354039e-5L + 0.009698623L / T) * (S * S * sqrtS));
}

long double AmmoniumPk(long double salinity, long double temperature) {
    // K*a · sw, as the constants of the carbonate system are.
    return Checked(AmmoniumPkMolal(salinity, temperature) - std::log10(WaterToSeawater(salinity)));
}

long double FreeAmmoniaFraction(long double pk, long double ph) {
    return 1 / (1 + Checked(std::pow(10.0L, pk - ph)));
}

long double AmmoniaNitrogen(long double reading, AmmoniaTestUnit unit) {
    switch (unit) {
        case AmmoniaTestUnit::Ammonium:
            return reading * kNitrogen / kAmmonium;
        case AmmoniaTestUnit::Ammonia:
            return reading * kNitrogen / kAmmonia;
        case AmmoniaTestUnit::Nitrogen:
            break;
    }
    return reading;
}

long double Ipts68Temperature(long double temperature) {
    return 1.00024L * temperature;
}

long double OxygenScaledTemperature(long double temperature68) {
    return Checked(std::log((298.15L - temperature68) / (273.15L + temperature68)));
}

long double OxygenSolubility(const OxygenSolubilityFit& fit, long double salinity,
                             long double temperature68) {
    const long double Ts = OxygenScaledTemperature(temperature68);
    const long double S = salinity;
    const long double lnC = Polynomial(fit.a, Ts) + S * Polynomial(fit.b, Ts) + fit.c0 * S * S;
    return Checked(std::exp(lnC));
}

AmmoniaOxygen SolveAmmoniaOxygen(const AmmoniaOxygenInputs& in) {
    AmmoniaOxygen r;
    r.scales = SeawaterPhScales(in.salinity, in.temperature);
    r.phTotal = Checked(TotalScalePh(r.scales, in.ph));
    r.pkMolal = AmmoniumPkMolal(in.salinity, in.temperature);
    r.pk = AmmoniumPk(in.salinity, in.temperature);
    r.freeFraction = FreeAmmoniaFraction(r.pk, r.phTotal);
    r.ammoniaNitrogen = AmmoniaNitrogen(in.ammonia, in.unit);
    r.freeAmmonia = r.freeFraction * r.ammoniaNitrogen * kAmmonia / kNitrogen;

    r.temperature68 = Ipts68Temperature(in.temperature);
    r.scaledTemperature = OxygenScaledTemperature(r.temperature68);
    r.oxygenSolubility = OxygenSolubility(kBensonKrauseMicromolPerKg, in.salinity, r.temperature68);
    // At the temperature as entered, as the carbonate page's density.
    r.density = SeawaterDensity(in.salinity, in.temperature);
    // µmol/kg · kg/l · mg/µmol.
    r.oxygenSaturation = Checked(r.oxygenSolubility * r.density / 1000 * kOxygen / 1000);
    r.oxygenPercent = CheckedDivide(in.oxygen, r.oxygenSaturation) * 100;
    r.freePercent = r.freeFraction * 100;
    return r;
}
