#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class RememberedInputs;

// The settings window ("Настройки"): whether the inputs are remembered
// between runs, the way back to every page's defaults, the language of the
// interface, and where the settings file is.
class TSettingsForm : public QDialog {
    Q_OBJECT
public:
    TSettingsForm(RememberedInputs& inputs, QWidget* parent = nullptr);

    // The check box was toggled by the user.
    void RememberInputsCheckClick(bool checked);
    // Asks, then sets every page back to its defaults.
    void ResetInputsButtonClick();
    // A language was chosen in the list (`LanguageCombo`): "system", "ru" or
    // "en". Keeps the choice and tells the program, which applies it at once.
    void LanguageComboChange(const QString& choice);

signals:
    void languageChosen(const QString& choice);

private:
    RememberedInputs& inputs_;
};
