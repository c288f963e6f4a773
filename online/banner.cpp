#include "app/main_form.h"

void TMainForm::LoadBanners() {}

void TMainForm::ShowNextBanner() {}

void TMainForm::ChangeBannerTimerTimer() {
    ShowNextBanner();
}

void TMainForm::DrawBannerTimerTimer() {}

void TMainForm::RxBannerLabelClick() {}
