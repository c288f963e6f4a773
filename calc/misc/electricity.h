#pragma once

#include <array>

// One kind of equipment: its power in watts, hours of use per day and months
// of use per year.
struct EquipmentUse {
    long double power = 0;
    long double hoursPerDay = 0;
    long double monthsPerYear = 0;
};

inline constexpr int kEquipmentRows = 8;

// Yearly energy (kWh) and cost of each kind of equipment, and their totals.
struct ElectricityBill {
    std::array<double, kEquipmentRows> energy{};
    std::array<double, kEquipmentRows> cost{};
    double totalEnergy = 0;
    double totalCost = 0;
};

// The energy each row uses over a year, counting only its months of use, and
// what it costs at `price` per kWh. Energies, costs and totals are held as
// doubles; everything between them is extended.
ElectricityBill ElectricityCost(long double price,
                                const std::array<EquipmentUse, kEquipmentRows>& rows);
