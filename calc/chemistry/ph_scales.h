#pragma once

// The pH scales of seawater and the constants that join them: a pH meter
// calibrated with NBS buffers reads the activity of H+, while the constants
// of seawater chemistry are written for [H+] on the total scale (free H+ and
// HSO4-) in mol per kg of seawater. The conversion is PyCO2SYS's: the
// seawater-scale to total-scale factor from the sulfate (Dickson 1990a, Morris
// & Riley 1966) and fluoride (Dickson & Riley 1979, Riley 1965) equilibria,
// with the ionic strength of DOE (1994), and the activity coefficient of H+ of
// Takahashi et al. (1982).
struct PhScales {
    long double totalSulfate;         // TS, mol/kg of seawater
    long double totalFluoride;        // TF, mol/kg of seawater
    long double ionicStrength;        // I, mol/kg of water
    long double waterToSeawater;      // sw: mol/kg of water to mol/kg of seawater
    long double ks;                   // HSO4- dissociation, free scale
    long double kf;                   // HF dissociation, free scale
    long double freeToTotal;          // Z: [H+] total = [H+] free · Z
    long double seawaterToTotal;      // [H+] total = [H+] seawater scale · this
    long double activityCoefficient;  // fH of H+ on the NBS scale
};

// Per kg of water to per kg of seawater of `salinity` (psu), as the
// constants fitted on molalities are brought to the total scale (DOE 1994).
long double WaterToSeawater(long double salinity);

// The scales of water of `salinity` (psu) at `temperature` (°C). Water that
// leaves no ionic strength or temperature to speak of (beyond the pages'
// fields) faults (FloatingPointFault).
PhScales SeawaterPhScales(long double salinity, long double temperature);

// A pH meter's reading (NBS scale) on the total scale, and back.
long double TotalScalePh(const PhScales& scales, long double nbsPh);
long double NbsScalePh(const PhScales& scales, long double totalPh);
