// "Потребление электроэнергии": the energy and cost of eight kinds of
// equipment per month and per year, at the price of one kWh.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "calc/misc/electricity.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/money_field.h"
#include "ui/page_builder.h"
#include "ui/spin_button.h"

namespace {

constexpr long double kPriceStep = 0.05L;

// One equipment row: its label and the defaults of its hours and months.
struct RowSpec {
    const char* label;
    long double hours;
    long double months;
};

const RowSpec kRows[kEquipmentRows] = {
    {QT_TRANSLATE_NOOP("Pages", "Основное освещение:"), 10, 12},
    {QT_TRANSLATE_NOOP("Pages", "Дополнительное освещение:"), 14, 12},
    {QT_TRANSLATE_NOOP("Pages", "Насосы:"), 24, 12},
    {QT_TRANSLATE_NOOP("Pages", "Нагреватели:"), 6, 12},
    {QT_TRANSLATE_NOOP("Pages", "Холодильник:"), 6, 12},
    {QT_TRANSLATE_NOOP("Pages", "УФ-стерилизатор:"), 24, 12},
    {QT_TRANSLATE_NOOP("Pages", "Прочее-1:"), 0, 12},
    {QT_TRANSLATE_NOOP("Pages", "Прочее-2:"), 0, 12},
};

// Columns of the grid.
enum Column { Equipment, Power, Hours, Months, EnergyMonth, EnergyYear, CostMonth, CostYear };

// Grid rows: the price line, the headings, the equipment, the totals' labels
// and the totals.
constexpr int kPriceRow = 0;
constexpr int kHeadingRow = 1;
constexpr int kFirstEquipmentRow = 2;
constexpr int kTotalLabelRow = kFirstEquipmentRow + kEquipmentRows;
constexpr int kTotalRow = kTotalLabelRow + 1;

constexpr int kInputWidth = 64;
constexpr int kPriceWidth = 104;

struct Heading {
    Column column;
    const char* text;
    const char* toolTip;
};

const Heading kHeadings[] = {
    {Power, QT_TRANSLATE_NOOP("Pages", "Мощность (Вт.):"), nullptr},
    {Hours, QT_TRANSLATE_NOOP("Pages", "Часов в сутки:"), nullptr},
    {Months, QT_TRANSLATE_NOOP("Pages", "Месяцев в году:"), nullptr},
    {EnergyMonth, QT_TRANSLATE_NOOP("Pages", "кВт·ч/мес.: *"),
     QT_TRANSLATE_NOOP("Pages", "В среднем за год")},
    {EnergyYear, QT_TRANSLATE_NOOP("Pages", "кВт·ч/год:"), nullptr},
    {CostMonth, QT_TRANSLATE_NOOP("Pages", "Цена/мес.: *"),
     QT_TRANSLATE_NOOP("Pages", "В среднем за год")},
    {CostYear, QT_TRANSLATE_NOOP("Pages", "Цена/год:"), QT_TRANSLATE_NOOP("Pages", "В среднем")},
};

QString HeadingText(Column column) {
    for (const Heading& heading : kHeadings) {
        if (heading.column == column) {
            return PageText(heading.text).translated();
        }
    }
    return QString();
}

QString Numbered(const char* name, int number) {
    return QString::fromLatin1(name) + QString::number(number);
}

// The largest energy and cost the fields allow: every row at its highest
// power all day and all year, at the highest price.
constexpr long double kMaxPower = 10000;
constexpr long double kMaxPrice = 100000;
constexpr long double kLargestYearEnergy = kEquipmentRows * (kMaxPower / 1000) * 24 * 365;
constexpr long double kLargestYearCost = kLargestYearEnergy * kMaxPrice;

// How an energy in kWh shows: one decimal, at most ten significant digits.
constexpr ResultFormat kEnergyFormat{.digits = 1, .precision = 10};

// An energy result: a plain bordered text field that starts at "0,0", wide
// enough for the largest yearly total.
ResultField* MakeEnergyField(const QString& name, QWidget* parent) {
    auto* field = new ResultField(ResultField::Look::Plain, parent);
    field->setObjectName(name);
    field->setText(QStringLiteral("0,0"));
    field->setFixedWidth(LineEditWidthFor(
        field, FormatFixedText(kLargestYearEnergy, kEnergyFormat.precision, kEnergyFormat.digits)));
    return field;
}

// A cost result: a read-only, unlimited money field, wide enough for the
// largest yearly total.
MoneyField* MakeCostField(const QString& name, QWidget* parent) {
    auto* field = new MoneyField({0, 0, 2, true}, parent);
    field->setObjectName(name);
    field->setFixedWidth(LineEditWidthFor(field, MoneyField::displayTextFor(kLargestYearCost)));
    return field;
}

// The equipment grid, its price line and its totals do not fit the engine's
// columns: this page keeps its own layout, wired with the engine's helpers.
class ElectricityPage : public QObject {
public:
    explicit ElectricityPage(QWidget* page);

private:
    // The seven controls of one equipment row.
    struct Row {
        NumericField* power;
        NumericField* hours;
        NumericField* months;
        ResultField* energyMonth;
        ResultField* energyYear;
        MoneyField* costMonth;
        MoneyField* costYear;
    };

