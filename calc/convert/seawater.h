#pragma once

// Density of seawater at one standard atmosphere, kg/m³, from practical
// salinity (psu, 0 and above) and temperature (°C): the one-atmosphere
// international equation of state of seawater (UNESCO 1981).
long double SeawaterDensity(long double salinity, long double temperature);

// Specific gravity at 25/25 °C of water of the given salinity (psu): its
// density at 25 °C over that of pure water at 25 °C.
long double SpecificGravity25(long double salinity);

// How a bisection for the salinity of a density ended.
struct SalinitySearch {
    long double salinity = 0;  // the result, 0 when the search gave up
    int passes = 0;            // midpoints evaluated
    bool converged = false;    // a midpoint met the tolerance
    bool gaveUpHigh = false;   // gave up with the lower bound at the top salinity
};

// Bisects salinity over 0..100 psu until the density of the midpoint matches
// `density` to a relative error of 1e-5, for at most kSalinityPassLimit
// passes. A density of 0 divides by zero (FloatingPointFault).
inline constexpr int kSalinityPassLimit = 100;
SalinitySearch SearchSalinity(long double density, long double temperature);

// The salinity (psu) of water of the given density (kg/m³) at the given
// temperature (°C), or 0 when the search gives up. When `gaveUpHigh` is
// given, it tells whether the search gave up with its lower bound climbed to
// the top of the range (a density above that of the saltiest water searched,
// or a negative one) rather than at the bottom.
long double SalinityFromDensity(long double density, long double temperature,
                                bool* gaveUpHigh = nullptr);
