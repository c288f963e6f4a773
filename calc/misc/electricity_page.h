#pragma once

#include <QWidget>
#include <array>

#include "electricity.h"

class MoneyField;
class NumericField;
class QGridLayout;
class QLabel;
class QPushButton;
class ResultField;
class SpinButton;

// "Потребление электроэнергии": the energy and cost of eight kinds of
// equipment per month and per year, at the price of one kWh.
class ElectricityPage : public QWidget {
    Q_OBJECT
public:
    explicit ElectricityPage(QWidget* parent = nullptr);

    void BitBtn16Click();
    void RxSpinButton1TopClick();
    void RxSpinButton1BottomClick();

protected:
    void showEvent(QShowEvent* event) override;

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
    struct RowSpec;

    Row addRow(QGridLayout* grid, int gridRow, int number, const RowSpec& equipment);
    void stepPrice(long double step);
    void setFocusOrder(QPushButton* calculate);

    QLabel* priceLabel_;
    MoneyField* price_;
    SpinButton* priceArrows_;
    std::array<Row, kEquipmentRows> rows_;
    ResultField* totalEnergyMonth_;
    ResultField* totalEnergyYear_;
    MoneyField* totalCostMonth_;
    MoneyField* totalCostYear_;
};
