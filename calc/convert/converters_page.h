#pragma once

#include <QWidget>

#include "unit_conversions.h"

class NumericField;

// "Общие": five two-way unit converters. Each ">" button converts the left
// field of its group into the right one, each "<" the right one into the left
// one; the converted value is written into the other field, rounded to that
// field's decimals, and a later conversion starts from that rounded value.
class ConvertersPage : public QWidget {
    Q_OBJECT
public:
    explicit ConvertersPage(QWidget* parent = nullptr);

    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();

private:
    // The pair of fields of each group, top to bottom.
    enum Pair { Temperature, Alkalinity, Volume, Mass, Length, kPairs };

    static void Convert(UnitConversion conversion, const NumericField* from, NumericField* to);

    NumericField* left_[kPairs] = {};
    NumericField* right_[kPairs] = {};
};
