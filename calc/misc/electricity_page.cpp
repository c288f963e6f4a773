/*
 * Builds a table of equipment with a price line above and totals below, and recalculates it on
 * request. The constructor creates the controls and keeps pointers to them in rows_ and the total
 * fields, which the click handlers then read and write. A click on the button gathers price and
 * inputs, passes them to ElectricityCost and spreads the yearly figures over the result fields,
 * the monthly ones being a twelfth. The arrows change the price and empty the costs, which a new
 * calculation fills again.
 */
#include "electricity_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/money_field.h"
#include "ui/page_builder.h"
#include "ui/spin_button.h"

// One equipment row: its label and the defaults of its hours and months.
struct ElectricityPage::RowSpec {
    const char* label;
    long double hours;
    long double months;
};

namespace {

constexpr long double kPriceStep = 0.05L;

// Columns of the grid.
enum Column { Equipment, Power, Hours, Months, EnergyMonth, EnergyYear, CostMonth, CostYear };

// Grid rows: the price line, the headings, the equipment, the totals' labels
// and the totals.
constexpr int kPriceRow = 0;
constexpr int kHeadingRow = 1;
constexpr int kFirstEquipmentRow = 2;
// Both total rows follow from the number of equipment rows: with 8 of them the equipment fills
// rows 2 to 9, the labels row 10 and the totals row 11.
constexpr int kTotalLabelRow = kFirstEquipmentRow + kEquipmentRows;
constexpr int kTotalRow = kTotalLabelRow + 1;

constexpr int kInputWidth = 64;
constexpr int kEnergyWidth = 72;
constexpr int kCostWidth = 104;

struct Heading {
    Column column;
    const char* text;
    const char* toolTip;
};

const Heading kHeadings[] = {
    {Power, "Мощность (Вт.):", nullptr},  {Hours, "Часов в сутки:", nullptr},
    {Months, "Месяцев в году:", nullptr}, {EnergyMonth, "кВт·ч/мес.: *", "В среднем за год"},
    {EnergyYear, "кВт·ч/год:", nullptr},  {CostMonth, "Цена/мес.: *", "В среднем за год"},
    {CostYear, "Цена/год:", "В среднем"},
};

// Looks the heading up by its column, not by its place in kHeadings, so the entries may stand in
// any order. Equipment has no entry and gives an empty string.
QString HeadingText(Column column) {
    for (const Heading& heading : kHeadings) {
        if (heading.column == column) {
            return QString::fromUtf8(heading.text);
        }
    }
    return QString();
}

// Joins a control's base name and its row number, so row 1 gets PowerCostPowerMonthEdit1 while the
// total keeps the bare PowerCostPowerMonthEdit.
QString Numbered(const char* name, int number) {
    return QString::fromLatin1(name) + QString::number(number);
}

// An energy result: a plain bordered text field that starts at "0,0".
ResultField* MakeEnergyField(const QString& name, QWidget* parent) {
    auto* field = new ResultField(ResultField::Look::Plain, parent);
    field->setObjectName(name);
    field->setText(QStringLiteral("0,0"));
    field->setFixedWidth(kEnergyWidth);
    return field;
}

// A cost result: a read-only, unlimited money field.
MoneyField* MakeCostField(const QString& name, QWidget* parent) {
    auto* field = new MoneyField({0, 0, 2, true}, parent);
    field->setObjectName(name);
    field->setFixedWidth(kCostWidth);
    return field;
}

}  // namespace

