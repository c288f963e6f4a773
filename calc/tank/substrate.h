#pragma once

#include <optional>

// Litres of a substrate layer `layer` cm thick on the whole floor of a tank
// `length` by `depth` cm; no allowance for the glass.
double SubstrateVolume(long double length, long double depth, long double layer);

// Kilograms of `volume` litres of dry substrate of `density` kg/l.
double SubstrateMass(long double density, double volume);

// The substrates of the list: the first leaves the density to the user, the
// others set their own.
enum class SubstrateKind { Custom, AragoniteSand, QuartzSand, MarbleChips };

// The density a substrate kind sets, in kg/l; none for Custom.
std::optional<long double> PresetDensity(SubstrateKind kind);
