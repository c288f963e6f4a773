#include "magnesium.h"

#include <cmath>

namespace {

// Grams of salt that raise 100 litres of water by 1 ppm of magnesium.
long double SaltPerHundredLitresPpm(MagnesiumSalt salt) {
    switch (salt) {
        case MagnesiumSalt::ChlorideHexahydrate:
            return 0.8365L;
        case MagnesiumSalt::SulfateHeptahydrate:
            return 1.0141L;
    }
    return 0;
}

// The most the magnesium may rise in a day, in ppm.
constexpr long double kMostPerDay = 100;

}  // namespace

MagnesiumDose MagnesiumDoseFor(long double current, long double target, long double volume,
                               MagnesiumSalt salt) {
    const long double difference = target - current;
    if (difference <= 0) {
        return {0, 0};
    }
    long double hundreds = volume * difference;
    hundreds = hundreds / 100;
    const long double grams = hundreds * SaltPerHundredLitresPpm(salt);
    // The smallest whole N with difference / N <= 100 is difference / 100
    // rounded up. The fields give whole ppm, and a whole number divided by 100
    // is either whole or at least 0.01 away from one, far beyond its rounding
    // error, so rounding up the computed quotient finds that N.
    const int days = static_cast<int>(std::ceil(difference / kMostPerDay));
    return {grams, days};
}
