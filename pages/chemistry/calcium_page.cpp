// "Добавки кальция": grams of calcium chloride that raise the calcium of the
// water to the required value.
#include "calc/chemistry/calcium.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Computes one dose of calcium chloride from two calcium readings, the water volume and the salt's
// hydrate. The ids link the lambda to the widgets named in the description, and FillCalciumPage
// passes that description to the page engine. Only edits of the numeric fields are set to empty
// the result, so after a change of the hydrate the shown dose belongs to the earlier choice until
// the next calculation.
enum Field { Current, Required, Volume };
enum Group { Form };
enum Result { Dose };

const PageDescription kCalciumPage = {
    .items =
        {
            NumericSpec{"CaAddRxSpinEdit1", QT_TRANSLATE_NOOP("Pages", "Текущее значение (ppm.):"),
                        kInteger, 390, 0, 1000000, 10},
            NumericSpec{"CaAddRxSpinEdit2",
                        QT_TRANSLATE_NOOP("Pages", "Требуемое значение (ppm.):"), kInteger, 430, 0,
                        1000000, 10},
            NumericSpec{"CaAddRxSpinEdit3", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"),
                        kInteger, 500, 0, 1000000, 10},
            OptionGroupSpec{QT_TRANSLATE_NOOP("Pages", "Форма кальция:"),
                            {{"RadioButton1", QT_TRANSLATE_NOOP("Pages", "Безводный CaCl2"),
                              int(CalciumChlorideHydrate::Anhydrous), true},
                             {"RadioButton2", QT_TRANSLATE_NOOP("Pages", "Двухводный CaCl2+2H2O"),
                              int(CalciumChlorideHydrate::Dihydrate)},
                             {"RadioButton3", QT_TRANSLATE_NOOP("Pages", "Шестиводный CaCl2+6H2O"),
                              int(CalciumChlorideHydrate::Hexahydrate)}}},
            ButtonSpec{"BitBtn1"},
            PageResultSpec{
                "CaEdit1", QT_TRANSLATE_NOOP("Pages", "Необходимо добавить  (грамм):"), {1}},
        },
    .enums =
        {
            .fields = {{Current, "CaAddRxSpinEdit1"},
                       {Required, "CaAddRxSpinEdit2"},
                       {Volume, "CaAddRxSpinEdit3"}},
            .groups = {{Form, "RadioButton1"}},
            .results = {{Dose, "CaEdit1"}},
        },
    // The options leave the result as it is.
    .emptying = Emptying::FieldEdits,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // With the initial values the rise is 430 - 390 = 40 ppm in 500 litres; taking ppm as
            // mg per litre, that is 20 g of calcium itself. The hydrate is passed along because
            // crystal water adds weight without adding calcium. The readings are not compared
            // before the call.
            out.write(Dose, CalciumDose(in.number(Current), in.number(Required), in.number(Volume),
                                        in.option<CalciumChlorideHydrate>(Form)));
            return Outcome::Done;
        },
};

}  // namespace

void FillCalciumPage(QWidget* page) {
    BuildCalculatorPage(page, kCalciumPage);
}
