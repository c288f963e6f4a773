#include "glass_thickness.h"

#include <cmath>
#include <span>

namespace {

// One run of a table row: for the height band, the length bands from `first`
// to `last` take `thickness`. All in millimetres.
struct GlassRun {
    int heightBand;
    int first;
    int last;
    int thickness;
};

// clang-format off
// Tanks with top rims and braces; length bands in steps of 100 mm.
constexpr GlassRun kBraced[] = {
    {300,  500,  600,  4}, {300,  700, 1200,  5}, {300, 1300, 1900,  6}, {300, 2000, 2400,  8},
    {350,  500,  900,  5}, {350, 1000, 1900,  6}, {350, 2000, 2400,  8},
    {400,  500,  500,  5}, {400,  600, 1900,  6}, {400, 2000, 2400,  8},
    {450,  500, 1200,  6}, {450, 1300, 2400,  8},
    {500,  500,  700,  6}, {500,  800, 1400,  8}, {500, 1500, 2400, 10},
    {550,  500, 1300,  8}, {550, 1400, 2400, 10},
    {600,  500,  800,  8}, {600,  900, 2000, 10}, {600, 2100, 2400, 12},
    {650,  500, 1500, 10}, {650, 1600, 2400, 12},
    {700,  500,  700, 10}, {700,  800, 2400, 12},
    {750,  500, 2400, 12},
    {800,  500, 1500, 12}, {800, 1600, 2400, 15},
    {850,  500,  800, 12}, {850,  900, 2400, 15},
    {900,  500, 2400, 15},
    {950,  500, 2000, 15}, {950, 2100, 2400, 19},
    {1000, 500,  900, 15}, {1000, 1000, 2400, 19},
    {1050, 500,  700, 15}, {1050, 800, 2000, 19},
    {1100, 500,  700, 15}, {1100, 800, 2000, 19},
};

// Tanks without rims and braces; length bands in steps of 50 mm. Heights of
// 1050 mm and more have no row.
constexpr GlassRun kUnbraced[] = {
    {100,  100, 1800,  3},
    {150,  100, 1800,  3},
    {200,  100, 1250,  3}, {200, 1300, 1800,  5},
    {250,  100,  250,  3}, {250,  300, 1350,  5}, {250, 1400, 1800,  6},
    {300,  100,  150,  3}, {300,  200,  450,  5}, {300,  500, 1800,  6},
    {350,  100,  350,  5}, {350,  400,  500,  6}, {350,  550, 1800,  8},
    {400,  100,  250,  5}, {400,  300,  400,  6}, {400,  450,  800,  8}, {400,  850, 1800, 10},
    {450,  100,  200,  5}, {450,  250,  300,  6}, {450,  350,  450,  8}, {450,  500, 1200, 10},
                           {450, 1250, 1800, 12},
    {500,  100,  250,  6}, {500,  300,  400,  8}, {500,  450,  550, 10}, {500,  600, 1800, 12},
    {550,  100,  350,  8}, {550,  400,  550, 10}, {550,  600,  800, 12}, {550,  850, 1650, 15},
                           {550, 1700, 1800, 19},
    {600,  100,  300,  8}, {600,  350,  400, 10}, {600,  450,  700, 12}, {600,  750, 1500, 15},
                           {600, 1550, 1800, 19},
    {650,  100,  400, 10}, {650,  450,  650, 12}, {650,  700,  950, 15}, {650, 1000, 1800, 19},
    {700,  100,  350, 10}, {700,  400,  450, 12}, {700,  500,  750, 15}, {700,  800, 1400, 19},
    {750,  100,  350, 12}, {750,  400,  700, 15}, {750,  750, 1100, 19},
    // The short tanks of this band take 12 mm, as in the band below: a taller
    // tank never gets thinner glass, and 11 mm glass is not sold.
    {800,  100,  350, 12}, {800,  400,  600, 15}, {800,  650,  850, 19},
    {850,  100,  550, 15}, {850,  600,  850, 19},
    {900,  100,  450, 15}, {900,  500,  600, 19},
    {950,  100,  600, 19},
    {1000, 100,  600, 19},
};
// clang-format on

int Lookup(std::span<const GlassRun> table, long double heightBand, long double lengthBand) {
    for (const GlassRun& run : table) {
        if (heightBand == run.heightBand && lengthBand >= run.first && lengthBand <= run.last) {
            return run.thickness;
        }
    }
    return 0;
}

// The size in mm, with 10 mm added, rounded to a multiple of `step` mm; an
// exact half goes to the even multiple.
long double Band(long double centimetres, long double step) {
    return step * std::nearbyint((10 * centimetres + 10) / step);
}

}  // namespace

int RecommendedGlassThickness(long double length, long double height, PaneMaterial material,
                              TankConstruction construction) {
    if (material != PaneMaterial::SilicateGlass) {
        return 0;
    }
    int thickness = 0;
    if (construction == TankConstruction::RimsAndBraces) {
        long double c = Band(length, 100);
        long double b = Band(height, 50);
        if (b < 300) {
            b = 300;
        }
        if (c < 500) {
            c = 500;
        }
        thickness = Lookup(kBraced, b, c);
        if (c > 2400) {
            thickness = 0;
        }
        if (b > 1000 && c > 2000) {
            thickness = 0;
        }
    } else {
        long double c = Band(length, 50);
        long double b = Band(height, 50);
        if (b < 100) {
            b = 100;
        }
        if (c < 100) {
            c = 100;
        }
        thickness = Lookup(kUnbraced, b, c);
        if (c > 1800) {
            thickness = 0;
        }
        if (b > 1000) {
            thickness = 0;
        }
    }
    return thickness;
}
