#pragma once

enum class PaneMaterial { SilicateGlass, Acrylic };
enum class TankConstruction { RimsAndBraces, Unbraced };

// The glass thickness in mm recommended for a tank `length` by `height` cm,
// or 0 where the tables give none. Only silicate glass has tables.
int RecommendedGlassThickness(long double length, long double height, PaneMaterial material,
                              TankConstruction construction);
