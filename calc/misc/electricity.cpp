/*
 * Adds up a year's energy and cost row by row, and lets a value that leaves the long double or
 * double range end the whole bill with a FloatingPointFault.
 */
#include "electricity.h"

#include "calc/fp_fault.h"

ElectricityBill ElectricityCost(long double price,
                                const std::array<EquipmentUse, kEquipmentRows>& rows) {
    ElectricityBill bill;
    double totalEnergy = 0;
    double totalCost = 0;
    for (int i = 0; i < kEquipmentRows; ++i) {
        const EquipmentUse& row = rows[i];
        const long double kilowatts = row.power / 1000;
        // 100 W for 10 hours a day gives 0.1 * 10 * 365 = 365 kWh; with 6 months of use, 365 * 6 /
        // 12 = 182.5.
        const long double fullYear = Checked(row.hoursPerDay * kilowatts * 365);
        // Only the months of use count.
        const double energy = NarrowToDouble(Checked(row.monthsPerYear * fullYear) / 12);
        const double cost = NarrowToDouble(Checked(price * energy));
        // The sums are formed in extended and stored as doubles.
        totalEnergy = NarrowToDouble(static_cast<long double>(totalEnergy) + energy);
        totalCost = NarrowToDouble(static_cast<long double>(totalCost) + cost);
        bill.energy[i] = energy;
        bill.cost[i] = cost;
    }
    bill.totalEnergy = totalEnergy;
    bill.totalCost = totalCost;
    return bill;
}
