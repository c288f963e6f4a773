#pragma once

#include <QWidget>

class NumericField;
class ResultField;

// "Мощность нагревателя": the heater power a tank needs to keep its water
// warmer than the room.
class HeaterPage : public QWidget {
    Q_OBJECT
public:
    explicit HeaterPage(QWidget* parent = nullptr);

    void BitBtn4Click();

private:
    NumericField* volume_;
    NumericField* water_;
    NumericField* air_;
    ResultField* result_;
};
