/*
 * Computes the litres and kilograms of a substrate layer and supplies the preset densities.
 */
#include "substrate.h"

// Each division by 10 turns one centimetre factor into decimetres: 100 by 50 by 5 cm gives 10 dm,
// 50 dm², then 25 litres.
double SubstrateVolume(long double length, long double depth, long double layer) {
    const long double lengthDm = length / 10;
    const long double areaDm2 = depth * lengthDm / 10;
    const long double volume = layer * areaDm2 / 10;
    return static_cast<double>(volume);
}

double SubstrateMass(long double density, double volume) {
    const long double mass = density * volume;
    return static_cast<double>(mass);
}

std::optional<long double> PresetDensity(SubstrateKind kind) {
    switch (kind) {
        case SubstrateKind::Custom:
            return std::nullopt;
        case SubstrateKind::AragoniteSand:
            return 1.66L;
        case SubstrateKind::QuartzSand:
            return 1.4L;
        case SubstrateKind::MarbleChips:
            return 2.7L;
    }
    // Reached only by a value outside the enumerators, such as a cast list index of -1.
    return std::nullopt;
}