    Row addRow(QWidget* page, QGridLayout* grid, int gridRow, int number, const RowSpec& equipment);
    void setFocusOrder(QPushButton* calculateButton);
    void calculate();
    // Moves the price by `step` and empties every cost worked out at the old one.
    void stepPrice(long double step);

    MoneyField* price_;
    std::array<Row, kEquipmentRows> rows_;
    ResultField* totalEnergyMonth_;
    ResultField* totalEnergyYear_;
    MoneyField* totalCostMonth_;
    MoneyField* totalCostYear_;
};

ElectricityPage::ElectricityPage(QWidget* page) : QObject(page) {
    // Eight columns fill the page's width; the narrow margins and gaps leave
    // the row labels room under wider faces too (Tahoma on Windows).
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);

    // The price line, with the locale's currency in its label; the price field
    // is named by the label.
    auto* priceLine = new QHBoxLayout;
    auto* priceLabel = new QLabel(page);
    priceLabel->setObjectName(QStringLiteral("Label26"));
    price_ = new MoneyField({0, kMaxPrice, 2, false}, page);
    price_->setObjectName(QStringLiteral("PowerCostPRICECurrencyEdit"));
    QFont priceFont = price_->font();
    priceFont.setPixelSize(13);
    price_->setFont(priceFont);
    price_->setFixedWidth(kPriceWidth);
    price_->setValue(2.65L);
    priceLabel->setBuddy(price_);
    KeepText(priceLabel, QStringLiteral("text"),
             PageText(QT_TRANSLATE_NOOP("Pages", "Цена электроэнергии (%1/кВт·ч):")),
             [this, priceLabel](const QString& text) {
                 priceLabel->setText(text.arg(AppLocale().currencyString));
                 price_->setAccessibleName(priceLabel->text());
             });
    auto* priceArrows = new SpinButton(SpinButton::Split::Diagonal, page);
    priceArrows->setObjectName(QStringLiteral("RxSpinButton1"));
    priceArrows->setFixedSize(24, 24);
    priceLine->addWidget(priceLabel);
    priceLine->addWidget(price_);
    priceLine->addWidget(priceArrows);
    priceLine->addStretch(1);
    grid->addLayout(priceLine, kPriceRow, Equipment, 1, CostYear + 1);

