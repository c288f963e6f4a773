#pragma once

// Density (kg/m³) of water from a hydrometer reading (g/cm³). A glass
// hydrometer reads high in water colder than its calibration temperature and
// low in warmer water; its reading is corrected by 2.5e-5 per °C of the
// difference and the density is then held as a double. Any other hydrometer's
// reading is taken as it is, and the temperatures are not used.
long double HydrometerDensity(long double reading, long double waterTemperature,
                              long double calibrationTemperature, bool glass);