ElectricityPage::ElectricityPage(QWidget* parent) : QWidget(parent) {
    // Hours a day and months a year to start from, in display order; the position here also
    // decides the row number in the object names. Changing the number of entries needs
    // kEquipmentRows changed with it.
    static const RowSpec kRows[kEquipmentRows] = {
        {"Основное освещение:", 10, 12},
        {"Дополнительное освещение:", 14, 12},
        {"Насосы:", 24, 12},
        {"Нагреватели:", 6, 12},
        {"Холодильник:", 6, 12},
        {"УФ-стерилизатор:", 24, 12},
        {"Прочее-1:", 0, 12},
        {"Прочее-2:", 0, 12},
    };

    setObjectName(QStringLiteral("TabSheet10"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    // The price line.
    auto* priceLine = new QHBoxLayout;
    priceLabel_ = new QLabel(QStringLiteral("Цена электроэнергии ($/кВт·ч):"), this);
    priceLabel_->setObjectName(QStringLiteral("Label26"));
    price_ = new MoneyField({0, 100000, 2, false}, this);
    price_->setObjectName(QStringLiteral("PowerCostPRICECurrencyEdit"));
    QFont priceFont = price_->font();
    priceFont.setPixelSize(13);
    price_->setFont(priceFont);
    price_->setFixedWidth(kCostWidth);
    price_->setValue(2.65L);
    priceLabel_->setBuddy(price_);
    price_->setAccessibleName(priceLabel_->text());
    priceArrows_ = new SpinButton(SpinButton::Split::Diagonal, this);
    priceArrows_->setObjectName(QStringLiteral("RxSpinButton1"));
    priceArrows_->setFixedSize(24, 24);
    priceLine->addWidget(priceLabel_);
    priceLine->addWidget(price_);
    priceLine->addWidget(priceArrows_);
    priceLine->addStretch(1);
    // The price line has a layout of its own and spans columns 0 to 7, so its parts need not line
    // up with the columns below.
    grid->addLayout(priceLine, kPriceRow, Equipment, 1, CostYear + 1);

    for (const Heading& heading : kHeadings) {
        auto* label = new QLabel(QString::fromUtf8(heading.text), this);
        // A heading may take two lines rather than widen its column.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        if (heading.toolTip) {
            label->setToolTip(QString::fromUtf8(heading.toolTip));
        }
        grid->addWidget(label, kHeadingRow, heading.column);
    }

    for (int i = 0; i < kEquipmentRows; ++i) {
        rows_[i] = addRow(grid, kFirstEquipmentRow + i, i + 1, kRows[i]);
    }

    // The totals, each with its small label above it, and the button.
    const auto addTotal = [&](QWidget* field, const char* label, Column column) {
        grid->addWidget(MakeFieldLabel(QString::fromUtf8(label), field, this), kTotalLabelRow,
                        column);
        grid->addWidget(field, kTotalRow, column);
    };
    totalEnergyMonth_ = MakeEnergyField(QStringLiteral("PowerCostPowerMonthEdit"), this);
    totalEnergyYear_ = MakeEnergyField(QStringLiteral("PowerCostPowerYearEdit"), this);
    totalCostMonth_ = MakeCostField(QStringLiteral("PowerCostPriceMonthCurrencyEdit"), this);
    totalCostYear_ = MakeCostField(QStringLiteral("PowerCostPriceYearCurrencyEdit"), this);
    addTotal(totalEnergyMonth_, "кВт·ч/мес:", EnergyMonth);
    addTotal(totalEnergyYear_, "кВт·ч/год:", EnergyYear);
    addTotal(totalCostMonth_, "Цена/мес:", CostMonth);
    addTotal(totalCostYear_, "Цена/год:", CostYear);

    auto* total = new QLabel(QStringLiteral("Итого:"), this);
    QFont totalFont = total->font();
    totalFont.setBold(true);
    totalFont.setPixelSize(13);
    total->setFont(totalFont);
    grid->addWidget(total, kTotalRow, Equipment);

    auto* calculate = new QPushButton(QStringLiteral("Рассчитать!"), this);
    calculate->setObjectName(QStringLiteral("BitBtn16"));
    // With both flags off, Enter in an input field does not press this button, even inside a
    // dialog.
    calculate->setAutoDefault(false);
    calculate->setDefault(false);
    grid->addWidget(calculate, kTotalRow, Power, 1, 2, Qt::AlignLeft);

    // The empty row and column past the table take up the spare room, which keeps the table packed
    // at the top left when the page grows.
    grid->setRowStretch(kTotalRow + 1, 1);
    grid->setColumnStretch(CostYear + 1, 1);

    // Reads rows_ and the total pointers, so it has to run after they are all set.
    setFocusOrder(calculate);
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn16Click(); }); });
    connect(priceArrows_, &SpinButton::topClicked, this, &ElectricityPage::RxSpinButton1TopClick);
    connect(priceArrows_, &SpinButton::bottomClicked, this,
            &ElectricityPage::RxSpinButton1BottomClick);
}

