/*
 * Builds the hydrometer form and works out the salinity when its button is pressed. The
 * constructor makes the controls, sets their focus order and connects the signals. On a press the
 * reading becomes a density in HydrometerDensity, and SalinityFromDensity searches for the
 * salinity that fits it at the water temperature.
 */
#include "salinity_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "hydrometer.h"
#include "seawater.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

SalinityPage::SalinityPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet14"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(3, 3, 3, 3);
    auto* box = new QGroupBox(QStringLiteral("Плотность -> Соленость"), this);
    box->setObjectName(QStringLiteral("GroupBox12"));
    page->addWidget(box, 0, Qt::AlignLeft | Qt::AlignTop);

    // The fields have no limits: any reading or temperature can be entered.
    PageColumn column(box);
    reading_ = column.addField(
        {"Sal1RxSpinEdit1", "Показание ареометра (г/см3):", kFloat, 1.025L, 0, 0, 0.0005L, 4});
    waterTemperature_ = column.addField(
        {"Sal1RxSpinEdit2", "Температура воды (°C):", kFloat, 25.0L, 0, 0, 0.5L, 1});
    glass_ = new QCheckBox(QStringLiteral("Стеклянный ареометр"), column.column());
    glass_->setObjectName(QStringLiteral("Sal1CheckBox1"));
    // Set before toggled is connected: the slot uses calibrationTemperature_, which has not been
    // created yet.
    glass_->setChecked(true);
    column.addWidget(glass_);
    calibrationTemperature_ = column.addField(
        {"Sal1RxSpinEdit3", "Температура калибровки (°C):", kFloat, 25.0L, 0, 0, 1, 1});
    QPushButton* calculate = column.addButton("BitBtn15");
    result_ = column.addResult({"Sal1Edit1", "Соленость (psu):"});

    // The check box comes second in the focus order, right after the reading.
    setTabOrder(reading_, glass_);
    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(glass_, waterTemperature_);
    setTabOrder(waterTemperature_, calibrationTemperature_);
    setTabOrder(calibrationTemperature_, calculate);
    setTabOrder(calculate, result_);

    connect(glass_, &QCheckBox::toggled, this, &SalinityPage::Sal1CheckBox1Click);
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn15Click(); }); });
}

// Only locks the field; its value is kept and counts again once the box is ticked.
void SalinityPage::Sal1CheckBox1Click() {
    calibrationTemperature_->setEnabled(glass_->isChecked());
}

void SalinityPage::BitBtn15Click() {
    const long double reading = reading_->value();
    const long double water = waterTemperature_->value();
    const bool glass = glass_->isChecked();
    // Without glass the 0 is just a filler, since HydrometerDensity then returns before using
    // either temperature.
    const long double calibration = glass ? calibrationTemperature_->value() : 0;
    const long double density = HydrometerDensity(reading, water, calibration, glass);
    bool gaveUpHigh = false;
    // The water temperature counts here for every hydrometer, glass or not, because density
    // depends on it.
    const long double salinity = SalinityFromDensity(density, water, &gaveUpHigh);
    if (gaveUpHigh) {
        // Denser than the saltiest water searched, or a negative reading:
        // no salinity fits, which a result of 0 would hide.
        ShowProgramMessage(QStringLiteral("Неверные параметры!"));
        return;
    }
    // A search that gave up at the low end also gets here, with a salinity of 0.
    result_->setText(FormatFixedText(salinity, 8, 3));
}
