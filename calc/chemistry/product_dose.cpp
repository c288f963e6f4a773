#include "product_dose.h"

#include <algorithm>
#include <cmath>

#include "calc/fp_fault.h"

namespace {

// A value in the parameter's own units: whole ppm or hundredths of a degree.
long long InUnits(DosedParameter parameter, long double value) {
    const long double scale = parameter == DosedParameter::Kh ? 100 : 1;
    return std::llround(value * scale);
}

}  // namespace

int ParameterDecimals(DosedParameter parameter) {
    return parameter == DosedParameter::Kh ? 2 : 0;
}

long double EffectStrength(const ProductEffect& effect) {
    return CheckedDivide(effect.rise * effect.volume, effect.dose);
}

ProductDose RaiseDose(const ProductEffect& effect, long double current, long double target,
                      long double maxDaily, long double volume, long double portions) {
    ProductDose dose;
    const long double difference = target - current;
    if (difference <= 0) {
        return dose;
    }
    const long double strength = EffectStrength(effect);
    dose.total = Checked(CheckedDivide(difference * volume, strength));
    // The smallest whole N with difference / N <= limit, in whole units: the
    // difference divided by the limit, rounded up. The fields hold the
    // limit at one unit or more; a limit read as less still gives days.
    const long long rise = InUnits(effect.parameter, difference);
    const long long limit = std::max(InUnits(effect.parameter, maxDaily), 1LL);
    dose.days = static_cast<int>(std::max((rise + limit - 1) / limit, 1LL));
    dose.perDay = dose.total / dose.days;
    dose.perPortion = CheckedDivide(dose.perDay, portions);
    return dose;
}

ProductDose ConsumptionDose(const ProductEffect& effect, long double daily, long double volume,
                            long double portions) {
    ProductDose dose;
    dose.perDay = Checked(CheckedDivide(daily * volume, EffectStrength(effect)));
    dose.perPortion = CheckedDivide(dose.perDay, portions);
    return dose;
}

bool ExceedsDailyLimit(DosedParameter parameter, long double daily, long double maxDaily) {
    return InUnits(parameter, daily) > InUnits(parameter, maxDaily);
}

long double SideEffectRise(const ProductEffect& other, long double perDay, long double volume) {
    if (volume == 0) {
        return 0;
    }
    return Checked(CheckedDivide(EffectStrength(other) * perDay, volume));
}

std::optional<DosedParameter> RepeatedParameter(const std::vector<ProductEffect>& effects) {
    for (auto each = effects.begin(); each != effects.end(); ++each) {
        const auto same = [&](const ProductEffect& other) {
            return other.parameter == each->parameter;
        };
        if (std::any_of(effects.begin(), each, same)) {
            return each->parameter;
        }
    }
    return std::nullopt;
}
