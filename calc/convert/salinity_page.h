#pragma once

#include <QWidget>

class NumericField;
class QCheckBox;
class ResultField;

// "Соленость": the salinity of the water from a hydrometer reading, with the
// temperature correction of a glass hydrometer.
class SalinityPage : public QWidget {
    Q_OBJECT
public:
    explicit SalinityPage(QWidget* parent = nullptr);

    void Sal1CheckBox1Click();
    void BitBtn15Click();

private:
    NumericField* reading_;
    NumericField* waterTemperature_;
    QCheckBox* glass_;
    NumericField* calibrationTemperature_;
    ResultField* result_;
};
