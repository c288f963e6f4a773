/*
 * Turns the keeper's six salt choices and masses into the ppm that each nutrient gains in the
 * tank. A choice is an index into the row's list in kLists; the list item leads by SaltId to a
 * record in kSalts, whose shares feed one running sum per nutrient. SaltListItems and SaltListKeys
 * walk the same lists in the same order, so one index means the same salt in the texts, the keys
 * and the computation. The tables are constexpr and no state is kept between calls.
 */
#include "nutrients.h"

#include <span>

#include "calc/fp_fault.h"

namespace {

// Part of a salt's mass that a nutrient makes up, in percent.
struct Share {
    Nutrient nutrient;
    long double percent;
};

// The values double as indexes into kSalts, so a new salt needs its enumerator and its table row
// at the same position. kSaltCount has to stay last because it sizes the table.
enum SaltId {
    kNothing,
    kPotassiumNitrate,
    kCalciumNitrate,
    kMonopotassiumPhosphate,
    kDipotassiumPhosphate,
    kMonosodiumPhosphate,
    kDisodiumPhosphate,
    kPotassiumSulfate,
    kPotassiumCarbonate,
    kPotassiumChloride,
    kCalciumCarbonate,
    kCalciumChloride,
    kCalciumChlorideDihydrate,
    kCalciumChlorideHexahydrate,
    kDolomite,
    kCalciumSulfate,
    kMagnesiumSulfate,
    kMagnesiumCarbonate,
    kIronDtpa,
    kIronGluconate,
    kIronEdta,
    kSaltCount
};

// A salt, the key its list items are known by outside the computation (the
// settings file keeps a row's choice by it: never rename one), and the
// nutrients it carries, in the order they are added up.
struct Salt {
    SaltId id;
    const char* key;
    // Only this many entries of shares are read. An unused second entry is zero-filled, which
    // reads as NO3 with 0 percent, so a count set too low drops a nutrient without any error.
    int shareCount;
    std::array<Share, 2> shares;
};

using enum Nutrient;

constexpr std::array<Salt, kSaltCount> kSalts = {{
    {kNothing, "none", 0, {}},
    {kPotassiumNitrate, "potassium-nitrate", 2, {{{NO3, 61.33L}, {K, 38.67L}}}},
    {kCalciumNitrate, "calcium-nitrate", 2, {{{NO3, 52.51L}, {Ca, 16.97L}}}},
    {kMonopotassiumPhosphate, "monopotassium-phosphate", 2, {{{PO4, 69.79L}, {K, 28.73L}}}},
    {kDipotassiumPhosphate, "dipotassium-phosphate", 2, {{{PO4, 54.53L}, {K, 44.9L}}}},
    {kMonosodiumPhosphate, "monosodium-phosphate", 1, {{{PO4, 79.16L}}}},
    {kDisodiumPhosphate, "disodium-phosphate", 1, {{{PO4, 66.9L}}}},
    {kPotassiumSulfate, "potassium-sulfate", 1, {{{K, 44.87L}}}},
    {kPotassiumCarbonate, "potassium-carbonate", 1, {{{K, 56.58L}}}},
    {kPotassiumChloride, "potassium-chloride", 1, {{{K, 52.45L}}}},
    {kCalciumCarbonate, "calcium-carbonate", 1, {{{Ca, 40.04L}}}},
    {kCalciumChloride, "calcium-chloride", 1, {{{Ca, 36.11L}}}},
    {kCalciumChlorideDihydrate, "calcium-chloride-dihydrate", 1, {{{Ca, 27.26L}}}},
    {kCalciumChlorideHexahydrate, "calcium-chloride-hexahydrate", 1, {{{Ca, 18.29L}}}},
    {kDolomite, "dolomite", 2, {{{Ca, 21.73L}, {Mg, 13.18L}}}},
    {kCalciumSulfate, "calcium-sulfate", 1, {{{Ca, 27.61L}}}},
    {kMagnesiumSulfate, "magnesium-sulfate", 1, {{{Mg, 9.861L}}}},
    {kMagnesiumCarbonate, "magnesium-carbonate", 1, {{{Mg, 28.83L}}}},
    {kIronDtpa, "iron-dtpa", 1, {{{Fe, 10}}}},
    {kIronGluconate, "iron-gluconate", 1, {{{Fe, 12.5L}}}},
    {kIronEdta, "iron-edta", 1, {{{Fe, 13.3L}}}},
}};

// Runs at compile time through the static_assert. It catches swapped rows and also a missing one:
// the array would then end in a zero-filled record whose id is 0, which differs from its index.
constexpr bool SaltsInIdOrder() {
    for (int i = 0; i < kSaltCount; ++i) {
        if (kSalts[i].id != i) {
            return false;
        }
    }
    return true;
}
static_assert(SaltsInIdOrder(), "kSalts is indexed by SaltId");

// An item of a row's list: its text as the list shows it and the salt it names.
struct ListItem {
    const char* text;
    SaltId salt;
};

// The position of an item in these lists is the index that NutrientRowChoice carries, so inserting
// an item shifts the ones after it, while the keys stay with their salts. A salt may stand in
// several lists: KNO3 is offered for nitrate and for potassium, and 10 g picked in both rows
// counts as 20 g.
constexpr ListItem kNitrateList[] = {
    {"Не вносится", kNothing},
    {"KNO3", kPotassiumNitrate},
    {"Ca(NO3)2+4(H2O)", kCalciumNitrate},
};
constexpr ListItem kPhosphateList[] = {
    {"Не вносится", kNothing},         {"KH2PO4", kMonopotassiumPhosphate},
    {"K2HPO4", kDipotassiumPhosphate}, {"NaH2PO4", kMonosodiumPhosphate},
    {"Na2HPO4", kDisodiumPhosphate},
};
constexpr ListItem kPotassiumList[] = {
    {"Не вносится", kNothing},           {"K2SO4", kPotassiumSulfate},
    {"KH2PO4", kMonopotassiumPhosphate}, {"K2HPO4", kDipotassiumPhosphate},
    {"KNO3", kPotassiumNitrate},         {"K2CO3", kPotassiumCarbonate},
    {"KCl", kPotassiumChloride},
};
constexpr ListItem kCalciumList[] = {
    {"Не вносится", kNothing},
    {"CaCO3", kCalciumCarbonate},
    {"CaCl2", kCalciumChloride},
    {"CaCl2+2H2O", kCalciumChlorideDihydrate},
    {"CaCl2+6H2O", kCalciumChlorideHexahydrate},
    {"CaMg(CO3)2", kDolomite},
    {"Ca(NO3)2+4H2O", kCalciumNitrate},
    {"(CaSO4)2+H2O", kCalciumSulfate},
};
constexpr ListItem kMagnesiumList[] = {
    {"Не вносится", kNothing},
    {"MgSO4+7H2O", kMagnesiumSulfate},
    {"MgCO3", kMagnesiumCarbonate},
    {"CaMg(CO3)2", kDolomite},
};
constexpr ListItem kIronList[] = {
    {"Не вносится", kNothing},
    {"Iron Fe 10% DPTA", kIronDtpa},
    {"Глюконат железа", kIronGluconate},
    {"EDTA", kIronEdta},
};

// Indexed by row, so the order has to match the rows of the page that shows the lists.
constexpr std::array<std::span<const ListItem>, kNutrientRowCount> kLists = {
    kNitrateList, kPhosphateList, kPotassiumList, kCalciumList, kMagnesiumList, kIronList,
};

// The salt a row's choice names; nothing for no selection.
const Salt& ChosenSalt(int row, int item) {
    // The row is used unchecked and must be 0 to 5; only the item may be out of range. The
    // fallback salt has no shares, so the mass entered beside it adds nothing.
    const std::span<const ListItem> list = kLists[row];
    if (item < 0 || item >= static_cast<int>(list.size())) {
        return kSalts[kNothing];
    }
    return kSalts[list[item].salt];
}

}  // namespace

