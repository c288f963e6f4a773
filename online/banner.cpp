/*
 * Rotates the downloaded news lines in a label that slides out to the right and returns with the
 * next text. ShowNextBanner picks an entry and sets BannerPhase, which DrawBannerTimerTimer then
 * steps through: -1 moving out, 1 moving back, 0 at rest.
 */
#include <QTimer>
#include <cstdlib>

#include "app/main_form.h"
#include "browser.h"
#include "calc/number_text.h"
#include "ui/shadow_label.h"

void TMainForm::LoadBanners() {
    DownloadContent(NewsContent);
    DownloadContent(LinksContent);
    const int count = static_cast<int>(BannerNewsMemo.size());
    // News and links are paired by position, so lists of unequal length, say 3 and 2, show no
    // banner.
    BannerCount = count == BannerLinksMemo.size() && count > 0 ? count : 0;
    banner_->setVisible(BannerCount > 0);
    if (BannerCount > 0) {
        // Widgets are always painted double-buffered here, so the moving label
        // does not flicker over the header picture.
        BannerIndex = 1;
        ShowNextBanner();
        ChangeBannerTimer->start();
    }
}

void TMainForm::ShowNextBanner() {
    if (BannerCount <= 0) {
        return;
    }
    BannerText = BannerNewsMemo.value(BannerIndex - 1);
    BannerLink = BannerLinksMemo.value(BannerIndex - 1);
    BannerPhase = -1;
    if (!DrawBannerTimer->isActive()) {
        DrawBannerTimer->start();
    }
    BannerIndex = BannerIndex >= BannerCount ? 1 : BannerIndex + 1;
    if (ChangeBannerTimer->isActive()) {
        ChangeBannerTimer->start();  // the next rotation comes a full interval after this one
    }
}

void TMainForm::ChangeBannerTimerTimer() {
    ShowNextBanner();
}

void TMainForm::DrawBannerTimerTimer() {
    const int windowWidth = frameGeometry().width();
    int left = banner_->x();
    if (BannerPhase == -1) {
        // A quarter of the distance covered plus 4 speeds the label up: from home 100 it goes to
        // 104, then 109.
        left += static_cast<int>(RoundHalfEven(std::abs(BannerHomeLeft - left) / 4.0L)) + 4;
        if (left >= windowWidth) {
            left = windowWidth + 1;
            // The text changes only here, past the window's right edge, and the same tick goes on
            // into phase 1.
            banner_->setText(BannerText);
            BannerPhase = 1;
        }
    }
    if (BannerPhase == 1) {
        // The added 1 keeps the label moving when the rounded fifteenth is 0, as at a distance of
        // 4.
        left -= static_cast<int>(RoundHalfEven(std::abs(BannerHomeLeft - left) / 15.0L)) + 1;
        if (left <= BannerHomeLeft) {
            left = BannerHomeLeft;
            BannerPhase = 0;
            DrawBannerTimer->stop();
        }
    }
    banner_->move(left, banner_->y());
}

void TMainForm::RxBannerLabelClick() {
    OpenWebLinkInBrowser(BannerLink);
}
