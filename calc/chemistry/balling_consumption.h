#pragma once

#include "calcium.h"
#include "soda_kind.h"

// Millilitres a day of each Balling stock solution.
struct BallingConsumption {
    long double solution1;  // calcium
    long double solution2;  // buffer
    long double solution3;  // salt without sodium chloride
};

// The daily doses of the Balling solutions that replace what `volume` litres
// of water consumed: calcium fell by `calciumDrop` ppm and the carbonate
// hardness by `khDrop` degrees over `days` days (1 and more, as the page's
// field keeps it). The salt solution goes in the same amount as the calcium
// solution.
BallingConsumption BallingConsumptionDoses(long double calciumDrop, long double khDrop,
                                           long double days, long double volume,
                                           CalciumChlorideHydrate form, SodaKind soda);
