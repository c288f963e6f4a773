/*
 * Builds the Balling page and turns its inputs into three displayed masses. The constructor
 * creates the widgets through PageColumn and keeps pointers to those the click handler needs. A
 * click on the button runs BitBtn3Click inside RunCalculation; the handler maps the radio buttons
 * to enum values, passes them with the volume to BallingMasses and writes the results as text.
 */
#include "balling_page.h"

#include <QPushButton>
#include <QRadioButton>

#include "balling.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

BallingPage::BallingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    PageColumn column(this);
    const auto forms = column.addOptions(QStringLiteral("Форма кальция:"),
                                         {{"BallingRadioButton1", "Безводный CaCl2", true},
                                          {"BallingRadioButton2", "Двухводный CaCl2+2H2O"},
                                          {"BallingRadioButton3", "Шестиводный CaCl2+6H2O"}});
    // The indices follow the order of the options listed above, so reordering the list without
    // these lines would calculate with the wrong form.
    anhydrous_ = forms[0];
    dihydrate_ = forms[1];
    hexahydrate_ = forms[2];
    const auto sodas = column.addOptions(QStringLiteral("Форма Буфера:"),
                                         {{"BallingRadioButton4", "Сода пищевая NaHCO3", true},
                                          {"BallingRadioButton5", "Сода стиральная Na2CO3"}});
    bicarbonate_ = sodas[0];
    carbonate_ = sodas[1];
    volume_ = column.addField(
        {"BallingRxSpinEdit1", "Требуемый объем растворов: (л.):", kInteger, 5, 0, 1000, 1});
    QPushButton* calculate = column.addButton("BitBtn3");
    calciumChloride_ = column.addResult({"BallingLabeledEdit1", "Раствор 1 (Кальций) (гр.):"});
    soda_ = column.addResult({"BallingLabeledEdit2", "Раствор 2 (Буфер) (гр.):"});
    saltMix_ = column.addResult({"BallingLabeledEdit3", "Раствор 3 (Соль без NaCl) (гр.):"});

    // Connected last, when every pointer that the handler dereferences has been set.
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn3Click(); }); });
}

void BallingPage::BitBtn3Click() {
    // This starting value holds if no button is checked, so the form is never read uninitialised;
    // it matches the option flagged true in the constructor.
    CalciumChlorideHydrate form = CalciumChlorideHydrate::Anhydrous;
    if (anhydrous_->isChecked()) {
        form = CalciumChlorideHydrate::Anhydrous;
    } else if (dihydrate_->isChecked()) {
        form = CalciumChlorideHydrate::Dihydrate;
    } else if (hexahydrate_->isChecked()) {
        form = CalciumChlorideHydrate::Hexahydrate;
    }
    SodaKind soda = SodaKind::Bicarbonate;
    if (bicarbonate_->isChecked()) {
        soda = SodaKind::Bicarbonate;
    } else if (carbonate_->isChecked()) {
        soda = SodaKind::Carbonate;
    }
    const BallingSolutionMasses masses = BallingMasses(volume_->value(), form, soda);
    // The last argument is the number of decimals: 5 litres of anhydrous solution show 269.5.
    // Rounding happens only in the text, after the calculation.
    calciumChloride_->setText(FormatFixedText(masses.calciumChloride, 8, 1));
    soda_->setText(FormatFixedText(masses.soda, 8, 1));
    saltMix_->setText(FormatFixedText(masses.saltMix, 8, 1));
}
