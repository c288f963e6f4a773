#pragma once

// The magnesium salts a keeper doses.
enum class MagnesiumSalt {
    ChlorideHexahydrate,  // MgCl2+6H2O
    SulfateHeptahydrate,  // MgSO4+7H2O
};

struct MagnesiumDose {
    long double grams;  // of the salt
    int days;           // over which to spread the dose
};

// The salt that raises the magnesium of `volume` litres of water from
// `current` to `target` ppm, and the fewest whole days over which it goes in
// without raising the magnesium by more than 100 ppm a day. Water that already
// holds the target or more needs no salt and no days (0 grams, 0 days).
// The difference is at most the fields' 3000 ppm, so the days fit an int.
MagnesiumDose MagnesiumDoseFor(long double current, long double target, long double volume,
                               MagnesiumSalt salt);