// Creates the seven controls of one equipment row, names them and puts them into the grid, then
// returns the pointers for the caller to store in rows_. The page is the parent of each control,
// so Row owns nothing.
ElectricityPage::Row ElectricityPage::addRow(QGridLayout* grid, int gridRow, int number,
                                             const RowSpec& equipment) {
    const auto input = [&](const char* name, NumericField::ValueType type, long double value,
                           long double max, long double increment) {
        // Held in a local so that the pointer from constData() stays valid during the call below.
        const QByteArray fullName = Numbered(name, number).toLatin1();
        NumericField* field =
            MakeNumericField({fullName.constData(), "", type, value, 0, max, increment, 1}, this);
        field->setFixedWidth(kInputWidth);
        return field;
    };
    Row row;
    // Power starts at 0, so a row adds nothing to the bill until it gets a wattage.
    row.power = input("PowerCostPowerRxSpinEdit", kInteger, 0, 10000, 1);
    row.hours = input("PowerCostHoursRxSpinEdit", kFloat, equipment.hours, 24, 0.5L);
    // At most 12 months, so the share months / 12 in ElectricityCost does not exceed 1.
    row.months = input("PowerCostMonthRxSpinEdit", kFloat, equipment.months, 12, 0.5L);
    row.energyMonth = MakeEnergyField(Numbered("PowerCostPowerMonthEdit", number), this);
    row.energyYear = MakeEnergyField(Numbered("PowerCostPowerYearEdit", number), this);
    row.costMonth = MakeCostField(Numbered("PowerCostPriceMonthCurrencyEdit", number), this);
    row.costYear = MakeCostField(Numbered("PowerCostPriceYearCurrencyEdit", number), this);

    // The row label stands for the row's first field. Every field of the grid
    // is named by its row and its column heading, as a cell of a table is read.
    const QString rowLabel = QString::fromUtf8(equipment.label);
    grid->addWidget(MakeFieldLabel(rowLabel, row.power, this), gridRow, Equipment);
    // Joins row label and heading: the hours field of the pump row becomes "Насосы: Часов в
    // сутки:".
    const auto name = [&](QWidget* field, Column column) {
        field->setAccessibleName(rowLabel + u' ' + HeadingText(column));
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

void ElectricityPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The main window puts the locale's currency into the price label when it
    // is shown; the price field follows the label's text.
    price_->setAccessibleName(priceLabel_->text());
}

// Collects the controls in one list and then chains neighbours: 1 price, 24 inputs, the button and
// 4 columns of 8 results with a total each make 62 entries.
void ElectricityPage::setFocusOrder(QPushButton* calculate) {
    // Column by column: the price, the inputs, the button, then the results.
    QList<QWidget*> order{price_};
    // The loop variable is a pointer to a member of Row, so one inner loop serves all three input
    // columns.
    for (NumericField* Row::*column : {&Row::power, &Row::hours, &Row::months}) {
        for (const Row& row : rows_) {
            order.append(row.*column);
        }
    }
    order.append(calculate);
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
    // Each call puts the second widget behind the first, so the pairs must be linked from front to
    // back; starting at 1 gives each entry a predecessor.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// ElectricityCost finishes the whole bill before the first field is written, so a
// FloatingPointFault from it leaves the previous results on the page.
void ElectricityPage::BitBtn16Click() {
    const long double price = price_->value();
    std::array<EquipmentUse, kEquipmentRows> uses;
    for (int i = 0; i < kEquipmentRows; ++i) {
        // The order must match the members of EquipmentUse: power, hours, months.
        uses[i] = {rows_[i].power->value(), rows_[i].hours->value(), rows_[i].months->value()};
    }
    const ElectricityBill bill = ElectricityCost(price, uses);
    for (int i = 0; i < kEquipmentRows; ++i) {
        const long double energy = bill.energy[i];
        const long double cost = bill.cost[i];
        // The monthly figure averages over the full year even when the equipment runs for part of
        // it: 182.5 kWh a year gives 15.2 a month.
        rows_[i].energyMonth->setText(FormatFixedText(energy / 12, 10, 1));
        rows_[i].energyYear->setText(FormatFixedText(energy, 10, 1));
        rows_[i].costMonth->setValue(cost / 12);
        rows_[i].costYear->setValue(cost);
    }
    // The monthly totals come from the yearly totals, not from the rounded monthly rows, so
    // rounding in the rows does not add up here.
    const long double totalEnergy = bill.totalEnergy;
    const long double totalCost = bill.totalCost;
    totalEnergyMonth_->setText(FormatFixedText(totalEnergy / 12, 10, 1));
    totalEnergyYear_->setText(FormatFixedText(totalEnergy, 10, 1));
    totalCostMonth_->setValue(totalCost / 12);
    totalCostYear_->setValue(totalCost);
}

void ElectricityPage::RxSpinButton1TopClick() {
    stepPrice(kPriceStep);
}

void ElectricityPage::RxSpinButton1BottomClick() {
    stepPrice(-kPriceStep);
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
