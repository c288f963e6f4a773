#include "ph_scales.h"

#include <cmath>

#include "calc/fp_fault.h"

// Each constant in the order of its published form, in long double.

namespace {

long double Square(long double x) {
    return x * x;
}

// HSO4- = H+ + SO4--, free scale (Dickson 1990a), per kg of seawater.
long double SulfateConstant(long double T, long double I, long double sw) {
    const long double lnT = std::log(T);
    const long double lnKS = -4276.1L / T + 141.328L - 23.093L * lnT +
                             (-13856 / T + 324.57L - 47.986L * lnT) * std::sqrt(I) +
                             (35474 / T - 771.54L + 114.723L * lnT) * I -
                             (2698 / T) * std::pow(I, 1.5L) + (1776 / T) * Square(I);
    return std::exp(lnKS) * sw;
}

// HF = H+ + F-, free scale (Dickson & Riley 1979), per kg of seawater.
long double FluorideConstant(long double T, long double I, long double sw) {
    const long double lnKF = 1590.2L / T - 12.641L + 1.525L * std::sqrt(I);
    return std::exp(lnKF) * sw;
}

// The activity coefficient of H+ that turns an NBS-scale pH into a
// concentration (Takahashi et al. 1982).
long double HydrogenActivityCoefficient(long double T, long double S) {
    return 1.2948L - 0.002036L * T + (0.0004607L - 0.000001475L * T) * Square(S);
}

// log10 of [H+] total over the activity the meter reads.
long double NbsToTotal(const PhScales& scales) {
    return std::log10(scales.seawaterToTotal / scales.activityCoefficient);
}

}  // namespace

long double WaterToSeawater(long double salinity) {
    return 1 - 0.001005L * salinity;
}

PhScales SeawaterPhScales(long double salinity, long double temperature) {
    const long double S = salinity;
    const long double T = temperature + 273.15L;
    PhScales p;
    p.totalSulfate = (0.14L / 96.062L) * S / 1.80655L;       // Morris & Riley 1966
    p.totalFluoride = (0.000067L / 18.998L) * S / 1.80655L;  // Riley 1965
    p.ionicStrength = Checked(19.924L * S / (1000 - 1.005L * S));
    p.waterToSeawater = WaterToSeawater(S);
    p.ks = Checked(SulfateConstant(T, p.ionicStrength, p.waterToSeawater));
    p.kf = Checked(FluorideConstant(T, p.ionicStrength, p.waterToSeawater));
    p.freeToTotal = 1 + p.totalSulfate / p.ks;
    p.seawaterToTotal = p.freeToTotal / (1 + p.totalSulfate / p.ks + p.totalFluoride / p.kf);
    p.activityCoefficient = HydrogenActivityCoefficient(T, S);
    return p;
}

long double TotalScalePh(const PhScales& scales, long double nbsPh) {
    return nbsPh - NbsToTotal(scales);
}

long double NbsScalePh(const PhScales& scales, long double totalPh) {
    return totalPh + NbsToTotal(scales);
}
