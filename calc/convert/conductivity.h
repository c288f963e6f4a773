#pragma once

#include <optional>

// Practical salinity (psu) of water of the given electrical conductivity
// (mS/cm) at the given temperature (°C), by the Practical Salinity Scale 1978
// at zero pressure. The scale holds from 2 to 42 psu: a salinity outside it,
// or none at all (a negative conductivity has no square root), is refused
// (empty). A conductivity of 0 gives the constant terms, within 0.02 psu of
// 0, and is refused with the others below the scale.
std::optional<long double> PracticalSalinity(long double conductivity, long double temperature);

// What the conductivity page shows.
struct ConductivityReading {
    long double salinity;  // psu
    long double density;   // kg/m³ at the sample's temperature
    long double gravity;   // specific gravity at 25/25 °C
};

// The salinity of a sample, its density at the sample's temperature and its
// specific gravity; empty where PracticalSalinity refuses.
std::optional<ConductivityReading> ReadConductivity(long double conductivity,
                                                    long double temperature);
