// "Аммиак и кислород": how much of a test's ammonia is free NH3, the toxic
// form, and how much oxygen the water holds at saturation.
#include "calc/chemistry/ammonia_oxygen.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Describes the ammonia and oxygen calculator in a single constant and builds the page from it.
// The constant lists the inputs and results, ties each to an id through its widget name, and
// carries the calculation as a lambda without captures. That lambda reads the inputs by id, passes
// them together to SolveAmmoniaOxygen and writes the members of its answer to the results. An id,
// its item and its pair under .enums have to agree, since the name string is the only link between
// them.
enum Field { Temperature, Salinity, Ph, Ammonia, Oxygen };
// The group is bound by the name of its first radio button. Each option holds an AmmoniaTestUnit
// cast to int, which in.option turns back into that enum.
enum Group { TestUnit };
enum Result { FreeFraction, FreeAmmonia, OxygenSaturation, OxygenPercent };

const PageDescription kAmmoniaOxygenPage = {
    .items =
        {
            NumericSpec{"GasTempEdit", QT_TRANSLATE_NOOP("Pages", "Температура (°C):"), kFloat, 25,
                        0, 40, 0.5L, 1},
            NumericSpec{"GasSalinityEdit", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), kFloat,
                        35, 5, 40, 0.5L, 1},
            NumericSpec{"GasPhEdit", QT_TRANSLATE_NOOP("Pages", "pH (по pH-метру):"), kFloat, 8.20L,
                        6, 9.50L, 0.05L, 2},
            NumericSpec{"GasAmmoniaEdit",
                        QT_TRANSLATE_NOOP("Pages", "Аммиак/аммоний по тесту (мг/л):"), kFloat,
                        0.25L, 0, 10, 0.05L, 2},
            NumericSpec{"GasOxygenEdit", QT_TRANSLATE_NOOP("Pages", "Кислород по тесту (мг/л):"),
                        kFloat, 6.50L, 0, 20, 0.1L, 2},
            OptionGroupSpec{QT_TRANSLATE_NOOP("Pages", "Тест показывает:"),
                            {{"GasAsNh4Radio", QT_TRANSLATE_NOOP("Pages", "NH4+"),
                              int(AmmoniaTestUnit::Ammonium), true},
                             {"GasAsNh3Radio", QT_TRANSLATE_NOOP("Pages", "NH3"),
                              int(AmmoniaTestUnit::Ammonia)},
                             {"GasAsNRadio", QT_TRANSLATE_NOOP("Pages", "Азот (NH3-N, NH4-N)"),
                              int(AmmoniaTestUnit::Nitrogen)}}},
            NextColumn{},
            ButtonSpec{"GasCalculateButton"},
            PageResultSpec{"GasNh3FractionResult",
                           QT_TRANSLATE_NOOP("Pages", "Доля свободного аммиака NH3 (%):"),
                           {2}},
            PageResultSpec{
                "GasNh3Result", QT_TRANSLATE_NOOP("Pages", "Свободный аммиак NH3 (мг/л):"), {3}},
            PageResultSpec{"GasO2SatResult",
                           QT_TRANSLATE_NOOP("Pages", "Кислород при насыщении (мг/л):"),
                           {2}},
            PageResultSpec{
                "GasO2PercentResult", QT_TRANSLATE_NOOP("Pages", "Насыщение кислородом (%):"), {0}},
        },
    .enums =
        {
            .fields = {{Temperature, "GasTempEdit"},
                       {Salinity, "GasSalinityEdit"},
                       {Ph, "GasPhEdit"},
                       {Ammonia, "GasAmmoniaEdit"},
                       {Oxygen, "GasOxygenEdit"}},
            .groups = {{TestUnit, "GasAsNh4Radio"}},
            .results = {{FreeFraction, "GasNh3FractionResult"},
                        {FreeAmmonia, "GasNh3Result"},
                        {OxygenSaturation, "GasO2SatResult"},
                        {OxygenPercent, "GasO2PercentResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The braces fill the argument by position, so the test unit has to stand between
            // ammonia and oxygen although the group comes last on the page. The neighbouring
            // numbers would compile in a wrong order too.
            const AmmoniaOxygen r = SolveAmmoniaOxygen(
                {in.number(Temperature), in.number(Salinity), in.number(Ph), in.number(Ammonia),
                 in.option<AmmoniaTestUnit>(TestUnit), in.number(Oxygen)});
            out.write(FreeFraction, r.freePercent);
            // Free ammonia gets three places where its percentage gets two, because it is a small
            // amount: a twentieth of the initial 0.25 mg/l is 0.0125, which two places would cut
            // to 0.01.
            out.write(FreeAmmonia, r.freeAmmonia);
            out.write(OxygenSaturation, r.oxygenSaturation);
            out.write(OxygenPercent, r.oxygenPercent);
            return Outcome::Done;
        },
};

}  // namespace

// The description has static storage, so it outlives the page that is built from it.
void FillAmmoniaOxygenPage(QWidget* page) {
    BuildCalculatorPage(page, kAmmoniaOxygenPage);
}
