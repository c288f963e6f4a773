// "Расход (Баллинг)": millilitres a day of each Balling solution that replace
// what the tank consumed between two measurements.
#include "calc/chemistry/balling_consumption.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

enum Field { CalciumDrop, KhDrop, Days, Volume };
enum Group { Form, Soda };
enum Result { Solution1, Solution2, Solution3 };

const PageDescription kConsumptionPage = {
    .items =
        {
            NumericSpec{"ConsCaDropEdit", "Падение кальция за период (ppm.):", kFloat, 7.0L, 0, 500,
                        1, 1},
            NumericSpec{"ConsKhDropEdit", "Падение KH за период:", kFloat, 1.00L, 0, 50, 0.1L, 2},
            NumericSpec{"ConsDaysEdit", "Период (дней):", kFloat, 1.0L, 0.1L, 365, 1, 1},
            NumericSpec{"ConsVolumeEdit", "Объем воды (л.):", kInteger, 500, 0, 1000000, 10},
            OptionGroupSpec{"Форма кальция:",
                            {{"ConsCaAnhydrousRadio", "Безводный CaCl2",
                              int(CalciumChlorideHydrate::Anhydrous), true},
                             {"ConsCaDihydrateRadio", "Двухводный CaCl2+2H2O",
                              int(CalciumChlorideHydrate::Dihydrate)},
                             {"ConsCaHexahydrateRadio", "Шестиводный CaCl2+6H2O",
                              int(CalciumChlorideHydrate::Hexahydrate)}}},
            OptionGroupSpec{
                "Форма Буфера:",
                {{"ConsBicarbonateRadio", "Сода пищевая NaHCO3", int(SodaKind::Bicarbonate), true},
                 {"ConsCarbonateRadio", "Сода стиральная Na2CO3", int(SodaKind::Carbonate)}}},
            NextColumn{},
            ButtonSpec{"ConsCalculateButton"},
            PageResultSpec{"ConsSolution1Result", "Раствор 1 (Кальций) (мл в сутки):", {1}},
            PageResultSpec{"ConsSolution2Result", "Раствор 2 (Буфер) (мл в сутки):", {1}},
            PageResultSpec{"ConsSolution3Result", "Раствор 3 (Соль без NaCl) (мл в сутки):", {1}},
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
            const BallingConsumption doses = BallingConsumptionDoses(
                in.number(CalciumDrop), in.number(KhDrop), in.number(Days), in.number(Volume),
                in.option<CalciumChlorideHydrate>(Form), in.option<SodaKind>(Soda));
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
