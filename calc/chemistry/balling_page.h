#pragma once

#include <QWidget>

class NumericField;
class QRadioButton;
class ResultField;

// "Баллинг-метод": grams of substance for the three stock solutions of the
// Balling method. The results stay until the next calculation.
class BallingPage : public QWidget {
    Q_OBJECT
public:
    explicit BallingPage(QWidget* parent = nullptr);

    void BitBtn3Click();

private:
    QRadioButton* anhydrous_;
    QRadioButton* dihydrate_;
    QRadioButton* hexahydrate_;
    QRadioButton* bicarbonate_;
    QRadioButton* carbonate_;
    NumericField* volume_;
    ResultField* calciumChloride_;
    ResultField* soda_;
    ResultField* saltMix_;
};
