#pragma once

#include <optional>
#include <vector>

// The parameters a bought product raises, each in the unit a test kit reads.
enum class DosedParameter {
    Calcium,    // ppm
    Kh,         // °dKH
    Magnesium,  // ppm
};

// The decimals the parameter is read and shown with: whole ppm, hundredths
// of a degree KH.
int ParameterDecimals(DosedParameter parameter);

// One effect of a product as a bottle states it: `dose` millilitres (or
// grams) raise `parameter` by `rise` in `volume` litres.
struct ProductEffect {
    DosedParameter parameter = DosedParameter::Calcium;
    long double dose = 1;
    long double rise = 1;
    long double volume = 1;

    bool operator==(const ProductEffect&) const = default;
};

// The rise one millilitre (gram) gives in one litre: (rise × volume) / dose.
long double EffectStrength(const ProductEffect& effect);

// A dose of the product, in its unit (ml or g).
struct ProductDose {
    long double total = 0;       // the whole dose (raising to a target)
    int days = 0;                // over which it goes in (raising to a target)
    long double perDay = 0;      // a day's dose
    long double perPortion = 0;  // one of the day's portions
};

// The dose that raises `volume` litres from `current` to `target` of the
// effect's parameter, spread over the fewest whole days on which the
// parameter rises by no more than `maxDaily`, in `portions` portions a day
// (1 or more). The days compare the values in the parameter's own units
// (ParameterDecimals: whole ppm, hundredths of a degree), so a rise that is
// an exact multiple of the daily limit takes exactly that many days. Water at
// the target or above it needs nothing: every amount 0 and no days.
ProductDose RaiseDose(const ProductEffect& effect, long double current, long double target,
                      long double maxDaily, long double volume, long double portions);

// The daily dose that replaces a consumption of `daily` a day in `volume`
// litres, in `portions` portions a day; total and days stay 0.
ProductDose ConsumptionDose(const ProductEffect& effect, long double daily, long double volume,
                            long double portions);

// Whether a daily consumption is more than the parameter may rise in a day,
// compared in the parameter's own units.
bool ExceedsDailyLimit(DosedParameter parameter, long double daily, long double maxDaily);

// What a day's dose `perDay` of the product raises the parameter of another
// of its effects by in `volume` litres (0 for no water).
long double SideEffectRise(const ProductEffect& other, long double perDay, long double volume);

// The parameter that more than one of the effects raises (the first such), or
// none. A product states each parameter's rise once: with two, the dose would
// follow one and the day's rise would count the other on top of it.
std::optional<DosedParameter> RepeatedParameter(const std::vector<ProductEffect>& effects);
