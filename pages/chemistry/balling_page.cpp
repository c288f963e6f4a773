// "Баллинг-метод": grams of substance for the three stock solutions of the
// Balling method. The results stay when the inputs change.
#include "calc/chemistry/balling.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Turns a solution volume and two choices of salt into three masses by way of one call to
// BallingMasses. The page is a constant description: its items name the widgets, .enums maps the
// ids to those names, and the lambda works with the ids alone. FillBallingPage passes the
// description to the shared page engine. The description sets no emptying rule, so the engine's
// default applies.
enum Field { Volume };
// Two independent groups, each bound by its first button: BallingRadioButton1 for Form and
// BallingRadioButton4 for Soda. Both start on that button, the one option marked true.
enum Group { Form, Soda };
// Unscoped enumerators share the namespace's scope, so the soda result cannot be called Soda:
// Group already holds that name.
enum Result { CalciumChloride, SodaMass, SaltMix };

const PageDescription kBallingPage = {
    .items =
        {
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Форма кальция:"),
                {{"BallingRadioButton1", QT_TRANSLATE_NOOP("Pages", "Безводный CaCl2"),
                  int(CalciumChlorideHydrate::Anhydrous), true},
                 {"BallingRadioButton2", QT_TRANSLATE_NOOP("Pages", "Двухводный CaCl2+2H2O"),
                  int(CalciumChlorideHydrate::Dihydrate)},
                 {"BallingRadioButton3", QT_TRANSLATE_NOOP("Pages", "Шестиводный CaCl2+6H2O"),
                  int(CalciumChlorideHydrate::Hexahydrate)}}},
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Форма Буфера:"),
                {{"BallingRadioButton4", QT_TRANSLATE_NOOP("Pages", "Сода пищевая NaHCO3"),
                  int(SodaKind::Bicarbonate), true},
                 {"BallingRadioButton5", QT_TRANSLATE_NOOP("Pages", "Сода стиральная Na2CO3"),
                  int(SodaKind::Carbonate)}}},
            NumericSpec{"BallingRxSpinEdit1",
                        QT_TRANSLATE_NOOP("Pages", "Требуемый объем растворов: (л.):"), kInteger, 5,
                        0, 1000, 1},
            ButtonSpec{"BitBtn3"},
            PageResultSpec{"BallingLabeledEdit1",
                           QT_TRANSLATE_NOOP("Pages", "Раствор 1 (Кальций) (гр.):"),
                           {1}},
            PageResultSpec{
                "BallingLabeledEdit2", QT_TRANSLATE_NOOP("Pages", "Раствор 2 (Буфер) (гр.):"), {1}},
            PageResultSpec{"BallingLabeledEdit3",
                           QT_TRANSLATE_NOOP("Pages", "Раствор 3 (Соль без NaCl) (гр.):"),
                           {1}},
        },
    .enums =
        {
            .fields = {{Volume, "BallingRxSpinEdit1"}},
            .groups = {{Form, "BallingRadioButton1"}, {Soda, "BallingRadioButton4"}},
            .results = {{CalciumChloride, "BallingLabeledEdit1"},
                        {SodaMass, "BallingLabeledEdit2"},
                        {SaltMix, "BallingLabeledEdit3"}},
        },
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The two choices are read as different enum types, so swapping them would not
            // compile. The volume starts at 5 litres and its range begins at 0, so a zero volume
            // is passed on like any other.
            const BallingSolutionMasses masses =
                BallingMasses(in.number(Volume), in.option<CalciumChlorideHydrate>(Form),
                              in.option<SodaKind>(Soda));
            // The order follows the solutions' numbers on the page: 1 calcium, 2 buffer, 3 salt
            // without NaCl.
            out.write(CalciumChloride, masses.calciumChloride);
            out.write(SodaMass, masses.soda);
            out.write(SaltMix, masses.saltMix);
            return Outcome::Done;
        },
    // Two option groups, the field, the button and three results fill the
    // section's height: compact spacing.
    .margins = {8, 4, 8, 4},
    .compact = true,
};

}  // namespace

void FillBallingPage(QWidget* page) {
    BuildCalculatorPage(page, kBallingPage);
}
