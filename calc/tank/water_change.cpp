#include "water_change.h"

#include <cmath>

#include "calc/convert/seawater.h"
#include "calc/fp_fault.h"

namespace {

// Grams of dissolved salts in a kilogram of seawater of the reference
// composition at 35 psu.
constexpr long double kReferenceSaltsAt35Psu = 35.16504L;

}  // namespace

NewSeawater SeawaterRecipe(long double volume, long double salinity, long double temperature,
                           long double purity) {
    // kg/m³ is grams per litre.
    const long double density = SeawaterDensity(salinity, temperature);
    const long double freshDensity = SeawaterDensity(0, temperature);
    const long double saltsPerKilogram = (salinity * kReferenceSaltsAt35Psu) / 35;
    const long double pureSalts = ((saltsPerKilogram * density) * volume) / 1000;
    const long double saltMix = CheckedDivide(pureSalts * 100, purity);
    const long double freshWater = CheckedDivide(Checked(density * volume) - saltMix, freshDensity);
    return {saltMix, freshWater};
}

namespace {

bool SameSign(long double a, long double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

bool OppositeSigns(long double a, long double b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

// `fraction` of the water is changed each time and `kept` = 1 - fraction
// stays; `start` and `target` are the differences from the new water before
// the changes and wanted after them.
ChangesNeeded CountChanges(long double fraction, long double kept, long double start,
                           long double target) {
    if (start == 0 || (SameSign(target, start) && std::fabs(target) >= std::fabs(start))) {
        return {0};  // reached already
    }
    if (target == 0 && fraction == 1) {
        return {1};  // one change of all the water
    }
    // Only a change of all the water reaches the new water's own
    // concentration; a target beyond it, or no water changed, is never reached.
    if (target == 0 || OppositeSigns(target, start) || fraction == 0) {
        return {};
    }
    const long double ratio = target / start;
    long double remaining = 1;
    int count = 0;
    while (remaining > ratio && count < kChangesNeededLimit) {
        remaining = remaining * kept;
        ++count;
    }
    if (remaining > ratio) {
        return {};
    }
    return {count};
}

}  // namespace

// The concentrations are at most 10000 mg/l and the kept fraction between 0
// and 1: nothing here can overflow or divide by zero once the tank has water.
std::optional<WaterChangeSeries> WaterChangeEffect(long double tankVolume, long double changeVolume,
                                                   long double current, long double newWater,
                                                   int changes, long double target) {
    if (tankVolume == 0 || changeVolume > tankVolume) {
        return std::nullopt;
    }
    const long double fraction = changeVolume / tankVolume;
    const long double kept = 1 - fraction;
    long double remaining = 1;
    for (int i = 0; i < changes; ++i) {
        remaining = remaining * kept;
    }
    const long double after = newWater + ((current - newWater) * remaining);
    return WaterChangeSeries{after,
                             CountChanges(fraction, kept, current - newWater, target - newWater)};
}
