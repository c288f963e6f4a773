// "Карбонатная система": free CO2, pCO2, bicarbonate, carbonate and the
// aragonite saturation of the tank's water from its KH and pH, and the pH it
// reaches when aerated with the room's air.
#include "calc/chemistry/carbonate_system.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Solves the carbonate system from six numbers and shows either six results with a hint about
// aeration or, when there is no solution, dashes and no hint. The lambda first calls
// SolveCarbonateSystem, then tests its optional part before reading it, and last picks the hint
// from the entered pH and the aerated pH. The ids are bound to widget names in the constant
// description that FillCarbonatePage passes to the engine. Each path sets the six results and the
// hint, so values of two calculations do not mix.
enum Field { Kh, Ph, Salinity, Temperature, Calcium, AirCo2 };
enum Result { FreeCo2, Pco2, Bicarbonate, Carbonate, Omega, AeratedPh };
// The hint's texts are chosen by AerationText, whose values follow the order of the strings in
// HintSpec: 0 is the text on rising pH, 1 the one on falling pH. Both orders have to change
// together.
enum Hint { Aeration };
// The texts of the hint, by what aeration does to the pH.
enum AerationText { RaisesPh, LowersPh };

const PageDescription kCarbonatePage = {
    .items =
        {
            NumericSpec{"CarbKhEdit", QT_TRANSLATE_NOOP("Pages", "Щелочность KH (°dKH):"), kFloat,
                        8.00L, 0.50L, 30, 0.1L, 2},
            NumericSpec{"CarbPhEdit", QT_TRANSLATE_NOOP("Pages", "pH (по pH-метру):"), kFloat,
                        8.10L, 6, 9.50L, 0.05L, 2},
            NumericSpec{"CarbSalinityEdit", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), kFloat,
                        35, 5, 45, 0.5L, 1},
            NumericSpec{"CarbTempEdit", QT_TRANSLATE_NOOP("Pages", "Температура (°C):"), kFloat, 25,
                        0, 40, 0.5L, 1},
            NumericSpec{"CarbCaEdit", QT_TRANSLATE_NOOP("Pages", "Кальций (ppm.):"), kInteger, 420,
                        0, 1000, 10},
            NumericSpec{"CarbAirEdit", QT_TRANSLATE_NOOP("Pages", "CO2 в воздухе комнаты (ppm):"),
                        kInteger, 420, 100, 10000, 10},
            NextColumn{},
            ButtonSpec{"CarbCalculateButton"},
            PageResultSpec{
                "CarbCo2Result", QT_TRANSLATE_NOOP("Pages", "Свободная CO2 (мг/л):"), {2}},
            PageResultSpec{"CarbPco2Result", QT_TRANSLATE_NOOP("Pages", "pCO2 воды (мкатм):"), {0}},
            PageResultSpec{
                "CarbHco3Result", QT_TRANSLATE_NOOP("Pages", "Бикарбонат HCO3- (мг/л):"), {1}},
            PageResultSpec{
                "CarbCo3Result", QT_TRANSLATE_NOOP("Pages", "Карбонат CO3-- (мг/л):"), {1}},
            PageResultSpec{
                "CarbOmegaResult", QT_TRANSLATE_NOOP("Pages", "Насыщение арагонитом (Ω):"), {2}},
            PageResultSpec{"CarbAirPhResult",
                           QT_TRANSLATE_NOOP("Pages", "pH при аэрации воздухом комнаты:"),
                           {2}},
            HintSpec{"CarbHintLabel",
                     {QT_TRANSLATE_NOOP("Pages",
                                        "pCO2 воды выше, чем CO2 воздуха: аэрация поднимет pH."),
                      QT_TRANSLATE_NOOP("Pages",
                                        "pCO2 воды ниже, чем CO2 воздуха: CO2 из воздуха снижает "
                                        "pH; поможет воздух с улицы или поглотитель CO2.")}},
        },
    .enums =
        {
            .fields = {{Kh, "CarbKhEdit"},
                       {Ph, "CarbPhEdit"},
                       {Salinity, "CarbSalinityEdit"},
                       {Temperature, "CarbTempEdit"},
                       {Calcium, "CarbCaEdit"},
                       {AirCo2, "CarbAirEdit"}},
            .results = {{FreeCo2, "CarbCo2Result"},
                        {Pco2, "CarbPco2Result"},
                        {Bicarbonate, "CarbHco3Result"},
                        {Carbonate, "CarbCo3Result"},
                        {Omega, "CarbOmegaResult"},
                        {AeratedPh, "CarbAirPhResult"}},
            .hints = {{Aeration, "CarbHintLabel"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The six numbers fill the argument by position, in the order of Field. They are all
            // read the same way, so the compiler would not notice two of them changing places.
            const CarbonateSystem system = SolveCarbonateSystem(
                {in.number(Kh), in.number(Ph), in.number(Salinity), in.number(Temperature),
                 in.number(Calcium), in.number(AirCo2)});
            // The solution may be absent, and this test has to come before speciation is
            // dereferenced below.
            if (!system.speciation) {
                // No carbonate alkalinity: nothing to show, and nothing to hint.
                for (const Result result :
                     {FreeCo2, Pco2, Bicarbonate, Carbonate, Omega, AeratedPh}) {
                    // The list above names each member of Result; a result added to the enum needs
                    // a place there as well, or it gets no dash.
                    out.writeText(result, "—");
                }
                out.emptyHint(Aeration);
                // Dashes count as a finished calculation, so the outcome is the same as with
                // numbers.
                return Outcome::Done;
            }
            // A reference into the local system, valid until the lambda returns.
            const CarbonateResults& shown = system.speciation->shown;
            out.write(FreeCo2, shown.co2);
            out.write(Pco2, shown.pco2);
            out.write(Bicarbonate, shown.hco3);
            out.write(Carbonate, shown.co3);
            out.write(Omega, shown.omega);
            out.write(AeratedPh, shown.aeratedPh);
            // The effect is judged from the same aeratedPh that was just written, so the hint goes
            // with the number on the page.
            switch (ShownAerationEffect(in.number(Ph), shown.aeratedPh)) {
                case AerationEffect::RaisesPh:
                    // The enumerator without a qualifier is the text's index, not the effect in
                    // the case label: RaisesPh is 0 and selects the first string, on water whose
                    // pCO2 is above that of the air.
                    out.showHint(Aeration, RaisesPh);
                    break;
                case AerationEffect::LowersPh:
                    out.showHint(Aeration, LowersPh);
                    break;
                // Without an effect there is nothing to advise, and the hint is emptied explicitly
                // so that this branch, too, leaves it in a known state.
                case AerationEffect::None:
                    out.emptyHint(Aeration);
                    break;
            }
            return Outcome::Done;
        },
    .margins = {8, 4, 8, 4},
    .compact = true,
};

}  // namespace

void FillCarbonatePage(QWidget* page) {
    BuildCalculatorPage(page, kCarbonatePage);
}