    for (const Heading& heading : kHeadings) {
        auto* label = new QLabel(page);
        KeepText(label, PageText(heading.text));
        // A heading may take two lines rather than widen its column.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        if (heading.toolTip) {
            KeepText(label, QStringLiteral("toolTip"), PageText(heading.toolTip),
                     [label](const QString& tip) { label->setToolTip(tip); });
        }
        grid->addWidget(label, kHeadingRow, heading.column);
    }

    for (int i = 0; i < kEquipmentRows; ++i) {
        rows_[i] = addRow(page, grid, kFirstEquipmentRow + i, i + 1, kRows[i]);
    }

    // The totals, each with its small label above it, and the button.
    const auto addTotal = [&](QWidget* field, const char* label, Column column) {
        grid->addWidget(MakeFieldLabel(PageText(label), field, page), kTotalLabelRow, column);
        grid->addWidget(field, kTotalRow, column);
    };
    totalEnergyMonth_ = MakeEnergyField(QStringLiteral("PowerCostPowerMonthEdit"), page);
    totalEnergyYear_ = MakeEnergyField(QStringLiteral("PowerCostPowerYearEdit"), page);
    totalCostMonth_ = MakeCostField(QStringLiteral("PowerCostPriceMonthCurrencyEdit"), page);
    totalCostYear_ = MakeCostField(QStringLiteral("PowerCostPriceYearCurrencyEdit"), page);
    addTotal(totalEnergyMonth_, QT_TRANSLATE_NOOP("Pages", "кВт·ч/мес:"), EnergyMonth);
    addTotal(totalEnergyYear_, QT_TRANSLATE_NOOP("Pages", "кВт·ч/год:"), EnergyYear);
    addTotal(totalCostMonth_, QT_TRANSLATE_NOOP("Pages", "Цена/мес:"), CostMonth);
    addTotal(totalCostYear_, QT_TRANSLATE_NOOP("Pages", "Цена/год:"), CostYear);

    auto* total = new QLabel(page);
    KeepText(total, PageText(QT_TRANSLATE_NOOP("Pages", "Итого:")));
    QFont totalFont = total->font();
    totalFont.setBold(true);
    totalFont.setPixelSize(13);
    total->setFont(totalFont);
    grid->addWidget(total, kTotalRow, Equipment);

    QPushButton* calculateButton = MakeButton("BitBtn16", CalculateCaption(), page);
    grid->addWidget(calculateButton, kTotalRow, Power, 1, 2, Qt::AlignLeft);

    grid->setRowStretch(kTotalRow + 1, 1);
    grid->setColumnStretch(CostYear + 1, 1);

    setFocusOrder(calculateButton);
    OnCalculate(calculateButton, this, [this] { calculate(); });
    connect(priceArrows, &SpinButton::topClicked, this, [this] { stepPrice(kPriceStep); });
    connect(priceArrows, &SpinButton::bottomClicked, this, [this] { stepPrice(-kPriceStep); });
}

