#include "conductivity.h"

#include <cmath>

#include "seawater.h"

namespace {

// Conductivity of standard seawater (35 psu) at 15 °C, mS/cm.
constexpr long double kStandardConductivity = 42.914L;

// The salinity polynomial in the square root of the conductivity ratio.
constexpr long double a0 = 0.0080L;
constexpr long double a1 = -0.1692L;
constexpr long double a2 = 25.3851L;
constexpr long double a3 = 14.0941L;
constexpr long double a4 = -7.0261L;
constexpr long double a5 = 2.7081L;
// Its temperature correction.
constexpr long double b0 = 0.0005L;
constexpr long double b1 = -0.0056L;
constexpr long double b2 = -0.0066L;
constexpr long double b3 = -0.0375L;
constexpr long double b4 = 0.0636L;
constexpr long double b5 = -0.0144L;
constexpr long double k = 0.0162L;
// Conductivity ratio of standard seawater against temperature.
constexpr long double c0 = 0.6766097L;
constexpr long double c1 = 2.00564e-2L;
constexpr long double c2 = 1.104259e-4L;
constexpr long double c3 = -6.9698e-7L;
constexpr long double c4 = 1.0031e-9L;

constexpr long double kLowestSalinity = 2;
constexpr long double kHighestSalinity = 42;

}  // namespace

// No step needs a fault check. The divisors are constants, rt, which is
// about 0.6 and more from -2 to 35 °C, and a term about 1 there; the
// conductivity is 0 or more. Values beyond what the fields allow can make an
// infinity or a NaN (a negative conductivity has no square root), and the
// range test at the end refuses those like any salinity outside the scale.
std::optional<long double> PracticalSalinity(long double conductivity, long double temperature) {
    const long double t = temperature;
    const long double ratio = conductivity / kStandardConductivity;
    const long double rt = (((c4 * t + c3) * t + c2) * t + c1) * t + c0;
    const long double ratioToStandard = ratio / rt;
    const long double x = std::sqrt(ratioToStandard);
    const long double a = ((((a5 * x + a4) * x + a3) * x + a2) * x + a1) * x + a0;
    const long double b = ((((b5 * x + b4) * x + b3) * x + b2) * x + b1) * x + b0;
    const long double salinity = a + ((t - 15) / (1 + k * (t - 15))) * b;
    // Written so that a NaN fails it too.
    if (!(salinity >= kLowestSalinity && salinity <= kHighestSalinity)) {
        return std::nullopt;
    }
    return salinity;
}

std::optional<ConductivityReading> ReadConductivity(long double conductivity,
                                                    long double temperature) {
    const std::optional<long double> salinity = PracticalSalinity(conductivity, temperature);
    if (!salinity) {
        return std::nullopt;
    }
    return ConductivityReading{*salinity, SeawaterDensity(*salinity, temperature),
                               SpecificGravity25(*salinity)};
}
