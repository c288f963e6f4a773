/*
 * Turns a hydrometer reading into a density.
 */
#include "hydrometer.h"

#include "calc/fp_fault.h"

long double HydrometerDensity(long double reading, long double waterTemperature,
                              long double calibrationTemperature, bool glass) {
    if (!glass) {
        return Checked(reading * 1000);
    }
    const long double difference = Checked(waterTemperature - calibrationTemperature);
    // A reading of 1.025 at 20 °C, calibrated at 25 °C, gives a factor of 1.000125 and 1025.128
    // kg/m³.
    const long double correction = 1 - Checked(difference * 2.5e-5L);
    const long double density = Checked(Checked(reading * correction) * 1000);
    return NarrowToDouble(density);
}
