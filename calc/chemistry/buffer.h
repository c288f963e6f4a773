#pragma once

#include "soda_kind.h"

// Grams of soda that raise the carbonate hardness of `volume` litres of water
// from `current` to `required` degrees KH.
long double BufferDose(long double current, long double required, long double volume,
                       SodaKind soda);
