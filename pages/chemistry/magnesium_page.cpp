// "Магний": grams of a magnesium salt that raise the magnesium of the water to
// the required value, and the days over which to dose it.
#include "calc/chemistry/magnesium.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Computes a magnesium dose and the number of days to spread it over, both from one call to
// MagnesiumDoseFor. The constant description holds the widgets, the ids bound to their names and
// the lambda that joins them, and FillMagnesiumPage passes it to the page engine. A change of any
// input, the salt included, is set to empty both results.
enum Field { Current, Target, Volume };
enum Group { Salt };
enum Result { Dose, Days };

const PageDescription kMagnesiumPage = {
    .items =
        {
            NumericSpec{"MgCurrentEdit", QT_TRANSLATE_NOOP("Pages", "Текущее значение (ppm.):"),
                        kInteger, 1250, 0, 3000, 10},
            NumericSpec{"MgTargetEdit", QT_TRANSLATE_NOOP("Pages", "Требуемое значение (ppm.):"),
                        kInteger, 1350, 0, 3000, 10},
            NumericSpec{"MgVolumeEdit", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"), kInteger,
                        500, 0, 1000000, 10},
            OptionGroupSpec{QT_TRANSLATE_NOOP("Pages", "Форма магния:"),
                            {{"MgChlorideRadio", QT_TRANSLATE_NOOP("Pages", "Хлорид MgCl2+6H2O"),
                              int(MagnesiumSalt::ChlorideHexahydrate), true},
                             {"MgSulfateRadio", QT_TRANSLATE_NOOP("Pages", "Сульфат MgSO4+7H2O"),
                              int(MagnesiumSalt::SulfateHeptahydrate)}}},
            ButtonSpec{"MgCalculateButton"},
            PageResultSpec{
                "MgDoseResult", QT_TRANSLATE_NOOP("Pages", "Необходимо добавить (грамм):"), {1}},
            PageResultSpec{"MgDaysResult",
                           QT_TRANSLATE_NOOP("Pages", "Дней (не более 100 ppm в сутки):"),
                           {.wholeNumber = true}},
        },
    .enums =
        {
            .fields = {{Current, "MgCurrentEdit"},
                       {Target, "MgTargetEdit"},
                       {Volume, "MgVolumeEdit"}},
            .groups = {{Salt, "MgChlorideRadio"}},
            .results = {{Dose, "MgDoseResult"}, {Days, "MgDaysResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The initial values ask for 1350 - 1250 = 100 ppm, exactly the daily limit named in
            // the days' caption. Both readings share the range 0 to 3000 and are not compared
            // here, so a target at or below the current value is passed on as it is.
            const MagnesiumDose dose =
                MagnesiumDoseFor(in.number(Current), in.number(Target), in.number(Volume),
                                 in.option<MagnesiumSalt>(Salt));
            out.write(Dose, dose.grams);
            // The days are shown as a whole number, set by wholeNumber in the result's spec, where
            // the dose has one decimal place.
            out.write(Days, dose.days);
            return Outcome::Done;
        },
};

}  // namespace

void FillMagnesiumPage(QWidget* page) {
    BuildCalculatorPage(page, kMagnesiumPage);
}
