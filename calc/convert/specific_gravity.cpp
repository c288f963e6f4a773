#include "specific_gravity.h"

#include <cmath>

#include "seawater.h"

namespace {

constexpr long double kLowestSalinity = 0;
constexpr long double kHighestSalinity = 42;

// The thermal expansion of a glass hydrometer's reading, per °C.
constexpr long double kGlassCorrection = 2.5e-5L;

}  // namespace

long double ReferenceTemperature(GravityScale scale) {
    switch (scale) {
        case GravityScale::At25C:
            return 25;
        case GravityScale::At20C:
            return 20;
        case GravityScale::At60F:
            break;
    }
    return ((60 - 32) * 5) / 9.0L;
}

// The density rises with the salinity over the whole range and every
// temperature of the page, so the bisection keeps the salinity in
// [low, high], the density of `low` never above the one sought. It ends when
// no extended value lies between the two: about 65 passes for seawater,
// about 125 for pure water.
long double SalinityOfDensity(long double density, long double temperature) {
    long double low = kLowestSalinity;
    long double high = kHighestSalinity;
    for (;;) {
        const long double mid = (low + high) / 2;
        if (mid <= low || mid >= high) {
            break;
        }
        if (SeawaterDensity(mid, temperature) > density) {
            high = mid;
        } else {
            low = mid;
        }
    }
    // The top of the range is never a midpoint: a density of 42 psu itself
    // leaves the search just below it.
    return SeawaterDensity(high, temperature) <= density ? high : low;
}

std::optional<GravityReading> ReadSpecificGravity(long double reading,
                                                  long double sampleTemperature, GravityScale scale,
                                                  bool compensated) {
    const long double reference = ReferenceTemperature(scale);
    const long double temperature = compensated ? reference : sampleTemperature;
    const long double correction =
        compensated ? 1 : 1 - ((temperature - reference) * kGlassCorrection);
    const long double density = (reading * SeawaterDensity(0, reference)) * correction;
    // Written so that a NaN is refused too.
    if (!(density >= SeawaterDensity(kLowestSalinity, temperature) &&
          density <= SeawaterDensity(kHighestSalinity, temperature))) {
        return std::nullopt;
    }
    const long double salinity = SalinityOfDensity(density, temperature);
    return GravityReading{salinity, density, SpecificGravity25(salinity)};
}

AcceptedReadings AcceptedReadingsAt(long double sampleTemperature, GravityScale scale,
                                    bool compensated, int decimals) {
    const long double reference = ReferenceTemperature(scale);
    const long double temperature = compensated ? reference : sampleTemperature;
    const long double correction =
        compensated ? 1 : 1 - ((temperature - reference) * kGlassCorrection);
    // The density of a reading of 1, as ReadSpecificGravity finds it.
    const long double unit = SeawaterDensity(0, reference) * correction;
    const long double step = std::pow(10.0L, decimals);
    return {std::ceil((SeawaterDensity(kLowestSalinity, temperature) / unit) * step) / step,
            std::floor((SeawaterDensity(kHighestSalinity, temperature) / unit) * step) / step};
}
