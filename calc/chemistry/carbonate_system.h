#pragma once

#include <optional>

#include "calc/chemistry/ph_scales.h"

// The carbonate system of seawater (CO2, bicarbonate, carbonate, pCO2, the
// aragonite saturation and the pH the water reaches in equilibrium with the
// room's air) from its carbonate hardness and pH, worked as oceanographers
// do: the constants of PyCO2SYS's default set (Lueker et al. 2000 for K1 and
// K2, Dickson 1990 for KB and KS, Millero 1995 for Kw, Dickson & Riley 1979
// for KF, Weiss 1974 for K0 and the fugacity, Mucci 1983 for aragonite,
// Uppström 1974 for the borate), at one atmosphere, without phosphate,
// silicate, ammonia or sulfide. Concentrations are in mol per kg of seawater
// unless a name says otherwise.

// What the page reads.
struct CarbonateInputs {
    long double kh;           // carbonate hardness, °dKH
    long double ph;           // as a pH meter shows it (NBS scale)
    long double salinity;     // psu
    long double temperature;  // °C
    long double calcium;      // mg/l
    long double airCo2;       // CO2 in the room's air, ppm (µmol/mol)
};

// The properties of seawater of one salinity and temperature that the
// carbonate system needs: its pH scales (sulfate, fluoride, the factors
// between the scales) and the constants below.
struct CarbonateConstants : PhScales {
    long double density;            // kg/l, EOS-80 at one atmosphere
    long double totalBorate;        // TB
    long double k1, k2;             // carbonic acid, total scale
    long double kb;                 // boric acid, total scale
    long double kw;                 // water, total scale
    long double lnKwSeawaterScale;  // ln Kw before its change to the total scale
    long double k0;                 // CO2 solubility, mol/(kg·atm)
    long double fugacityFactor;     // fCO2 / pCO2 at one atmosphere
    long double vapourPressure;     // of water over seawater, atm
    long double kspAragonite;       // (mol/kg)²
};

CarbonateConstants SeawaterCarbonateConstants(long double salinity, long double temperature);

// Borate, hydroxide, free hydrogen, bisulfate and HF together (the alkalinity
// that is not carbonate) at `hydrogen`, [H+] on the total scale.
long double NonCarbonateAlkalinity(const CarbonateConstants& c, long double hydrogen);

// The alkalinity water of total-scale pH `ph` holds, less `alkalinity`, when
// its CO2 is `co2`: increasing in the pH, 0 at the pH of that water.
long double AerationBalance(const CarbonateConstants& c, long double alkalinity, long double co2,
                            long double ph);

// Where the bisection for the pH of aerated water ended: `low` and `high`
// bracket the root, AerationBalance below 0 at `low` and not below at `high`.
struct AerationRoot {
    long double ph;  // total scale, between low and high
    long double low;
    long double high;
};

// The pH (total scale) of water of `alkalinity` in equilibrium with CO2
// `co2` (mol/kg, fixed), searched between pH 2 and 14.
inline constexpr long double kLowestAeratedPh = 2;
inline constexpr long double kHighestAeratedPh = 14;
AerationRoot SolveAeratedPh(const CarbonateConstants& c, long double alkalinity, long double co2);

// What the page shows.
struct CarbonateResults {
    long double co2;        // free CO2, mg/l
    long double pco2;       // µatm
    long double hco3;       // bicarbonate, mg/l
    long double co3;        // carbonate, mg/l
    long double omega;      // aragonite saturation
    long double aeratedPh;  // NBS scale, aerated with the room's air
};

// The carbonate species, the gas and the aerated water.
struct CarbonateSpeciation {
    long double co2;  // CO2* (aqueous CO2 and H2CO3)
    long double hco3;
    long double co3;
    long double dic;     // their sum
    long double fco2;    // atm
    long double pco2;    // atm
    long double airCo2;  // CO2 of water in equilibrium with the room's air
    AerationRoot aeration;
    CarbonateResults shown;
};

struct CarbonateSystem {
    CarbonateConstants constants;
    long double alkalinity;  // TA from the carbonate hardness
    long double calcium;
    long double hydrogen;  // [H+] on the total scale
    long double phTotal;   // the pH on the total scale
    long double carbonateAlkalinity;
    // Empty where the carbonate alkalinity is 0 or less: at a low KH and a
    // high pH the borate and hydroxide alone exceed the alkalinity, and no
    // carbonate system fits the two.
    std::optional<CarbonateSpeciation> speciation;
};

// The whole computation. Inputs beyond the page's fields (salinity 5-45,
// temperature 0-40 °C) that leave no seawater to speak of fault
// (FloatingPointFault) rather than give a NaN.
CarbonateSystem SolveCarbonateSystem(const CarbonateInputs& inputs);

// Which way aeration moves the pH, as the page shows the two, to two
// decimals: the hint under the results never contradicts their digits.
enum class AerationEffect { None, RaisesPh, LowersPh };
AerationEffect ShownAerationEffect(long double ph, long double aeratedPh);