// The views point at string literals and stay valid for the whole run. A row outside 0 to 5 gives
// an empty list.
std::vector<std::string_view> SaltListItems(int row) {
    std::vector<std::string_view> items;
    if (row < 0 || row >= kNutrientRowCount) {
        return items;
    }
    for (const ListItem& item : kLists[row]) {
        items.emplace_back(item.text);
    }
    return items;
}

std::vector<std::string_view> SaltListKeys(int row) {
    std::vector<std::string_view> keys;
    if (row < 0 || row >= kNutrientRowCount) {
        return keys;
    }
    for (const ListItem& item : kLists[row]) {
        keys.emplace_back(kSalts[item.salt].key);
    }
    return keys;
}

NutrientResults NutrientConcentrations(const std::array<NutrientRowChoice, kNutrientRowCount>& rows,
                                       DosingMode mode, long double solutionVolume,
                                       long double dosedVolume, long double tankVolume) {
    // Part of the salts that reaches the tank.
    double ratio = 1;
    // Both volumes are in ml, so the units cancel: 20 ml dosed out of 1000 ml gives 0.02. With
    // powders the two volumes are not read, and a 0 in them does no harm.
    if (mode == DosingMode::Solution) {
        ratio = NarrowToDouble(CheckedDivide(dosedVolume, solutionVolume));
    }

    NutrientResults sums{};
    for (int row = 0; row < kNutrientRowCount; ++row) {
        const Salt& salt = ChosenSalt(row, rows[row].item);
        for (int i = 0; i < salt.shareCount; ++i) {
            const Share& share = salt.shares[i];
            double& sum = sums[static_cast<int>(share.nutrient)];
            // The sum is in grams x percent: 10 g of KNO3 add 613.3 to NO3 and 386.7 to K.
            sum = NarrowToDouble(rows[row].mass * share.percent + sum);
        }
    }

    // Grams x percent / 100 x 1000 mg / litres = mass x percent x 10 / litres.
    NutrientResults results{};
    // The division runs even for a nutrient whose sum is 0, so a tank volume of 0 faults with no
    // salt chosen too. For 10 g of KNO3 as powder in 100 litres, NO3 comes to 613.3 / 100 x 1 x 10
    // = 61.33 ppm.
    for (int n = 0; n < kNutrientCount; ++n) {
        const long double perLitre = CheckedDivide(sums[n], tankVolume);
        results[n] = NarrowToDouble(perLitre * ratio * 10);
    }
    return results;
}
