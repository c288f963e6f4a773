#pragma once

#include "calcium.h"
#include "soda_kind.h"

// Grams of substance for the three stock solutions of the Balling method.
struct BallingSolutionMasses {
    long double calciumChloride;  // solution 1
    long double soda;             // solution 2, the buffer
    long double saltMix;          // solution 3, salt without sodium chloride
};

// The masses for `volume` litres of each solution.
BallingSolutionMasses BallingMasses(long double volume, CalciumChlorideHydrate form, SodaKind soda);
