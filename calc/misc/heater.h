#pragma once

#include <optional>

// The recommended heater power in watts for `volume` litres of water kept at
// `water` degrees in a room at `air` degrees: the volume to the power 2/3,
// times the temperature difference, times 0.45. Water colder than the air is
// rejected (nullopt); equal temperatures give 0. The volume is at least one
// litre, as the page's field keeps it.
std::optional<double> HeaterPower(double volume, double water, double air);
