#pragma once

// The ten one-way conversions of the unit converters: each pair of units can
// be converted both ways. The factors of a pair are the rounded figures
// aquarium keepers use, not exact reciprocals of each other.
enum class UnitConversion {
    CelsiusToFahrenheit,
    FahrenheitToCelsius,
    DkhToMilliequivalents,  // carbonate hardness, °dKH to mEq/L
    MilliequivalentsToDkh,
    LitresToGallons,  // US gallons
    GallonsToLitres,
    GramsToOunces,
    OuncesToGrams,
    CentimetresToInches,
    InchesToCentimetres,
};

// Converts x in extended precision. The inputs are unlimited, so a value near
// the top of the extended range can overflow (FloatingPointFault).
long double ConvertUnit(UnitConversion conversion, long double x);
