/*
 * Checks the electricity bill and the heater power against worked figures, as numbers and as the
 * text FormatFixed makes of them. The electricity tests pass an array of rows with a tariff to
 * ElectricityCost and read back energy and cost by row and in total. The heater tests unwrap an
 * optional that is empty when the water is colder than the air.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/format_fixed.h"
#include "calc/misc/electricity.h"
#include "calc/misc/heater.h"

namespace {

using Rows = std::array<EquipmentUse, kEquipmentRows>;

std::string Shown(long double value) {
    return FormatFixed(value, 10, 1, ",");
}

TEST(ElectricityCost, RowsAndTotals) {
    struct Case {
        const char* what;
        EquipmentUse use;
        double energy, cost;
        const char* energyShown;
        const char* energyMonthShown;
    };
    // Energy is watts x hours a day x 365 x months / 12 / 1000: 150 W for 10 hours over 12 months
    // gives 547.5, and a tariff of 2.65 makes that 1450.875. The monthly text divides by 12
    // whatever the months used, so half a year shows 273.75 / 12 as 22,8.
    const Case cases[] = {
        {"main lights", {150, 10, 12}, 547.5, 1450.875, "547,5", "45,6"},
        {"main lights, half a year", {150, 10, 6}, 273.75, 725.4375, "273,8", "22,8"},
        {"extra lights", {250, 14, 12}, 1277.5, 3385.375, "1277,5", "106,5"},
        {"no hours", {1000, 0, 12}, 0, 0, "0,0", "0,0"},
        {"no months", {1000, 24, 0}, 0, 0, "0,0", "0,0"},
        {"everything at its limit", {10000, 24, 12}, 87600, 232140, "87600,0", "7300,0"},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < kEquipmentRows; ++row) {
            // The other rows stay zero, so the totals must equal the one filled row; moving the
            // case through each position shows up a row that is skipped.
            Rows rows{};
            rows[row] = c.use;
            const ElectricityBill bill = ElectricityCost(2.65L, rows);
            EXPECT_EQ(bill.energy[row], c.energy) << c.what << ", row " << row + 1;
            EXPECT_EQ(bill.cost[row], c.cost) << c.what << ", row " << row + 1;
            EXPECT_EQ(bill.totalEnergy, c.energy) << c.what << ", row " << row + 1;
            EXPECT_EQ(bill.totalCost, c.cost) << c.what << ", row " << row + 1;
            EXPECT_EQ(Shown(bill.energy[row]), c.energyShown) << c.what;
            EXPECT_EQ(Shown(static_cast<long double>(bill.energy[row]) / 12), c.energyMonthShown)
                << c.what;
        }
    }
}

TEST(ElectricityCost, TotalsAddEveryRow) {
    Rows rows{};
    rows[0] = {150, 10, 12};
    rows[1] = {250, 14, 12};
    rows[6] = {500, 0, 12};  // no hours: adds nothing
    rows[7] = {500, 24, 0};  // no months: adds nothing
    const ElectricityBill bill = ElectricityCost(2.65L, rows);
    EXPECT_EQ(bill.totalEnergy, 1825);
    EXPECT_EQ(bill.totalCost, 4836.25);
    EXPECT_EQ(Shown(static_cast<long double>(bill.totalEnergy) / 12), "152,1");
    for (int row = 2; row < kEquipmentRows; ++row) {
        EXPECT_EQ(bill.energy[row], 0) << row + 1;
        EXPECT_EQ(bill.cost[row], 0) << row + 1;
    }

    Rows full;
    full.fill({10000, 24, 12});
    // Eight rows at the limit give 8 x 87600 = 700800, so these totals change with kEquipmentRows.
    const ElectricityBill most = ElectricityCost(100000, full);
    EXPECT_EQ(most.totalEnergy, 700800);
    EXPECT_EQ(Shown(most.totalEnergy), "700800,0") << "still the fixed layout";
    EXPECT_EQ(most.totalCost, 70080000000.0);
}

TEST(ElectricityCost, IntermediatesAreExtendedAndResultsDoubles) {
    // 1 W for half an hour a day over half a month. Working in doubles
    // throughout would give 0.0076041666666666662 and 0.020151041666666664.
    Rows rows{};
    rows[0] = {1, 0.5L, 0.5L};
    const ElectricityBill bill = ElectricityCost(2.65L, rows);
    EXPECT_EQ(bill.energy[0], 0.0076041666666666671);
    EXPECT_EQ(bill.cost[0], 0.020151041666666668);
    EXPECT_EQ(bill.totalCost, bill.cost[0]);
}

TEST(HeaterPower, VolumesAndTemperatures) {
    struct Case {
        double volume, water, air;
        const char* shown;
        double near;
    };
    // The power is 0.45 x degrees x volume^(2/3): for 1000 and 7 degrees, 0.45 x 7 x 100 = 315.
    const Case cases[] = {
        {400, 26, 15, "269", 268.727344},
        {100, 25, 20, "48", 48.474781},
        {1000, 27, 20, "315", 315},
        {200, 25, 18, "108", 107.728485},
        {5000, 50, 0, "6579", 6579.039911},
        {1, 26, 15, "5", 4.95},
        {300, 20, 20, "0", 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> power = HeaterPower(c.volume, c.water, c.air);
        ASSERT_TRUE(power.has_value()) << c.volume;
        // The references carry up to six decimals, so the tolerance is half a unit of the sixth.
        EXPECT_NEAR(*power, c.near, 5e-7) << c.volume;
        EXPECT_EQ(FormatFixed(*power, 8, 0, ","), c.shown) << c.volume;
    }
    // exp(ln 1 * 2/3) is exactly 1, so the power is 11 * 0.45 in extended,
    // narrowed to the double nearest 4.95.
    EXPECT_EQ(*HeaterPower(1, 26, 15), 4.95);
}

TEST(HeaterPower, WaterColderThanTheAirIsRejected) {
    EXPECT_FALSE(HeaterPower(400, 20, 25).has_value());
    EXPECT_FALSE(HeaterPower(400, 0, 1).has_value());
    // Equal temperatures are accepted and give 0, as in the 300, 20, 20 case.
    EXPECT_TRUE(HeaterPower(400, 25, 25).has_value());
}

}  // namespace
