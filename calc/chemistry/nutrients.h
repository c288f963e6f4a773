#pragma once

#include <array>
#include <string_view>
#include <vector>

// The nutrients a dosed salt can add, in the order the results are given.
enum class Nutrient { NO3, PO4, K, Ca, Mg, Fe };
inline constexpr int kNutrientCount = 6;

// One row per nutrient: the keeper picks a salt from the row's list and enters
// its mass. A salt counts towards every nutrient it carries, whichever row it
// was picked in.
inline constexpr int kNutrientRowCount = 6;

// The items of a row's list (row 0 to 5), in order; item 0 is "Не вносится".
std::vector<std::string_view> SaltListItems(int row);
// The keys of those items, in the same order: each names its salt and stays
// the same whatever the item's place or text.
std::vector<std::string_view> SaltListKeys(int row);

struct NutrientRowChoice {
    int item = -1;         // selected index of the row's list, -1 for none
    long double mass = 0;  // grams
};

enum class DosingMode {
    Powders,   // the salts go into the tank as they are
    Solution,  // the salts are dissolved and only part of the solution is dosed
};

// ppm of each nutrient, in the order of Nutrient.
using NutrientResults = std::array<double, kNutrientCount>;

// The ppm the chosen salts add to `tankVolume` litres. In solution mode the
// salts are dissolved in `solutionVolume` ml of which `dosedVolume` ml are
// dosed. Raises FloatingPointFault when a volume it divides by is 0.
NutrientResults NutrientConcentrations(const std::array<NutrientRowChoice, kNutrientRowCount>& rows,
                                       DosingMode mode, long double solutionVolume,
                                       long double dosedVolume, long double tankVolume);
