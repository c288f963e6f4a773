#pragma once

#include <QWidget>

class NumericField;
class QRadioButton;
class ResultField;

// "Добавки кальция": grams of calcium chloride that raise the calcium of the
// water to the required value.
class CalciumPage : public QWidget {
    Q_OBJECT
public:
    explicit CalciumPage(QWidget* parent = nullptr);

    void BitBtn1Click();
    void CaAddRxSpinEdit1Change();
    void CaAddRxSpinEdit2Change();
    void CaAddRxSpinEdit3Change();

private:
    NumericField* current_;
    NumericField* required_;
    NumericField* volume_;
    QRadioButton* anhydrous_;
    QRadioButton* dihydrate_;
    QRadioButton* hexahydrate_;
    ResultField* result_;
};
