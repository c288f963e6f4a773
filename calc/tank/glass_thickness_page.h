#pragma once

#include <QWidget>

class NumericField;
class QRadioButton;
class ResultField;

// "Толщина стекол": the glass thickness recommended for a tank from a table.
// Every change of an input empties the result.
class GlassThicknessPage : public QWidget {
    Q_OBJECT
public:
    explicit GlassThicknessPage(QWidget* parent = nullptr);

    void BitBtn17Click();
    void GlassThicknessRxSpinEdit1Change();
    void GlassThicknessRxSpinEdit2Change();
    void GlassThicknessRadioButton1Click();
    void GlassThicknessRadioButton2Click();
    void GlassThicknessRadioButton3Click();
    void GlassThicknessRadioButton4Click();

private:
    NumericField* length_;
    NumericField* height_;
    QRadioButton* silicate_;
    QRadioButton* acrylic_;
    QRadioButton* braced_;
    QRadioButton* unbraced_;
    ResultField* result_;
};
