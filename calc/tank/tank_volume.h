#pragma once

// Litres of water a rectangular glass tank holds, from its outer length, depth
// and height (cm), the gap left unfilled at the top (cm) and the thickness of
// its panes (mm). The four walls and the bottom pane have that thickness; no
// top pane is assumed. Inner dimensions that come out negative are used as
// they are, sign and all.
double TankWaterVolume(long double length, long double depth, long double height, long double gap,
                       long double glass);

// Litres of a tank by its outer dimensions (cm).
double TankOuterVolume(long double length, long double depth, long double height);
