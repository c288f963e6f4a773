/*
 * Builds the calcium page and keeps its result in step with its inputs. A click on the button runs
 * BitBtn1Click through RunCalculation, which reads the fields and the chosen form and shows what
 * CalciumDose returns. An edit to any of the three numeric fields clears the result, so a dose
 * does not remain beside values it was not calculated from.
 */
#include "calcium_page.h"

#include <QPushButton>
#include <QRadioButton>

#include "calcium.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

CalciumPage::CalciumPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    PageColumn column(this);
    current_ = column.addField(
        {"CaAddRxSpinEdit1", "Текущее значение (ppm.):", kInteger, 390, 0, 1000000, 10});
    required_ = column.addField(
        {"CaAddRxSpinEdit2", "Требуемое значение (ppm.):", kInteger, 430, 0, 1000000, 10});
    volume_ =
        column.addField({"CaAddRxSpinEdit3", "Объем воды (л.):", kInteger, 500, 0, 1000000, 10});
    const auto forms = column.addOptions(QStringLiteral("Форма кальция:"),
                                         {{"RadioButton1", "Безводный CaCl2", true},
                                          {"RadioButton2", "Двухводный CaCl2+2H2O"},
                                          {"RadioButton3", "Шестиводный CaCl2+6H2O"}});
    // The indices depend on the order of the options listed above.
    anhydrous_ = forms[0];
    dihydrate_ = forms[1];
    hexahydrate_ = forms[2];
    QPushButton* calculate = column.addButton("BitBtn1");
    result_ = column.addResult({"CaEdit1", "Необходимо добавить  (грамм):"});

    // Connected after result_ is set, because the slots dereference it; text changes made while
    // the fields are being built do not reach them.
    connect(current_, &QLineEdit::textChanged, this, &CalciumPage::CaAddRxSpinEdit1Change);
    connect(required_, &QLineEdit::textChanged, this, &CalciumPage::CaAddRxSpinEdit2Change);
    connect(volume_, &QLineEdit::textChanged, this, &CalciumPage::CaAddRxSpinEdit3Change);
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn1Click(); }); });
}

void CalciumPage::BitBtn1Click() {
    // Anhydrous stands if no button is checked, so the form always has a value.
    CalciumChlorideHydrate form = CalciumChlorideHydrate::Anhydrous;
    if (anhydrous_->isChecked()) {
        form = CalciumChlorideHydrate::Anhydrous;
    } else if (dihydrate_->isChecked()) {
        form = CalciumChlorideHydrate::Dihydrate;
    } else if (hexahydrate_->isChecked()) {
        form = CalciumChlorideHydrate::Hexahydrate;
    }
    const long double required = required_->value();
    const long double current = current_->value();
    const long double volume = volume_->value();
    // The current value goes first, as CalciumDose subtracts it from the required one. A dose of
    // 55.381 g is shown as 55.4.
    result_->setText(FormatFixedText(CalciumDose(current, required, volume, form), 8, 1));
}

// Clears on every change of the text, including each keystroke. Choosing another calcium form has
// no such connection here, so the shown dose stays until the next calculation or field edit.
void CalciumPage::CaAddRxSpinEdit1Change() {
    result_->clear();
}
void CalciumPage::CaAddRxSpinEdit2Change() {
    result_->clear();
}
void CalciumPage::CaAddRxSpinEdit3Change() {
    result_->clear();
}
