#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/format_fixed.h"
#include "calc/tank/glass_thickness.h"
#include "calc/tank/substrate.h"
#include "calc/tank/tank_volume.h"

namespace {

std::string Shown(double value) {
    return FormatFixed(value, 8, 2, ",");
}

TEST(TankVolume, WaterAndOuterVolumes) {
    struct Case {
        long double length, depth, height, gap, glass;
        const char* water;
        const char* outer;
    };
    const Case cases[] = {
        {100, 50, 50, 6, 12, "198,84", "250,00"},
        // No gap and no glass: the water fills the outer volume.
        {100, 50, 50, 0, 0, "250,00", "250,00"},
        // The gap and the bottom pane take the whole height.
        {100, 50, 50, 49, 10, "0,00", "250,00"},
        // Walls as thick as the tank is long.
        {100, 50, 50, 6, 500, "0,00", "250,00"},
        // A gap above the rim gives a negative volume, shown with its sign.
        {100, 50, 50, 60, 12, "-52,03", "250,00"},
        // Two negative inner dimensions make a positive volume.
        {10, 10, 50, 6, 100, "3,40", "5,00"},
        // A negative gap raises the water above the rim.
        {100, 50, 50, -10, 0, "300,00", "250,00"},
        {1000, 1000, 1000, 0, 0, "1000000,00", "1000000,00"},
        // Beyond eight integer digits the scientific layout takes over.
        {1000, 1000, 1000, -2000000000, 0, "2,000001E12", "1000000,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(TankWaterVolume(c.length, c.depth, c.height, c.gap, c.glass)), c.water)
            << c.length << " " << c.depth << " " << c.height << " " << c.gap << " " << c.glass;
        EXPECT_EQ(Shown(TankOuterVolume(c.length, c.depth, c.height)), c.outer);
    }
}

TEST(Substrate, VolumeMassAndPresets) {
    struct Case {
        long double length, depth, layer, density;
        const char* volume;
        const char* mass;
    };
    const Case cases[] = {
        {100, 50, 5, 2, "25,00", "50,00"},
        {100, 50, 5, *PresetDensity(SubstrateKind::AragoniteSand), "25,00", "41,50"},
        {100, 50, 5, *PresetDensity(SubstrateKind::QuartzSand), "25,00", "35,00"},
        {100, 50, 5, *PresetDensity(SubstrateKind::MarbleChips), "25,00", "67,50"},
        {100, 50, 0, 2, "0,00", "0,00"},
        {100, 50, 5, 0, "25,00", "0,00"},
        {1000, 1000, 1000, 100, "1000000,00", "1E08"},
    };
    for (const Case& c : cases) {
        const double volume = SubstrateVolume(c.length, c.depth, c.layer);
        EXPECT_EQ(Shown(volume), c.volume) << c.length << " " << c.depth << " " << c.layer;
        EXPECT_EQ(Shown(SubstrateMass(c.density, volume)), c.mass) << c.density;
    }
    EXPECT_FALSE(PresetDensity(SubstrateKind::Custom).has_value());
    EXPECT_EQ(*PresetDensity(SubstrateKind::AragoniteSand), 1.66L);
    EXPECT_EQ(*PresetDensity(SubstrateKind::QuartzSand), 1.4L);
    EXPECT_EQ(*PresetDensity(SubstrateKind::MarbleChips), 2.7L);
}

constexpr auto kBraced = TankConstruction::RimsAndBraces;
constexpr auto kUnbraced = TankConstruction::Unbraced;

int Glass(int length, int height, TankConstruction construction) {
    return RecommendedGlassThickness(length, height, PaneMaterial::SilicateGlass, construction);
}

TEST(GlassThickness, BandBoundaries) {
    struct Case {
        TankConstruction construction;
        int length, height, thickness;
    };
    const Case cases[] = {
        {kBraced, 100, 50, 8},
        {kUnbraced, 100, 50, 12},
        // Lengths ending in 4 are exact halves and go to the even band.
        {kBraced, 63, 30, 4},
        {kBraced, 64, 30, 4},  // 6.5 -> 600
        {kBraced, 65, 30, 5},
        {kBraced, 73, 50, 6},
        {kBraced, 74, 50, 8},  // 7.5 -> 800
        {kBraced, 93, 35, 5},
        {kBraced, 94, 35, 6},  // 9.5 -> 1000
        // Small bands are raised to the first row and run.
        {kBraced, 44, 40, 5},
        {kBraced, 53, 40, 5},
        {kBraced, 54, 40, 6},
        {kBraced, 10, 10, 4},
        {kUnbraced, 10, 10, 3},
        // Cut-offs at 2400 mm braced and 1800 mm unbraced.
        {kBraced, 244, 50, 10},
        {kBraced, 245, 50, 0},
        {kBraced, 2500, 30, 0},
        {kUnbraced, 181, 50, 12},
        {kUnbraced, 182, 50, 0},
        // Heights above 1000 mm: braced up to 2000 mm, unbraced none at all.
        {kBraced, 244, 101, 19},
        {kBraced, 204, 102, 19},
        {kBraced, 205, 102, 0},
        {kBraced, 73, 110, 15},
        {kBraced, 205, 110, 0},
        {kUnbraced, 61, 97, 19},
        {kUnbraced, 62, 101, 0},
        {kUnbraced, 10, 102, 0},
        {kUnbraced, 60, 110, 0},
        // The short tanks of the 800 mm band take 12 mm, as the band below.
        {kUnbraced, 36, 76, 12},
        {kUnbraced, 10, 77, 12},
        {kUnbraced, 36, 81, 12},
        {kUnbraced, 37, 77, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Glass(c.length, c.height, c.construction), c.thickness)
            << (c.construction == kBraced ? "braced " : "unbraced ") << c.length << " x "
            << c.height;
    }
}

TEST(GlassThickness, AcrylicHasNoTable) {
    for (const TankConstruction construction : {kBraced, kUnbraced}) {
        EXPECT_EQ(RecommendedGlassThickness(100, 50, PaneMaterial::Acrylic, construction), 0);
    }
}

// The tables once more, by whole centimetres: each row covers a range of
// heights and gives the thickness up to each last length; longer tanks get 0.
struct CentimetreRow {
    int firstHeight, lastHeight;
    std::vector<std::pair<int, int>> upToLength;  // last length (cm), thickness
};

int FromCentimetreTable(const std::vector<CentimetreRow>& rows, int length, int height) {
    for (const CentimetreRow& row : rows) {
        if (height < row.firstHeight || height > row.lastHeight) {
            continue;
        }
        for (const auto& [lastLength, thickness] : row.upToLength) {
            if (length <= lastLength) {
                return thickness;
            }
        }
        return 0;
    }
    return 0;
}

TEST(GlassThickness, EveryLengthAndHeightOfTheFields) {
    const std::vector<CentimetreRow> braced = {
        {10, 31, {{64, 4}, {124, 5}, {193, 6}, {244, 8}}},
        {32, 36, {{93, 5}, {193, 6}, {244, 8}}},
        {37, 41, {{53, 5}, {193, 6}, {244, 8}}},
        {42, 46, {{124, 6}, {244, 8}}},
        {47, 51, {{73, 6}, {144, 8}, {244, 10}}},
        {52, 56, {{133, 8}, {244, 10}}},
        {57, 61, {{84, 8}, {204, 10}, {244, 12}}},
        {62, 66, {{153, 10}, {244, 12}}},
        {67, 71, {{73, 10}, {244, 12}}},
        {72, 76, {{244, 12}}},
        {77, 81, {{153, 12}, {244, 15}}},
        {82, 86, {{84, 12}, {244, 15}}},
        {87, 91, {{244, 15}}},
        {92, 96, {{204, 15}, {244, 19}}},
        {97, 101, {{93, 15}, {244, 19}}},
        {102, 110, {{73, 15}, {204, 19}}},
    };
    const std::vector<CentimetreRow> unbraced = {
        {10, 16, {{181, 3}}},
        {17, 21, {{126, 3}, {181, 5}}},
        {22, 26, {{26, 3}, {136, 5}, {181, 6}}},
        {27, 31, {{16, 3}, {46, 5}, {181, 6}}},
        {32, 36, {{36, 5}, {51, 6}, {181, 8}}},
        {37, 41, {{26, 5}, {41, 6}, {81, 8}, {181, 10}}},
        {42, 46, {{21, 5}, {31, 6}, {46, 8}, {121, 10}, {181, 12}}},
        {47, 51, {{26, 6}, {41, 8}, {56, 10}, {181, 12}}},
        {52, 56, {{36, 8}, {56, 10}, {81, 12}, {166, 15}, {181, 19}}},
        {57, 61, {{31, 8}, {41, 10}, {71, 12}, {151, 15}, {181, 19}}},
        {62, 66, {{41, 10}, {66, 12}, {96, 15}, {181, 19}}},
        {67, 71, {{36, 10}, {46, 12}, {76, 15}, {141, 19}}},
        {72, 76, {{36, 12}, {71, 15}, {111, 19}}},
        {77, 81, {{36, 12}, {61, 15}, {86, 19}}},
        {82, 86, {{56, 15}, {86, 19}}},
        {87, 91, {{46, 15}, {61, 19}}},
        {92, 101, {{61, 19}}},
    };
    int mismatches = 0;
    for (int height = 10; height <= 110; ++height) {
        for (int length = 10; length <= 2500 && mismatches < 20; ++length) {
            const int bracedExpected = FromCentimetreTable(braced, length, height);
            const int unbracedExpected = FromCentimetreTable(unbraced, length, height);
            if (Glass(length, height, kBraced) != bracedExpected) {
                ++mismatches;
                ADD_FAILURE() << "braced " << length << " x " << height << " should give "
                              << bracedExpected;
            }
            if (Glass(length, height, kUnbraced) != unbracedExpected) {
                ++mismatches;
                ADD_FAILURE() << "unbraced " << length << " x " << height << " should give "
                              << unbracedExpected;
            }
        }
    }
}

}  // namespace
