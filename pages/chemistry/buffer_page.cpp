// "Буфер (KH)": grams of soda that raise the carbonate hardness to the
// required value. The result stays when the inputs change.
#include "calc/chemistry/buffer.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Computes one soda dose from the current and required hardness, the water volume and the kind of
// soda. The constant description holds the widgets, the ids bound to their names and the
// calculation, and FillBufferPage gives it to the page engine. The lambda keeps nothing between
// runs.
enum Field { Current, Required, Volume };
enum Group { Soda };
enum Result { Dose };

const PageDescription kBufferPage = {
    .items =
        {
            NumericSpec{"KHRxSpinEdit1", QT_TRANSLATE_NOOP("Pages", "Текущее значение (KH):"),
                        kFloat, 6.0L, 0, 100, 1, 1},
            NumericSpec{"KHRxSpinEdit2", QT_TRANSLATE_NOOP("Pages", "Требуемое значение (KH):"),
                        kFloat, 8.0L, 0, 100, 1, 1},
            NumericSpec{"KHRxSpinEdit3", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"), kInteger,
                        500, 0, 10000000, 1},
            OptionGroupSpec{QT_TRANSLATE_NOOP("Pages", "Сода:"),
                            {{"KHRadioButton1", QT_TRANSLATE_NOOP("Pages", "Пищевая (NaHCO3)"),
                              int(SodaKind::Bicarbonate), true},
                             {"KHRadioButton2", QT_TRANSLATE_NOOP("Pages", "Стиральная (Na2CO3)"),
                              int(SodaKind::Carbonate)}}},
            ButtonSpec{"KHBitBtn1"},
            PageResultSpec{
                "KHLabeledEdit1", QT_TRANSLATE_NOOP("Pages", "Необходимо добавить (грамм):"), {1}},
        },
    .enums =
        {
            .fields = {{Current, "KHRxSpinEdit1"},
                       {Required, "KHRxSpinEdit2"},
                       {Volume, "KHRxSpinEdit3"}},
            .groups = {{Soda, "KHRadioButton1"}},
            .results = {{Dose, "KHLabeledEdit1"}},
        },
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // Current comes before required, and both are plain numbers, so a swap would compile
            // and turn the rise around. The initial values ask for 8.0 - 6.0 = 2 degrees in 500
            // litres. The two fields share the range 0 to 100 and are not compared here, so a
            // required value below the current one also reaches BufferDose.
            out.write(Dose, BufferDose(in.number(Current), in.number(Required), in.number(Volume),
                                       in.option<SodaKind>(Soda)));
            return Outcome::Done;
        },
};

}  // namespace

void FillBufferPage(QWidget* page) {
    BuildCalculatorPage(page, kBufferPage);
}
