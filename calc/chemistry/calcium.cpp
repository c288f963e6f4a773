/*
 * Calculates a calcium chloride dose in two steps: the mass of calcium missing from the water,
 * then the mass of the chosen salt that carries it.
 */
#include "calcium.h"

namespace {

// Grams of salt that carry one gram of calcium.
double SaltPerCalcium(CalciumChlorideHydrate form) {
    switch (form) {
        case CalciumChlorideHydrate::Anhydrous:
            return 2.76905;
        case CalciumChlorideHydrate::Dihydrate:
            return 3.6672;
        case CalciumChlorideHydrate::Hexahydrate:
            return 5.4637;
    }
    return 0;
}

}  // namespace

// A required value below the current one gives a negative dose; equal values give 0. Raising 500
// litres from 390 to 430 ppm takes 20 g of calcium, or 55.381 g of anhydrous salt.
double CalciumDose(long double current, long double required, long double volume,
                   CalciumChlorideHydrate form) {
    const long double difference = required - current;
    long double calcium = volume * difference;
    calcium = calcium / 1000;  // ppm x litres = milligrams
    const long double grams = calcium * static_cast<long double>(SaltPerCalcium(form));
    return static_cast<double>(grams);
}
