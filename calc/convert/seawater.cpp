/*
 * Computes the density of seawater and inverts that formula by bisection. SeawaterDensity adds
 * salinity terms to a pure-water polynomial, and SearchSalinity evaluates it at one midpoint per
 * pass until the density fits. SalinityFromDensity reduces the outcome to a number and an optional
 * flag.
 */
#include "seawater.h"

#include <cmath>

#include "calc/fp_fault.h"

namespace {

// Pure water.
constexpr long double a0 = 999.842594L;
constexpr long double a1 = 6.793952e-2L;
constexpr long double a2 = -9.095290e-3L;
constexpr long double a3 = 1.001685e-4L;
constexpr long double a4 = -1.120083e-6L;
constexpr long double a5 = 6.536332e-9L;
// Salinity term, S.
constexpr long double b0 = 8.24493e-1L;
constexpr long double b1 = -4.0899e-3L;
constexpr long double b2 = 7.6438e-5L;
constexpr long double b3 = -8.2467e-7L;
constexpr long double b4 = 5.3875e-9L;
// Salinity term, S^1.5.
constexpr long double c0 = -5.72466e-3L;
constexpr long double c1 = 1.0227e-4L;
constexpr long double c2 = -1.6546e-6L;
// Salinity term, S².
constexpr long double d0 = 4.8314e-4L;

constexpr long double kLowestSalinity = 0;
constexpr long double kHighestSalinity = 100;
constexpr long double kTolerance = 1e-5L;

// One Horner step, p·t + a. The temperature is unlimited, so the product
// can overflow.
long double Horner(long double p, long double t, long double a) {
    return Checked(Checked(p * t) + a);
}

}  // namespace

long double SeawaterDensity(long double salinity, long double temperature) {
    const long double t = temperature;
    const long double s = salinity;
    const long double pureWater =
        Horner(Horner(Horner(Horner(Horner(a5, t, a4), t, a3), t, a2), t, a1), t, a0);
    const long double b = Horner(Horner(Horner(Horner(b4, t, b3), t, b2), t, b1), t, b0);
    const long double c = Horner(Horner(c2, t, c1), t, c0);
    const long double r = std::sqrt(s);
    // The bracket c·√s + b + d0·s is summed first and multiplied by s once, which gives the S^1.5,
    // S and S² terms together. At s = 0 only pure water remains.
    long double density = Checked(c * r);
    density = Checked(density + b);
    density = Checked(density + d0 * s);
    density = Checked(density * s);
    return Checked(density + pureWater);
}

// Gives exactly 1 for 0 psu and about 1.0264 for 35 psu.
long double SpecificGravity25(long double salinity) {
    return SeawaterDensity(salinity, 25) / SeawaterDensity(0, 25);
}

SalinitySearch SearchSalinity(long double density, long double temperature) {
    SalinitySearch search;
    long double lo = kLowestSalinity;
    long double hi = kHighestSalinity;
    // Starts above the tolerance so that the first pass runs.
    long double err = 1;
    long double mid = 0;
    while (err > kTolerance && search.passes < kSalinityPassLimit) {
        // For 1025 kg/m³ at 25 °C the midpoints begin 50 (too salty), 25 (not enough), 37.5 (too
        // salty).
        mid = (hi + lo) / 2;
        const long double difference = Checked(SeawaterDensity(mid, temperature) - density);
        // Dividing by a negative density turns the sign of e, so lo climbs although the midpoints
        // are too dense.
        const long double e = CheckedDivide(difference, density);
        if (e > 0) {
            hi = mid;  // too salty
        } else {
            lo = mid;
        }
        err = std::fabs(e);
        ++search.passes;
    }
    if (err > kTolerance) {
        // With a 64-bit mantissa the midpoint rounds to exactly 100 after some 64 passes, so
        // equality can be reached within the limit.
        search.gaveUpHigh = lo == kHighestSalinity;
        return search;
    }
    search.converged = true;
    search.salinity = mid;
    return search;
}

long double SalinityFromDensity(long double density, long double temperature, bool* gaveUpHigh) {
    const SalinitySearch search = SearchSalinity(density, temperature);
    if (gaveUpHigh) {
        *gaveUpHigh = search.gaveUpHigh;
    }
    return search.salinity;
}