ElectricityPage::Row ElectricityPage::addRow(QWidget* page, QGridLayout* grid, int gridRow,
                                             int number, const RowSpec& equipment) {
    const auto input = [&](const char* name, NumericField::ValueType type, long double value,
                           long double max, long double increment) {
        const QByteArray fullName = Numbered(name, number).toLatin1();
        NumericField* field =
            MakeNumericField({fullName.constData(), "", type, value, 0, max, increment, 1}, page);
        field->setFixedWidth(kInputWidth);
        return field;
    };
    Row row;
    row.power = input("PowerCostPowerRxSpinEdit", kInteger, 0, kMaxPower, 1);
    row.hours = input("PowerCostHoursRxSpinEdit", kFloat, equipment.hours, 24, 0.5L);
    row.months = input("PowerCostMonthRxSpinEdit", kFloat, equipment.months, 12, 0.5L);
    row.energyMonth = MakeEnergyField(Numbered("PowerCostPowerMonthEdit", number), page);
    row.energyYear = MakeEnergyField(Numbered("PowerCostPowerYearEdit", number), page);
    row.costMonth = MakeCostField(Numbered("PowerCostPriceMonthCurrencyEdit", number), page);
    row.costYear = MakeCostField(Numbered("PowerCostPriceYearCurrencyEdit", number), page);

    // The row label stands for the row's first field. Every field of the grid
    // is named by its row and its column heading, as a cell of a table is read.
    const UiText rowLabel = PageText(equipment.label);
    grid->addWidget(MakeFieldLabel(rowLabel, row.power, page), gridRow, Equipment);
    const auto name = [&](QWidget* field, Column column) {
        KeepText(field, QStringLiteral("accessibleName"), rowLabel,
                 [field, column](const QString& label) {
                     field->setAccessibleName(label + u' ' + HeadingText(column));
                 });
    };
    name(row.power, Power);
    name(row.hours, Hours);
    name(row.months, Months);
    name(row.energyMonth, EnergyMonth);
    name(row.energyYear, EnergyYear);
    name(row.costMonth, CostMonth);
    name(row.costYear, CostYear);
    grid->addWidget(row.power, gridRow, Power);
    grid->addWidget(row.hours, gridRow, Hours);
    grid->addWidget(row.months, gridRow, Months);
    grid->addWidget(row.energyMonth, gridRow, EnergyMonth);
    grid->addWidget(row.energyYear, gridRow, EnergyYear);
    grid->addWidget(row.costMonth, gridRow, CostMonth);
    grid->addWidget(row.costYear, gridRow, CostYear);
    return row;
}

void ElectricityPage::setFocusOrder(QPushButton* calculateButton) {
    // Column by column: the price, the inputs, the button, then the results.
    QList<QWidget*> order{price_};
    for (NumericField* Row::*column : {&Row::power, &Row::hours, &Row::months}) {
        for (const Row& row : rows_) {
            order.append(row.*column);
        }
    }
    order.append(calculateButton);
    for (const Row& row : rows_) {
        order.append(row.energyMonth);
    }
    order.append(totalEnergyMonth_);
    for (const Row& row : rows_) {
        order.append(row.energyYear);
    }
    order.append(totalEnergyYear_);
    for (const Row& row : rows_) {
        order.append(row.costMonth);
    }
    order.append(totalCostMonth_);
    for (const Row& row : rows_) {
        order.append(row.costYear);
    }
    order.append(totalCostYear_);
    SetTabOrder(order);
}

void ElectricityPage::calculate() {
    const long double price = price_->value();
    std::array<EquipmentUse, kEquipmentRows> uses;
    for (int i = 0; i < kEquipmentRows; ++i) {
        uses[i] = {rows_[i].power->value(), rows_[i].hours->value(), rows_[i].months->value()};
    }
    const ElectricityBill bill = ElectricityCost(price, uses);
    for (int i = 0; i < kEquipmentRows; ++i) {
        const long double energy = bill.energy[i];
        const long double cost = bill.cost[i];
        WriteResult(rows_[i].energyMonth, energy / 12, kEnergyFormat);
        WriteResult(rows_[i].energyYear, energy, kEnergyFormat);
        rows_[i].costMonth->setValue(cost / 12);
        rows_[i].costYear->setValue(cost);
    }
    const long double totalEnergy = bill.totalEnergy;
    const long double totalCost = bill.totalCost;
    WriteResult(totalEnergyMonth_, totalEnergy / 12, kEnergyFormat);
    WriteResult(totalEnergyYear_, totalEnergy, kEnergyFormat);
    totalCostMonth_->setValue(totalCost / 12);
    totalCostYear_->setValue(totalCost);
}

void ElectricityPage::stepPrice(long double step) {
    price_->setValue(price_->value() + step);
    // Every cost was worked out at the old price: empty them all, rows and
    // totals alike, and leave the energies, which the price does not touch.
    for (const Row& row : rows_) {
        row.costMonth->clearAmount();
        row.costYear->clearAmount();
    }
    totalCostMonth_->clearAmount();
    totalCostYear_->clearAmount();
}

}  // namespace

void FillElectricityPage(QWidget* page) {
    new ElectricityPage(page);
}
