#pragma once

#include <optional>

// The reference temperature of a hydrometer's or refractometer's scale: the
// specific gravity it shows is the sample's density over that of pure water
// at this temperature.
enum class GravityScale {
    At25C,  // 25/25 °C
    At20C,  // 20/20 °C
    At60F,  // 60/60 °F
};

// The scale's reference temperature in °C.
long double ReferenceTemperature(GravityScale scale);

// The practical salinity (psu) in 0..42 of seawater of `density` (kg/m³) at
// `temperature` °C by the one-atmosphere equation of state, to the last bit:
// bisection until the interval stops shrinking. The density must lie between
// those of 0 and 42 psu at that temperature.
long double SalinityOfDensity(long double density, long double temperature);

// What a specific gravity reading means.
struct GravityReading {
    long double salinity;   // psu
    long double density;    // the sample's density at its temperature, kg/m³
    long double gravity25;  // the specific gravity at 25/25 °C
};

// Reads `reading`, a specific gravity on `scale`, of a sample at
// `sampleTemperature` °C. An instrument that compensates shows the gravity
// the sample would have at the scale's reference temperature, and the
// sample's temperature is not used. Otherwise the reading is a glass
// hydrometer's, calibrated at the reference temperature, and corrected by
// 2.5e-5 per °C of the difference. A density outside the equation of state's
// 0 to 42 psu at the sample's temperature is refused (empty).
std::optional<GravityReading> ReadSpecificGravity(long double reading,
                                                  long double sampleTemperature, GravityScale scale,
                                                  bool compensated);

// The sample temperatures (°C) the page takes, and the readings of four
// decimals that ReadSpecificGravity accepts at one of them on some scale,
// compensated or not: the range of the page's fields.
inline constexpr long double kLowestSampleTemperature = -2;
inline constexpr long double kHighestSampleTemperature = 35;
inline constexpr long double kLowestGravityReading = 0.9955L;
inline constexpr long double kHighestGravityReading = 1.0362L;

// The readings ReadSpecificGravity accepts for a sample at
// `sampleTemperature` °C on `scale`, as an instrument with `decimals` decimal
// places shows them: the lowest is the reading of pure water, the highest
// that of 42 psu, each rounded towards the other, so that both are accepted.
struct AcceptedReadings {
    long double lowest;
    long double highest;
};
AcceptedReadings AcceptedReadingsAt(long double sampleTemperature, GravityScale scale,
                                    bool compensated, int decimals);
