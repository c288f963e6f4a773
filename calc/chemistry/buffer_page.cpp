/*
 * Builds the carbonate hardness page and shows the grams of soda needed. The constructor lays out
 * three numeric fields, two soda options, a button and a result; a click reaches KHBitBtn1Click
 * through RunCalculation, which reads the widgets afresh and hands the values to BufferDose.
 */
#include "buffer_page.h"

#include <QPushButton>
#include <QRadioButton>

#include "buffer.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

BufferPage::BufferPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet8"));
    PageColumn column(this);
    current_ =
        column.addField({"KHRxSpinEdit1", "Текущее значение (KH):", kFloat, 6.0L, 0, 100, 1, 1});
    required_ =
        column.addField({"KHRxSpinEdit2", "Требуемое значение (KH):", kFloat, 8.0L, 0, 100, 1, 1});
    volume_ = column.addField({"KHRxSpinEdit3", "Объем воды (л.):", kInteger, 500, 0, 10000000, 1});
    const auto sodas = column.addOptions(
        QStringLiteral("Сода:"),
        {{"KHRadioButton1", "Пищевая (NaHCO3)", true}, {"KHRadioButton2", "Стиральная (Na2CO3)"}});
    // Same order as the options above: bicarbonate first, carbonate second.
    bicarbonate_ = sodas[0];
    carbonate_ = sodas[1];
    QPushButton* calculate = column.addButton("KHBitBtn1");
    result_ = column.addResult({"KHLabeledEdit1", "Необходимо добавить (грамм):"});

    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { KHBitBtn1Click(); }); });
}

void BufferPage::KHBitBtn1Click() {
    // Bicarbonate stands if neither button is checked.
    SodaKind soda = SodaKind::Bicarbonate;
    if (bicarbonate_->isChecked()) {
        soda = SodaKind::Bicarbonate;
    } else if (carbonate_->isChecked()) {
        soda = SodaKind::Carbonate;
    }
    const long double required = required_->value();
    const long double current = current_->value();
    const long double volume = volume_->value();
    // BufferDose takes the current value before the required one; swapping them would flip the
    // sign of the dose. From 6 to 8 degrees in 500 litres, bicarbonate gives 500 x 2 / 100 x 3 =
    // 30 g.
    result_->setText(FormatFixedText(BufferDose(current, required, volume, soda), 8, 1));
}
