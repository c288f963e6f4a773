#pragma once

#include <QWidget>

class NumericField;
class QRadioButton;
class ResultField;

// "Буфер (KH)": grams of soda that raise the carbonate hardness of the water.
// The result stays until the next calculation.
class BufferPage : public QWidget {
    Q_OBJECT
public:
    explicit BufferPage(QWidget* parent = nullptr);

    void KHBitBtn1Click();

private:
    NumericField* current_;
    NumericField* required_;
    NumericField* volume_;
    QRadioButton* bicarbonate_;
    QRadioButton* carbonate_;
    ResultField* result_;
};
