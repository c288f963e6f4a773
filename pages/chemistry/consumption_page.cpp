// "Расход (Баллинг)": millilitres a day of each Balling solution that replace
// what the tank consumed between two measurements.
#include "calc/chemistry/balling_consumption.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Turns the drop of calcium and of KH over a period into daily doses of the three solutions. The
// inputs, results and calculation sit in one constant description, with ids bound to the widget
// names, and FillConsumptionPage passes it to the page engine. The lambda makes one call to
// BallingConsumptionDoses and copies its three members to the results. A change of any input is
// set to empty them, the salt options included.
enum Field { CalciumDrop, KhDrop, Days, Volume };
// The same two choices as on the Balling page, but with radio buttons of their own: nothing is
// carried over from that page.
enum Group { Form, Soda };
// The numbers match the captions: 1 is calcium, 2 the buffer, 3 the salt without NaCl.
enum Result { Solution1, Solution2, Solution3 };

// The period's range starts at 0.1 day, not at 0, because a daily rate has no meaning over an
// empty period. The drops and the volume may be 0.
const PageDescription kConsumptionPage = {
    .items =
        {
            NumericSpec{"ConsCaDropEdit",
                        QT_TRANSLATE_NOOP("Pages", "Падение кальция за период (ppm.):"), kFloat,
                        7.0L, 0, 500, 1, 1},
            NumericSpec{"ConsKhDropEdit", QT_TRANSLATE_NOOP("Pages", "Падение KH за период:"),
                        kFloat, 1.00L, 0, 50, 0.1L, 2},
            NumericSpec{"ConsDaysEdit", QT_TRANSLATE_NOOP("Pages", "Период (дней):"), kFloat, 1.0L,
                        0.1L, 365, 1, 1},
            NumericSpec{"ConsVolumeEdit", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"), kInteger,
                        500, 0, 1000000, 10},
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Форма кальция:"),
                {{"ConsCaAnhydrousRadio", QT_TRANSLATE_NOOP("Pages", "Безводный CaCl2"),
                  int(CalciumChlorideHydrate::Anhydrous), true},
                 {"ConsCaDihydrateRadio", QT_TRANSLATE_NOOP("Pages", "Двухводный CaCl2+2H2O"),
                  int(CalciumChlorideHydrate::Dihydrate)},
                 {"ConsCaHexahydrateRadio", QT_TRANSLATE_NOOP("Pages", "Шестиводный CaCl2+6H2O"),
                  int(CalciumChlorideHydrate::Hexahydrate)}}},
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Форма Буфера:"),
                {{"ConsBicarbonateRadio", QT_TRANSLATE_NOOP("Pages", "Сода пищевая NaHCO3"),
                  int(SodaKind::Bicarbonate), true},
                 {"ConsCarbonateRadio", QT_TRANSLATE_NOOP("Pages", "Сода стиральная Na2CO3"),
                  int(SodaKind::Carbonate)}}},
            NextColumn{},
            ButtonSpec{"ConsCalculateButton"},
            PageResultSpec{"ConsSolution1Result",
                           QT_TRANSLATE_NOOP("Pages", "Раствор 1 (Кальций) (мл в сутки):"),
                           {1}},
            PageResultSpec{"ConsSolution2Result",
                           QT_TRANSLATE_NOOP("Pages", "Раствор 2 (Буфер) (мл в сутки):"),
                           {1}},
            PageResultSpec{"ConsSolution3Result",
                           QT_TRANSLATE_NOOP("Pages", "Раствор 3 (Соль без NaCl) (мл в сутки):"),
                           {1}},
        },
    .enums =
        {
            .fields = {{CalciumDrop, "ConsCaDropEdit"},
                       {KhDrop, "ConsKhDropEdit"},
                       {Days, "ConsDaysEdit"},
                       {Volume, "ConsVolumeEdit"}},
            .groups = {{Form, "ConsCaAnhydrousRadio"}, {Soda, "ConsBicarbonateRadio"}},
            .results = {{Solution1, "ConsSolution1Result"},
                        {Solution2, "ConsSolution2Result"},
                        {Solution3, "ConsSolution3Result"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // Four plain numbers come first, in the order of Field, and the compiler would accept
            // them in another order. The drops cover the whole period, not one day: 7 ppm over 7
            // days is a loss of 1 ppm a day, while the initial period of 1 day makes the same 7
            // ppm the daily loss.
            const BallingConsumption doses = BallingConsumptionDoses(
                in.number(CalciumDrop), in.number(KhDrop), in.number(Days), in.number(Volume),
                in.option<CalciumChlorideHydrate>(Form), in.option<SodaKind>(Soda));
            // The doses are millilitres a day, unlike the Balling page's results, which are grams
            // for mixing the solutions.
            out.write(Solution1, doses.solution1);
            out.write(Solution2, doses.solution2);
            out.write(Solution3, doses.solution3);
            return Outcome::Done;
        },
    .margins = {8, 4, 8, 4},
    .compact = true,
};

}  // namespace

void FillConsumptionPage(QWidget* page) {
    BuildCalculatorPage(page, kConsumptionPage);
}
