// "Удельный вес": the salinity of a sample from the specific gravity that a
// hydrometer or a refractometer shows, and with it the sample's density and
// its specific gravity at 25/25 °C.
#include <optional>

#include "calc/convert/specific_gravity.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"

namespace {

enum Field { Reading, Temperature };
enum Group { Scale };
enum Check { Compensated };
enum Result { Salinity, Density, Gravity };

constexpr int kReadingDecimals = 4;

// A reading outside 0 to 42 psu at the sample's temperature: instead of the
// engine's refusal, the readings that the scale and the temperature chosen
// accept, in the field's decimals.
void ShowReadingsAccepted(const PageInputs& in) {
    const bool compensated = in.checked(Compensated);
    const AcceptedReadings accepted = AcceptedReadingsAt(
        in.number(Temperature), in.option<GravityScale>(Scale), compensated, kReadingDecimals);
    const char* text =
        compensated ? QT_TRANSLATE_NOOP("Pages",
                                        "При этой шкале показание прибора с термокомпенсацией "
                                        "должно быть от %1 до %2 (от пресной воды до 42 psu).")
                    : QT_TRANSLATE_NOOP("Pages",
                                        "При этой шкале и температуре пробы показание должно быть "
                                        "от %1 до %2 (от пресной воды до 42 psu).");
    ShowProgramMessage(
        PageText(text).translated().arg(FormatFixedText(accepted.lowest, 8, kReadingDecimals),
                                        FormatFixedText(accepted.highest, 8, kReadingDecimals)));
}

const PageDescription kGravityPage = {
    // The check box's caption sets the width of the inputs' column.
    .items =
        {
            // Every reading some sample and scale make sense of.
            NumericSpec{"SgReadingEdit", QT_TRANSLATE_NOOP("Pages", "Показание (удельный вес):"),
                        kFloat, 1.0264L, kLowestGravityReading, kHighestGravityReading, 0.0005L,
                        kReadingDecimals},
            OptionGroupSpec{QT_TRANSLATE_NOOP("Pages", "Шкала прибора:"),
                            {{"SgScale2525Radio", "25/25 °C", int(GravityScale::At25C), true},
                             {"SgScale2020Radio", "20/20 °C", int(GravityScale::At20C)},
                             {"SgScale6060Radio", "60/60 °F", int(GravityScale::At60F)}}},
            CheckSpec{
                "SgCompensatedCheck",
                QT_TRANSLATE_NOOP(
                    "Pages", "Прибор с термокомпенсацией (рефрактометр, электронный ареометр)")},
            NumericSpec{"SgTempEdit", QT_TRANSLATE_NOOP("Pages", "Температура пробы (°C):"), kFloat,
                        25.0L, kLowestSampleTemperature, kHighestSampleTemperature, 0.5L, 1},
            NextColumn{},
            ButtonSpec{"SgCalculateButton"},
            PageResultSpec{"SgSalinityResult", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), {2}},
            PageResultSpec{
                "SgDensityResult", QT_TRANSLATE_NOOP("Pages", "Плотность пробы (кг/м3):"), {2}},
            PageResultSpec{"SgGravity2525Result",
                           QT_TRANSLATE_NOOP("Pages", "Удельный вес при 25/25 °C:"),
                           {4}},
        },
    .enums =
        {
            .fields = {{Reading, "SgReadingEdit"}, {Temperature, "SgTempEdit"}},
            .groups = {{Scale, "SgScale2525Radio"}},
            .checks = {{Compensated, "SgCompensatedCheck"}},
            .results = {{Salinity, "SgSalinityResult"},
                        {Density, "SgDensityResult"},
                        {Gravity, "SgGravity2525Result"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            const std::optional<GravityReading> reading =
                ReadSpecificGravity(in.number(Reading), in.number(Temperature),
                                    in.option<GravityScale>(Scale), in.checked(Compensated));
            if (!reading) {
                ShowReadingsAccepted(in);  // outside 0 to 42 psu
                return Outcome::Done;
            }
            out.write(Salinity, reading->salinity);
            out.write(Density, reading->density);
            out.write(Gravity, reading->gravity25);
            return Outcome::Done;
        },
    // An instrument that compensates reads the sample as at the scale's
    // reference temperature: the field keeps its value, unused.
    .follow =
        [](PageControls& page) { page.setFieldEnabled(Temperature, !page.checked(Compensated)); },
    .columnWidth = 450,
};

}  // namespace

void FillGravityPage(QWidget* page) {
    BuildCalculatorPage(page, kGravityPage);
}
