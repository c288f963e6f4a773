#pragma once

#include "calc/chemistry/ph_scales.h"

// How much of a test's ammonia is free NH3, the form that poisons fish and
// corals, and how much oxygen seawater holds, worked as oceanographers do:
// the dissociation constant of NH4+ of Clegg & Whitfield (1995) on the total
// scale, reached from the pH meter's NBS reading as on the carbonate page,
// and the oxygen solubility of Garcia & Gordon (1992, as corrected in 1993)
// fitted to the data of Benson & Krause (1984), in water-saturated air at one
// atmosphere, turned into mg/l with the EOS-80 density.

// What the test kit's mg/l are of: the ammonium ion, ammonia, or the
// nitrogen of either (NH3-N, NH4-N).
enum class AmmoniaTestUnit { Ammonium, Ammonia, Nitrogen };

// What the page reads.
struct AmmoniaOxygenInputs {
    long double temperature;  // °C
    long double salinity;     // psu
    long double ph;           // as a pH meter shows it (NBS scale)
    long double ammonia;      // the test's reading, mg/l
    AmmoniaTestUnit unit;
    long double oxygen;  // the oxygen test's reading, mg/l
};

// pK*a of NH4+ on the total scale (Clegg & Whitfield 1995, eq. 18) with K*a
// per kg of water, as fitted.
long double AmmoniumPkMolal(long double salinity, long double temperature);
// The same with K*a per kg of seawater, as [H+] on the total scale is.
long double AmmoniumPk(long double salinity, long double temperature);
// The share of the ammonia nitrogen that is free NH3 at total-scale pH `ph`.
long double FreeAmmoniaFraction(long double pk, long double ph);
// The ammonia nitrogen (mg N/l) of a test's reading in its unit.
long double AmmoniaNitrogen(long double reading, AmmoniaTestUnit unit);

// One fit of Garcia & Gordon (1992, eq. 8 as corrected in 1993, no A3·Ts²
// term): ln C = A0 + A1·Ts + … + A5·Ts⁵ + S·(B0 + … + B3·Ts³) + C0·S².
struct OxygenSolubilityFit {
    long double a[6];
    long double b[4];
    long double c0;
};
// The fit to Benson & Krause's data in µmol/kg (Garcia & Gordon 1992, Table 1).
extern const OxygenSolubilityFit kBensonKrauseMicromolPerKg;

// An ITS-90 temperature (°C) on the IPTS-68 scale the fit was made on.
long double Ipts68Temperature(long double temperature);
// Garcia & Gordon's scaled temperature, ln((298.15 − t68)/(273.15 + t68)).
long double OxygenScaledTemperature(long double temperature68);
// The fit's oxygen at saturation (in its unit) at `temperature68` (°C, IPTS-68).
long double OxygenSolubility(const OxygenSolubilityFit& fit, long double salinity,
                             long double temperature68);

struct AmmoniaOxygen {
    PhScales scales;
    long double phTotal;          // the meter's pH on the total scale
    long double pkMolal;          // pK*a, per kg of water
    long double pk;               // pK*a, per kg of seawater
    long double freeFraction;     // f, free NH3 in the ammonia nitrogen
    long double ammoniaNitrogen;  // TAN, mg N/l
    long double freeAmmonia;      // mg NH3/l
    long double temperature68;    // °C, IPTS-68
    long double scaledTemperature;
    long double oxygenSolubility;  // µmol/kg
    long double density;           // kg/m³, EOS-80 at one atmosphere
    long double oxygenSaturation;  // mg/l
    long double oxygenPercent;     // the measured oxygen, % of saturation
    long double freePercent;       // f · 100
};

// The whole computation. Inputs beyond the page's fields that leave no
// seawater to speak of (no temperature, a salinity with no ionic strength)
// fault (FloatingPointFault) rather than give a NaN.
AmmoniaOxygen SolveAmmoniaOxygen(const AmmoniaOxygenInputs& inputs);
