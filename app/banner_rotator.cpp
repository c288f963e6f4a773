#include "banner_rotator.h"

#include <cstdlib>

#include "calc/number_text.h"
#include "online/browser.h"
#include "ui/shadow_label.h"

BannerRotator::BannerRotator(QWidget* window, ShadowLabel* label, TimerClock& clock)
    : QObject(window),
      window_(window),
      label_(label),
      draw_(clock, "DrawBannerTimer", 20, this),
      change_(clock, "ChangeBannerTimer", 8000, this) {
    connect(&draw_, &SteppedTimer::timeout, this, &BannerRotator::drawTick);
    connect(&change_, &SteppedTimer::timeout, this, &BannerRotator::changeTick);
}

void BannerRotator::load(const QStringList& news, const QStringList& links) {
    news_ = news;
    links_ = links;
    const int lines = static_cast<int>(news_.size());
    count_ = lines == links_.size() && lines > 0 ? lines : 0;
    label_->setVisible(count_ > 0);
    if (count_ > 0) {
        index_ = 1;
        showNext();
        change_.start();
    }
}

void BannerRotator::showNext() {
    if (count_ <= 0) {
        return;
    }
    text_ = news_.value(index_ - 1);
    link_ = links_.value(index_ - 1);
    phase_ = SlidingOut;
    if (!draw_.isActive()) {
        draw_.start();
    }
    index_ = index_ >= count_ ? 1 : index_ + 1;
    if (change_.isActive()) {
        change_.start();  // the next rotation comes a full interval after this one
    }
}

void BannerRotator::changeTick() {
    showNext();
}

// One step of the slide: out to the right edge with the old text, then in
// with the new one, slowing down as it nears its place. (Qt paints widgets
// double-buffered, so the moving label does not flicker over the header.)
void BannerRotator::drawTick() {
    const int windowWidth = window_->frameGeometry().width();
    int left = label_->x();
    if (phase_ == SlidingOut) {
        left += static_cast<int>(RoundHalfEven(std::abs(homeLeft_ - left) / 4.0L)) + 4;
        if (left >= windowWidth) {
            left = windowWidth + 1;
            label_->setText(text_);
            phase_ = SlidingIn;
        }
    }
    if (phase_ == SlidingIn) {
        left -= static_cast<int>(RoundHalfEven(std::abs(homeLeft_ - left) / 15.0L)) + 1;
        if (left <= homeLeft_) {
            left = homeLeft_;
            phase_ = Resting;
            draw_.stop();
        }
    }
    label_->move(left, label_->y());
}

void BannerRotator::openLink() const {
    OpenWebLinkInBrowser(link_);
}

void BannerRotator::restAtHome() {
    draw_.stop();
    phase_ = Resting;
    label_->move(homeLeft_, label_->y());
}
