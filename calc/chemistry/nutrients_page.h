/*
 * Ties the inputs of the nutrients page to its results: input handlers end in clearResults,
 * directly or through showDosingMode, and BitBtn19Click fills the results again. The constructor
 * sets the widget pointers through the make functions, before a handler can run.
 */
#pragma once

#include <QWidget>
#include <array>

class NumericField;
class QComboBox;
class QLabel;
class QRadioButton;
class ResultField;

// "Удобрения/микроэлементы": ppm of six nutrients that the dosed salts add to
// the tank. Every change of an input empties all results.
class NutrientsPage : public QWidget {
    Q_OBJECT
public:
    explicit NutrientsPage(QWidget* parent = nullptr);

    void BitBtn19Click();

    void AddsRadioButton1Click() { showDosingMode(); }
    void AddsRadioButton2Click() { showDosingMode(); }

    // The number in a handler's name is one more than the array index: this one serves salts_[0].
    void AddsFormaComboBox1Change() { clearResults(); }
    void AddsFormaComboBox2Change() { clearResults(); }
    void AddsFormaComboBox3Change() { clearResults(); }
    void AddsFormaComboBox4Change() { clearResults(); }
    void AddsFormaComboBox5Change() { clearResults(); }
    void AddsFormaComboBox6Change() { clearResults(); }
    void AddsMassRxSpinEdit1Change() { clearResults(); }
    void AddsMassRxSpinEdit2Change() { clearResults(); }
    void AddsMassRxSpinEdit3Change() { clearResults(); }
    void AddsMassRxSpinEdit4Change() { clearResults(); }
    void AddsMassRxSpinEdit5Change() { clearResults(); }
    void AddsMassRxSpinEdit6Change() { clearResults(); }
    void AddsRxSpinEdit1Change() { clearResults(); }
    void AddsRxSpinEdit2Change() { clearResults(); }
    void AddsRxSpinEdit3Change() { clearResults(); }

private:
    // Each of the three returns a group box that the constructor still has to place in the layout.
    QWidget* makeSaltRows();
    QWidget* makeResults();
    QWidget* makeDosingMode();

    // Shows the solution fields in the mode "Раствор" only, then empties the results.
    void showDosingMode();
    void clearResults();

    // Salts and masses are indexed by row, results by Nutrient. The size 6 has to agree with
    // kNutrientRowCount and kNutrientCount.
    std::array<QComboBox*, 6> salts_{};
    std::array<NumericField*, 6> masses_{};
    std::array<ResultField*, 6> results_{};
    QRadioButton* powders_ = nullptr;
    QRadioButton* solution_ = nullptr;
    // Kept as a member because the label is shown and hidden along with its field.
    QLabel* solutionVolumeLabel_ = nullptr;
    NumericField* solutionVolume_ = nullptr;
    QLabel* dosedVolumeLabel_ = nullptr;
    NumericField* dosedVolume_ = nullptr;
    NumericField* tankVolume_ = nullptr;
};
