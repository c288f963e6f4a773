#include "balling_consumption.h"

namespace {

// Milligrams of calcium in 1 ml of solution 1.
long double CalciumPerMillilitre(CalciumChlorideHydrate form) {
    switch (form) {
        case CalciumChlorideHydrate::Anhydrous:
            return 19.46L;
        case CalciumChlorideHydrate::Dihydrate:
            return 19.41L;
        case CalciumChlorideHydrate::Hexahydrate:
            return 19.42L;
    }
    return 0;
}

// Degrees KH that 1 ml of solution 2 adds to 1 litre.
long double KhPerMillilitre(SodaKind soda) {
    switch (soda) {
        case SodaKind::Bicarbonate:
            return 2.737L;
        case SodaKind::Carbonate:
            return 2.725L;
    }
    return 0;
}

}  // namespace

BallingConsumption BallingConsumptionDoses(long double calciumDrop, long double khDrop,
                                           long double days, long double volume,
                                           CalciumChlorideHydrate form, SodaKind soda) {
    // The constants are never 0 and the days are at least 1: plain divisions.
    const long double solution1 = ((calciumDrop * volume) / CalciumPerMillilitre(form)) / days;
    const long double solution2 = ((khDrop * volume) / KhPerMillilitre(soda)) / days;
    return {solution1, solution2, solution1};
}
