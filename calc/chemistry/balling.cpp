/*
 * Scales fixed grams-per-litre amounts by the volume to get the masses for the three Balling stock
 * solutions. The calcium chloride form and the soda kind select the first two amounts; the third
 * is the same for both choices.
 */
#include "balling.h"

namespace {

// Grams per litre of solution 1.
long double CalciumChloridePerLitre(CalciumChlorideHydrate form) {
    switch (form) {
        case CalciumChlorideHydrate::Anhydrous:
            return 53.9L;
        case CalciumChlorideHydrate::Dihydrate:
            return 71.2L;
        case CalciumChlorideHydrate::Hexahydrate:
            return 106.15L;
    }
    // Reached only by a value that is none of the enumerators; the mass then comes out as 0.
    return 0;
}

// Grams per litre of solution 2.
long double SodaPerLitre(SodaKind soda) {
    switch (soda) {
        case SodaKind::Bicarbonate:
            return 82;
        case SodaKind::Carbonate:
            return 51.5L;
    }
    return 0;
}

// Grams per litre of solution 3.
constexpr long double kSaltMixPerLitre = 25;

}  // namespace

BallingSolutionMasses BallingMasses(long double volume, CalciumChlorideHydrate form,
                                    SodaKind soda) {
    // The braces fill the struct by position, so the order must follow its fields. 5 litres with
    // anhydrous chloride and bicarbonate give 269.5, 410 and 125 g.
    return {volume * CalciumChloridePerLitre(form), volume * SodaPerLitre(soda),
            volume * kSaltMixPerLitre};
}
