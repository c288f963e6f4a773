#include "main_form.h"

void TMainForm::ChemButtonPanelClick() {
    switchSection(Chemistry);
}
void TMainForm::AquaButtonPanelClick() {
    switchSection(Aquarium);
}
void TMainForm::DifferentButtonPanelClick() {
    switchSection(Miscellaneous);
}
void TMainForm::ConvertButtonPanelClick() {
    switchSection(Conversion);
}

void TMainForm::switchSection(int section) {
    Q_UNUSED(section);
}

void TMainForm::PrepareSectionSwitch() {}

void TMainForm::PanelMoveDownTimerTimer() {}

void TMainForm::PanelMoveRightTimerTimer() {}
