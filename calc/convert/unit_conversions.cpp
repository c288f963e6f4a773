/*
 * Converts one value by the formula or factor its enumerator selects, checking results for
 * overflow as they arise.
 */
#include "unit_conversions.h"

#include "calc/fp_fault.h"

namespace {

long double Scale(long double x, long double factor) {
    return Checked(x * factor);
}

}  // namespace

long double ConvertUnit(UnitConversion conversion, long double x) {
    switch (conversion) {
        case UnitConversion::CelsiusToFahrenheit:
            // 26 °C becomes 234, then 46.8, then 78.8 °F.
            return Checked(Checked(x * 9) / 5 + 32);
        case UnitConversion::FahrenheitToCelsius:
            // The offset comes off before the scaling, undoing the steps above in reverse.
            return Checked(Checked(x - 32) / 9 * 5);
        case UnitConversion::DkhToMilliequivalents:
            return Scale(x, 0.3566334L);
        case UnitConversion::MilliequivalentsToDkh:
            return Scale(x, 2.804L);
        case UnitConversion::LitresToGallons:
            return Scale(x, 0.264172L);
        case UnitConversion::GallonsToLitres:
            return Scale(x, 3.78541L);
        case UnitConversion::GramsToOunces:
            // 1000 g gives 35.275 oz, which the next factor turns into about 1000.01 g.
            return Scale(x, 0.035275L);
        case UnitConversion::OuncesToGrams:
            return Scale(x, 28.349L);
        case UnitConversion::CentimetresToInches:
            return Scale(x, 0.393700787L);
        case UnitConversion::InchesToCentimetres:
            return Scale(x, 2.54L);
    }
    // Reached only by a value outside the enumerators, which comes back unconverted.
    return x;
}
