#pragma once

#include <QWidget>

class NumericField;
class ResultField;

// "Объем аквариума": the water volume and the outer volume of a glass tank.
// The results stay as they are when an input changes.
class TankVolumePage : public QWidget {
    Q_OBJECT
public:
    explicit TankVolumePage(QWidget* parent = nullptr);

    void BitBtn2Click();

private:
    NumericField* length_;
    NumericField* depth_;
    NumericField* height_;
    NumericField* gap_;
    NumericField* glass_;
    ResultField* outerVolume_;
    ResultField* waterVolume_;
};
