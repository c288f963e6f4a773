#include "balling_consumption.h"

#include "calc/fp_fault.h"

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
    // The constants are never 0. The page's field keeps the days at 1 or more
    // once it is left; a calculation started without leaving it (an
    // assistive tool pressing the button) may still read 0, which faults.
    const long double solution1 =
        CheckedDivide((calciumDrop * volume) / CalciumPerMillilitre(form), days);
    const long double solution2 = CheckedDivide((khDrop * volume) / KhPerMillilitre(soda), days);
    return {solution1, solution2, solution1};
}
