// "Подмены воды": the salt mix and fresh water that make new seawater, and
// what a series of equal water changes does to a concentration. Two
// calculators side by side, each in its group box with its own button and
// results.
#include <QGroupBox>
#include <QHBoxLayout>
#include <optional>

#include "calc/tank/water_change.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// The three columns share the page's width.
constexpr int kColumnWidth = 230;

namespace salt {

// The namespaces salt and effect let both calculators use the names Field, Result and kGroup
// without a clash.
enum Field { Volume, Salinity, Temperature, Purity };
enum Result { SaltMix, FreshWater };

const PageDescription kGroup = {
    .items =
        {
            NumericSpec{"WcSaltVolumeEdit",
                        QT_TRANSLATE_NOOP("Pages", "Объем новой морской воды (л.):"), kInteger, 50,
                        0, 100000, 5},
            NumericSpec{"WcSalinityEdit", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), kFloat,
                        35.0L, 0, 42, 0.5L, 1},
            NumericSpec{"WcTempEdit", QT_TRANSLATE_NOOP("Pages", "Температура воды (°C):"), kFloat,
                        25.0L, 0, 35, 0.5L, 1},
            NumericSpec{"WcPurityEdit", QT_TRANSLATE_NOOP("Pages", "Доля солей в смеси (%):"),
                        kFloat, 100.0L, 50, 100, 0.5L, 1},
            NoteSpec{"WcPurityNote",
                     QT_TRANSLATE_NOOP("Pages", "Сухие соли без кристаллизационной воды: 100 %")},
            ButtonSpec{"WcSaltButton"},
            PageResultSpec{"WcSaltResult", QT_TRANSLATE_NOOP("Pages", "Соли (грамм):"), {1}},
            PageResultSpec{
                "WcFreshWaterResult", QT_TRANSLATE_NOOP("Pages", "Пресной воды (л.):"), {2}},
        },
    .enums =
        {
            .fields = {{Volume, "WcSaltVolumeEdit"},
                       {Salinity, "WcSalinityEdit"},
                       {Temperature, "WcTempEdit"},
                       {Purity, "WcPurityEdit"}},
            .results = {{SaltMix, "WcSaltResult"}, {FreshWater, "WcFreshWaterResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // One call gives both parts of the recipe, so the salt and the fresh water belong to
            // the same volume, salinity, temperature and purity. The four arguments are plain
            // numbers and have to stay in this order.
            const NewSeawater recipe = SeawaterRecipe(in.number(Volume), in.number(Salinity),
                                                      in.number(Temperature), in.number(Purity));
            // The salt is shown in grams with one decimal and the water in litres with two.
            out.write(SaltMix, recipe.saltMix);
            out.write(FreshWater, recipe.freshWater);
            return Outcome::Done;
        },
    .margins = {6, 4, 6, 4},
    .compact = true,
    .columnWidth = kColumnWidth,
};

}  // namespace salt

namespace effect {

// The first four describe the tank and one change; Count and Target each put a question of their
// own, answered by After and Needed.
enum Field { TankVolume, ChangeVolume, Current, NewWater, Count, Target };
enum Result { After, Needed };

// NextColumn splits the group in two: the volumes and concentrations stand at the left, the count,
// the target, the button and the results at the right. With the salt group's single column that
// makes the page's three.
const PageDescription kGroup = {
    .items =
        {
            NumericSpec{"WcTankVolumeEdit",
                        QT_TRANSLATE_NOOP("Pages", "Объем воды в системе (л.):"), kInteger, 300, 0,
                        1000000, 10},
            // To a tenth of a litre (a bucket of 20,5 l).
            NumericSpec{"WcChangeVolumeEdit",
                        QT_TRANSLATE_NOOP("Pages", "Объем одной подмены (л.):"), kFloat, 30.0L, 0,
                        1000000, 5, 1},
            NumericSpec{"WcCurrentEdit", QT_TRANSLATE_NOOP("Pages", "Концентрация сейчас (мг/л):"),
                        kFloat, 20.00L, 0, 10000, 1, 2},
            NumericSpec{"WcNewWaterEdit",
                        QT_TRANSLATE_NOOP("Pages", "Концентрация в новой воде (мг/л):"), kFloat,
                        0.00L, 0, 10000, 1, 2},
            NextColumn{kColumnWidth},
            NumericSpec{"WcCountEdit", QT_TRANSLATE_NOOP("Pages", "Число подмен:"), kInteger, 4, 1,
                        100, 1},
            NumericSpec{"WcTargetEdit", QT_TRANSLATE_NOOP("Pages", "Желаемая концентрация (мг/л):"),
                        kFloat, 5.00L, 0, 10000, 1, 2},
            ButtonSpec{"WcEffectButton"},
            PageResultSpec{
                "WcAfterResult", QT_TRANSLATE_NOOP("Pages", "После подмен (мг/л):"), {2}},
            PageResultSpec{"WcNeededResult",
                           QT_TRANSLATE_NOOP("Pages", "Подмен до желаемой концентрации:"),
                           {0, true}},
        },
    .enums =
        {
            .fields = {{TankVolume, "WcTankVolumeEdit"},
                       {ChangeVolume, "WcChangeVolumeEdit"},
                       {Current, "WcCurrentEdit"},
                       {NewWater, "WcNewWaterEdit"},
                       {Count, "WcCountEdit"},
                       {Target, "WcTargetEdit"}},
            .results = {{After, "WcAfterResult"}, {Needed, "WcNeededResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // Count is an integer field from 1 to 100, so the cast drops no fraction. By plain
            // dilution, a change of 30 l in 300 l replaces a tenth of the water, and with none of
            // the substance in the new water 20 mg/l falls to 18 after the first change.
            const std::optional<WaterChangeSeries> series = WaterChangeEffect(
                in.number(TankVolume), in.number(ChangeVolume), in.number(Current),
                in.number(NewWater), static_cast<int>(in.number(Count)), in.number(Target));
            // A refusal covers both questions: neither After nor Needed is written.
            if (!series) {
                return Outcome::Refused;  // no water, or a change larger than the tank
            }
            // This comes before the look at the target, so the concentration after the series is
            // shown even when the target cannot be reached.
            out.write(After, series->after);
            // The count has an empty state of its own inside a valid series, meaning that no
            // number of changes reaches the target. A count of 0 is not empty and is written as a
            // number.
            if (series->needed.count) {
                out.write(Needed, *series->needed.count);
            } else {
                // A text takes the number's place in the same result field.
                out.writeText(Needed, QT_TRANSLATE_NOOP("Pages", "недостижимо"));
            }
            // An unreachable target is an answer, not a refusal, so this path ends in Done as
            // well.
            return Outcome::Done;
        },
    .margins = {6, 4, 6, 4},
    .compact = true,
    .columnWidth = kColumnWidth,
};

}  // namespace effect

// The description is held by reference and not copied, so it has to outlive the entry; both
// descriptions used below are constants at namespace scope.
struct Group {
    const char* name;
    const char* title;
    const PageDescription& description;
};

// The order here is the order of the boxes on the page, from left to right.
const Group kGroups[] = {
    {"WcSaltGroup", QT_TRANSLATE_NOOP("Pages", "Соль для подмены"), salt::kGroup},
    {"WcEffectGroup", QT_TRANSLATE_NOOP("Pages", "Эффект подмен"), effect::kGroup},
};

}  // namespace

// The group boxes stand side by side at the page's full height, the salt
// group at the left; each is a calculator of its own, so a change in one
// group empties the results of that group only.
void FillWaterChangePage(QWidget* page) {
    // Giving the page to the constructor installs the layout on it. A widget takes one layout, so
    // the page must not have another by then.
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    for (const Group& group : kGroups) {
        // The page is the box's parent, so Qt deletes the box together with the page.
        auto* box = new QGroupBox(page);
        KeepText(box, PageText(group.title));
        box->setObjectName(QString::fromLatin1(group.name));
        layout->addWidget(box);
        // The box, not the page, is handed over as the place to build in: the page's own layout
        // holds the boxes, and each call builds one calculator.
        BuildCalculatorPage(box, group.description);
    }
    // The stretch takes the spare width, which keeps the boxes together at the left.
    layout->addStretch(1);
}
