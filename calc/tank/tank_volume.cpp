#include "tank_volume.h"

double TankWaterVolume(long double length, long double depth, long double height, long double gap,
                       long double glass) {
    // Two opposite walls, from millimetres to centimetres, then to decimetres.
    const long double innerLength = (length - glass * 2 / 10) / 10;
    const long double floorArea = (depth - glass * 2 / 10) * innerLength / 10;
    // The water stands on the bottom pane and below the gap.
    const long double volume = ((height - gap) - glass / 10) * floorArea / 10;
    return static_cast<double>(volume);
}

double TankOuterVolume(long double length, long double depth, long double height) {
    const long double outerLength = length / 10;
    const long double outerArea = depth * outerLength / 10;
    const long double volume = height * outerArea / 10;
    return static_cast<double>(volume);
}
