#pragma once

#include <optional>

// Tanks that are not rectangular, by the shape of their floor.
enum class TankShape {
    Cylinder,  // size a is the diameter
    Corner,    // a quarter circle; size a is the radius
    Hexagon,   // a regular hexagon; size a is the side
    BowFront,  // a rectangle a long and b deep with a circular segment of
               // height c, the bulge, on its long front side
};

// The floor area (cm²) of a tank of the given shape from its inner sizes
// (cm); only the bow front uses b and c. A bow front whose bulge is more than
// half its length would overhang the side walls and is refused (empty); one
// with no length or no bulge has no segment.
std::optional<long double> TankShapeFloorArea(TankShape shape, long double a, long double b,
                                              long double c);

// Litres of water such a tank holds when filled to `gap` cm below its inner
// height (cm): 0 when the gap takes the whole height. Empty where the floor
// area is refused, whatever the height.
std::optional<long double> TankShapeVolume(TankShape shape, long double a, long double b,
                                           long double c, long double height, long double gap);
