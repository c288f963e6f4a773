#pragma once

// Form of the calcium chloride a keeper doses; the forms differ in their water
// of crystallisation.
enum class CalciumChlorideHydrate { Anhydrous, Dihydrate, Hexahydrate };

// Grams of calcium chloride in the given form that raise the calcium of
// `volume` litres of water from `current` to `required` ppm.
double CalciumDose(long double current, long double required, long double volume,
                   CalciumChlorideHydrate form);
