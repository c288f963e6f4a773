#pragma once

#include <QWidget>

class NumericField;
class QComboBox;
class ResultField;

// "Грунт": volume and mass of a substrate layer. The density is typed in or
// set by a substrate chosen from the list. Every change of an input empties
// the results.
class SubstratePage : public QWidget {
    Q_OBJECT
public:
    explicit SubstratePage(QWidget* parent = nullptr);

    void BitBtn18Click();
    void SandComboBox1Change();
    void SandRxSpinEdit1Change();
    void SandRxSpinEdit2Change();
    void SandRxSpinEdit3Change();
    void SandRxSpinEdit4Change();

private:
    NumericField* length_;
    NumericField* depth_;
    NumericField* layer_;
    QComboBox* substrate_;
    NumericField* density_;
    ResultField* volume_;
    ResultField* mass_;
};
