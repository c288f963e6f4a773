#include "tank_shapes.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kSqrt3 = std::numbers::sqrt3_v<long double>;

// The circular segment of chord `chord` and height `bulge`, 0 < bulge and
// bulge <= chord / 2: the circle's radius from the intersecting chords, the
// central angle, then the sector less its triangle.
long double SegmentArea(long double chord, long double bulge) {
    const long double r = ((chord * chord) / 4 + bulge * bulge) / (2 * bulge);
    const long double theta = 2 * std::atan2(chord / 2, r - bulge);
    return ((r * r) / 2) * (theta - std::sin(theta));
}

}  // namespace

std::optional<long double> TankShapeFloorArea(TankShape shape, long double a, long double b,
                                              long double c) {
    switch (shape) {
        case TankShape::Cylinder:
        case TankShape::Corner:
            // A circle of diameter a, or a quarter of one of radius a.
            return ((kPi * a) * a) / 4;
        case TankShape::Hexagon:
            return (((3 * kSqrt3) / 2) * a) * a;
        case TankShape::BowFront: {
            // With no length or no bulge there is no segment; the formula
            // would divide by a zero bulge, or give a zero-length chord a
            // whole circle.
            if (a == 0 || c == 0) {
                return a * b;
            }
            if (c > a / 2) {
                return std::nullopt;
            }
            return a * b + SegmentArea(a, c);
        }
    }
    return std::nullopt;
}

std::optional<long double> TankShapeVolume(TankShape shape, long double a, long double b,
                                           long double c, long double height, long double gap) {
    const std::optional<long double> area = TankShapeFloorArea(shape, a, b, c);
    if (!area) {
        return std::nullopt;
    }
    const long double h = height - gap;
    if (h <= 0) {
        return 0.0L;
    }
    return (*area * h) / 1000;
}
