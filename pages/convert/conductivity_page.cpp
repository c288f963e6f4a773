// "Электропроводность": the salinity of a sample from a conductivity meter,
// and with it the density and the specific gravity.
#include "calc/convert/conductivity.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Keys by which the functions below address the inputs and results. Each enum counts from 0, so a
// number has meaning only within its own kind; the tables under .enums tie every key to a widget
// name, which must match the one in .items.
enum Field { Conductivity, Temperature };
enum Check { Compensated };
enum Result { Salinity, Density, Gravity };

// A meter that compensates shows the conductivity at 25 °C.
constexpr long double kCompensatedTemperature = 25;

const PageDescription kConductivityPage = {
    .items =
        {
            NumericSpec{"CondValueEdit", QT_TRANSLATE_NOOP("Pages", "Электропроводность (мСм/см):"),
                        kFloat, 53.00L, 0, 100, 0.1L, 2},
            CheckSpec{"CondCompensatedCheck",
                      QT_TRANSLATE_NOOP("Pages", "Прибор приводит показание к 25 °C")},
            NumericSpec{"CondTempEdit", QT_TRANSLATE_NOOP("Pages", "Температура пробы (°C):"),
                        kFloat, 25.0L, -2, 35, 0.5L, 1},
            ButtonSpec{"CondCalculateButton"},
            PageResultSpec{
                "CondSalinityResult", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), {2}},
            PageResultSpec{
                "CondDensityResult", QT_TRANSLATE_NOOP("Pages", "Плотность (кг/м3):"), {2}},
            PageResultSpec{
                "CondGravityResult", QT_TRANSLATE_NOOP("Pages", "Удельный вес при 25/25 °C:"), {4}},
        },
    .enums =
        {
            .fields = {{Conductivity, "CondValueEdit"}, {Temperature, "CondTempEdit"}},
            .checks = {{Compensated, "CondCompensatedCheck"}},
            .results = {{Salinity, "CondSalinityResult"},
                        {Density, "CondDensityResult"},
                        {Gravity, "CondGravityResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // With the box ticked the temperature field is ignored: an entry of 18 still gives 25.
            // The .follow function disables the field in that case, so the page shows that it has
            // no effect. The field itself starts at 25, so ticking the box on a fresh page does
            // not change the result.
            const long double temperature =
                in.checked(Compensated) ? kCompensatedTemperature : in.number(Temperature);
            // The reading may be empty, so it must be tested before use. A refusal returns before
            // any result is written.
            const auto reading = ReadConductivity(in.number(Conductivity), temperature);
            if (!reading) {
                return Outcome::Refused;  // outside the scale's 2 to 42 psu
            }
            // All three values come from one reading and so describe the same sample.
            out.write(Salinity, reading->salinity);
            out.write(Density, reading->density);
            out.write(Gravity, reading->gravity);
            return Outcome::Done;
        },
    .follow =
        [](PageControls& page) { page.setFieldEnabled(Temperature, !page.checked(Compensated)); },
};

}  // namespace

void FillConductivityPage(QWidget* page) {
    BuildCalculatorPage(page, kConductivityPage);
}
