#pragma once

#include <optional>

// What makes a batch of new seawater.
struct NewSeawater {
    long double saltMix;     // grams of the salt mix
    long double freshWater;  // litres of fresh water at the same temperature
};

// The salt mix and fresh water that make `volume` litres of seawater of
// `salinity` psu at `temperature` °C, from a mix whose dry sea salts are
// `purity` percent of its mass (the rest is water, which joins the fresh
// water). The salts are of the reference composition; the densities are the
// one-atmosphere equation of state's (kg/m³, grams per litre). A purity of 0
// divides by zero (FloatingPointFault).
NewSeawater SeawaterRecipe(long double volume, long double salinity, long double temperature,
                           long double purity);

// How many equal water changes a concentration needs to reach a target.
struct ChangesNeeded {
    // The count, 0 when the target is reached already; empty when no number
    // of changes reaches it (the new water cannot bring the concentration
    // there, nothing is changed, or it takes more than kChangesNeededLimit).
    std::optional<int> count;
};

// The most changes the count of needed changes looks for.
inline constexpr int kChangesNeededLimit = 1000;

// What a series of equal water changes does to a concentration.
struct WaterChangeSeries {
    long double after;     // the concentration after the series (mg/l)
    ChangesNeeded needed;  // the changes that bring it to the target
};

// Each change replaces `changeVolume` of the `tankVolume` litres with new
// water of concentration `newWater`, which mixes in completely: the
// difference from the new water shrinks by the kept fraction at each change.
// `current` is the concentration before the first change, `changes` the
// number of changes (0 or more), `target` the concentration wanted; the
// volumes are 0 or more. A tank of no water, or a change larger than the
// tank, is refused (empty).
std::optional<WaterChangeSeries> WaterChangeEffect(long double tankVolume, long double changeVolume,
                                                   long double current, long double newWater,
                                                   int changes, long double target);
