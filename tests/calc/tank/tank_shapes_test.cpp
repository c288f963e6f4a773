#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "calc/format_fixed.h"
#include "calc/tank/tank_shapes.h"

namespace {

using enum TankShape;

// The volume as the page shows it, or "refused".
std::string Shown(TankShape shape, long double a, long double b, long double c, long double height,
                  long double gap) {
    const std::optional<long double> volume = TankShapeVolume(shape, a, b, c, height, gap);
    return volume ? FormatFixed(*volume, 8, 2, ",") : "refused";
}

struct Case {
    const char* what;
    TankShape shape;
    long double a, b, c, height, gap;
    const char* shown;
};

void Check(const Case& c) {
    EXPECT_EQ(Shown(c.shape, c.a, c.b, c.c, c.height, c.gap), c.shown) << c.what;
}

TEST(TankShapes, WorkedVolumes) {
    const Case cases[] = {
        {"cylinder", Cylinder, 50, 40, 10, 50, 2, "94,25"},
        // A quarter circle of radius a has the area of a circle of diameter a.
        {"corner", Corner, 50, 40, 10, 50, 2, "94,25"},
        {"hexagon", Hexagon, 50, 40, 10, 50, 2, "311,77"},
        {"bow front", BowFront, 50, 40, 10, 50, 2, "112,50"},
        {"bow front, a half circle", BowFront, 100, 40, 50, 50, 2, "380,50"},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST(TankShapes, BowFrontSegmentLimits) {
    const long double justAboveHalf = std::nextafter(50.0L, 100.0L);
    const Case cases[] = {
        {"no bulge: the rectangle", BowFront, 50, 40, 0, 50, 2, "96,00"},
        {"no bulge, no depth", BowFront, 50, 0, 0, 50, 2, "0,00"},
        // No length has no segment, whatever the bulge, and no floor.
        {"no length", BowFront, 0, 40, 10, 50, 2, "0,00"},
        {"no length, no bulge", BowFront, 0, 40, 0, 50, 2, "0,00"},
        {"bulge just under half the length", BowFront, 100, 40, 49.9L, 50, 2, "380,02"},
        {"bulge of half the length", BowFront, 100, 40, 50, 50, 2, "380,50"},
        {"bulge a tenth over half the length", BowFront, 100, 40, 50.1L, 50, 2, "refused"},
        {"bulge just over half the length", BowFront, 100, 40, justAboveHalf, 50, 2, "refused"},
        {"a short front under a bulge as deep", BowFront, 0.1L, 40, 0.1L, 50, 2, "refused"},
        {"refused whatever the height", BowFront, 100, 40, 60, 2, 2, "refused"},
        {"refused whatever the height, below the gap", BowFront, 100, 40, 60, 0, 2, "refused"},
        // Only the bow front reads b and c.
        {"cylinder with a large bulge", Cylinder, 50, 40, 1000, 50, 2, "94,25"},
        {"hexagon with a large bulge", Hexagon, 50, 40, 1000, 50, 2, "311,77"},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST(TankShapes, NoWaterWhenTheGapTakesTheHeight) {
    for (const TankShape shape : {Cylinder, Corner, Hexagon, BowFront}) {
        for (const long double gap : {50.0L, 50.5L, 1000.0L}) {
            const std::optional<long double> volume = TankShapeVolume(shape, 50, 40, 10, 50, gap);
            ASSERT_TRUE(volume);
            EXPECT_EQ(*volume, 0) << static_cast<int>(shape) << " " << static_cast<double>(gap);
            EXPECT_FALSE(std::signbit(*volume));
            EXPECT_EQ(FormatFixed(*volume, 8, 2, ","), "0,00");
        }
        EXPECT_EQ(Shown(shape, 50, 40, 10, 0, 0), "0,00") << static_cast<int>(shape);
    }
    // Just above the gap there is water.
    EXPECT_GT(*TankShapeVolume(Cylinder, 50, 40, 10, 50, std::nextafter(50.0L, 0.0L)), 0);
}

// Reference volumes, worked in decimals with Python's mpmath at 50 digits
// from the same formulas.
TEST(TankShapes, VolumesMatchADecimalReference) {
    struct Reference {
        TankShape shape;
        long double a, b, c, height, gap;
        long double litres;
        long double tolerance = 1e-18L;  // relative, a few units in the last place
    };
    const Reference references[] = {
        {Cylinder, 33.3L, 0, 0, 45.5L, 1.5L, 38.32048745403104406618725L},
        {Corner, 60, 0, 0, 55, 2.5L, 148.4402528821177305173599L},
        {Hexagon, 25.5L, 0, 0, 40, 0.5L, 66.73126272908350076188615L},
        {BowFront, 120, 45, 15, 60, 3, 377.0475207399937363136304L},
        {BowFront, 80, 30, 40, 50, 0, 245.6637061435917295385057L},
        {BowFront, 1000, 1000, 500, 1000, 0, 1392699.08169872415480783L},
        {BowFront, 37.5L, 22.5L, 3.3L, 41.5L, 2, 36.60697518018945611908744L},
        {BowFront, 100, 40, 49.9L, 50, 2, 380.0158331055188005439065L},
        {Cylinder, 1000, 0, 0, 1000, 0, 785398.1633974483096156608L},
        {Hexagon, 1000, 0, 0, 1000, 0, 2598076.21135331594029117L},
        // A shallow segment on a long front: θ − sin θ loses about seven
        // digits to cancellation; the segment, 3.2 of the 1923.2 litres,
        // still holds about twelve.
        {BowFront, 1000, 40, 0.1L, 50, 2, 1923.200000025599999853714L, 1e-15L},
    };
    for (const Reference& r : references) {
        const std::optional<long double> litres =
            TankShapeVolume(r.shape, r.a, r.b, r.c, r.height, r.gap);
        ASSERT_TRUE(litres);
        EXPECT_LE(std::fabs(*litres - r.litres), r.litres * r.tolerance)
            << static_cast<int>(r.shape) << " " << static_cast<double>(r.a);
    }
}

TEST(TankShapes, FloorAreas) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    EXPECT_EQ(*TankShapeFloorArea(Cylinder, 2, 0, 0), pi);
    EXPECT_EQ(*TankShapeFloorArea(Corner, 2, 0, 0), pi);
    EXPECT_EQ(*TankShapeFloorArea(BowFront, 50, 40, 0), 2000);
    // A half circle on the front: the segment is half the circle of diameter a.
    const long double halfCircle = *TankShapeFloorArea(BowFront, 2, 0, 1);
    EXPECT_LE(std::fabs(halfCircle - pi / 2), 1e-18L);
    EXPECT_FALSE(TankShapeFloorArea(BowFront, 2, 0, std::nextafter(1.0L, 2.0L)));
}

}  // namespace
