// "Соленость": the salinity of seawater from a hydrometer reading.
#include <QGroupBox>
#include <QVBoxLayout>

#include "calc/convert/hydrometer.h"
#include "calc/convert/seawater.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

enum Field { Reading, WaterTemperature, CalibrationTemperature };
enum Check { Glass };
enum Result { Salinity };

const PageDescription kSalinityPage = {
    // The fields have no limits: any reading or temperature can be entered.
    .items =
        {
            NumericSpec{"Sal1RxSpinEdit1",
                        QT_TRANSLATE_NOOP("Pages", "Показание ареометра (г/см3):"), kFloat, 1.025L,
                        0, 0, 0.0005L, 4},
            NumericSpec{"Sal1RxSpinEdit2", QT_TRANSLATE_NOOP("Pages", "Температура воды (°C):"),
                        kFloat, 25.0L, 0, 0, 0.5L, 1},
            CheckSpec{"Sal1CheckBox1", QT_TRANSLATE_NOOP("Pages", "Стеклянный ареометр"), true},
            NumericSpec{"Sal1RxSpinEdit3",
                        QT_TRANSLATE_NOOP("Pages", "Температура калибровки (°C):"), kFloat, 25.0L,
                        0, 0, 1, 1},
            ButtonSpec{"BitBtn15"},
            PageResultSpec{"Sal1Edit1", QT_TRANSLATE_NOOP("Pages", "Соленость (psu):"), {3}},
        },
    .enums =
        {
            .fields = {{Reading, "Sal1RxSpinEdit1"},
                       {WaterTemperature, "Sal1RxSpinEdit2"},
                       {CalibrationTemperature, "Sal1RxSpinEdit3"}},
            .checks = {{Glass, "Sal1CheckBox1"}},
            .results = {{Salinity, "Sal1Edit1"}},
        },
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            const long double reading = in.number(Reading);
            const long double water = in.number(WaterTemperature);
            const bool glass = in.checked(Glass);
            const long double calibration = glass ? in.number(CalibrationTemperature) : 0;
            const long double density = HydrometerDensity(reading, water, calibration, glass);
            bool gaveUpHigh = false;
            const long double salinity = SalinityFromDensity(density, water, &gaveUpHigh);
            if (gaveUpHigh) {
                // Denser than the saltiest water searched, or a negative reading:
                // no salinity fits, which a result of 0 would hide.
                return Outcome::Refused;
            }
            out.write(Salinity, salinity);
            return Outcome::Done;
        },
    // Only a glass hydrometer has a calibration temperature.
    .follow =
        [](PageControls& page) {
            page.setFieldEnabled(CalibrationTemperature, page.checked(Glass));
        },
    .frame = [](QWidget* page) -> QWidget* {
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(3, 3, 3, 3);
        auto* box = new QGroupBox(page);
        KeepText(box, PageText(QT_TRANSLATE_NOOP("Pages", "Плотность -> Соленость")));
        box->setObjectName(QStringLiteral("GroupBox12"));
        pageLayout->addWidget(box, 0, Qt::AlignLeft | Qt::AlignTop);
        return box;
    },
    // The check box comes second in the focus order, right after the reading.
    .tabOrder = {"Sal1RxSpinEdit1", "Sal1CheckBox1", "Sal1RxSpinEdit2", "Sal1RxSpinEdit3",
                 "BitBtn15", "Sal1Edit1"},
};

}  // namespace

void FillSalinityPage(QWidget* page) {
    BuildCalculatorPage(page, kSalinityPage);
}
