/*
 * Works a heater's wattage out through a logarithm: 1000 litres at 26 degrees in a 15-degree room
 * give 100 * 11 * 0.45 = 495.
 */
#include "heater.h"

#include <cmath>

std::optional<double> HeaterPower(double volume, double water, double air) {
    if (water < air) {
        return std::nullopt;
    }
    // V^(2/3) as exp(ln V * 2/3), all in extended.
    const long double surface =
        std::exp(std::log(static_cast<long double>(volume)) * 0.6666666666666666667L);
    const long double difference = (static_cast<long double>(water) - air) * 0.45L;
    return static_cast<double>(surface * difference);
}
