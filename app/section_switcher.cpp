/*
 * Runs the slide from one page control to another on two timers of a TimerClock. begin picks the
 * section and calls prepare; moveDownTick then moves the old page past the bottom and hands over
 * to moveRightTick, which brings in the new one and enables the buttons. setPageMetrics has to
 * come before begin, since top and width start at 0 and prepare gives them to every page.
 */
#include "section_switcher.h"

#include <QTabWidget>

#include "calc/number_text.h"
#include "ui/colors.h"
#include "ui/panel_button.h"

// Buttons and pages must be in the same order, as one section number indexes both. They are held
// as plain pointers and not deleted here.
SectionSwitcher::SectionSwitcher(QWidget* window, std::vector<PanelButton*> buttons,
                                 std::vector<QTabWidget*> pages,
                                 std::function<void(QTabWidget*)> alignToClient, TimerClock& clock)
    : QObject(window),
      window_(window),
      buttons_(std::move(buttons)),
      pages_(std::move(pages)),
      alignToClient_(std::move(alignToClient)),
      moveDown_(clock, "PanelMoveDownTimer", 20, this),
      moveRight_(clock, "PanelMoveRightTimer", 20, this) {
    connect(&moveDown_, &SteppedTimer::timeout, this, &SectionSwitcher::moveDownTick);
    connect(&moveRight_, &SteppedTimer::timeout, this, &SectionSwitcher::moveRightTick);
}

void SectionSwitcher::setPageMetrics(int top, int width) {
    pageTop_ = top;
    pageWidth_ = width;
}

void SectionSwitcher::begin(int section) {
    for (PanelButton* button : buttons_) {
        button->setLowered(false);
    }
    // Section 3 is buttons_[2]; the number is not checked, so it must lie in 1 to count().
    buttons_[section - 1]->setLowered(true);

    // Taken before current_ changes, or the page to slide out would be lost.
    previous_ = current_;
    current_ = section;
    prepare();

    slideDownTop_ = pageTop_;
    moveDown_.start();
}

void SectionSwitcher::prepare() {
    alignToClient_(nullptr);  // every page control keeps its place and size
    for (PanelButton* button : buttons_) {
        button->setEnabled(false);
    }
    for (QTabWidget* control : pages_) {
        control->setGeometry(control->x(), pageTop_, pageWidth_, control->height());
    }
    const int height = pages(1)->height();
    for (int section = 2; section <= count(); ++section) {
        pages(section)->resize(pages(section)->width(), height);
    }
    for (PanelButton* button : buttons_) {
        button->setColor(ColorFromNumber(kSectionBarColor));
    }
    buttons_[current_ - 1]->setColor(ColorFromNumber(kSelectedSectionColor));
}

void SectionSwitcher::moveDownTick() {
    const int windowWidth = window_->frameGeometry().width();
    const int windowHeight = window_->frameGeometry().height();
    // The 10 keeps the step from shrinking to nothing near the bottom: with 4 left it is 0.8 + 10,
    // rounded to 11, which passes the edge.
    slideDownTop_ += static_cast<int>(RoundHalfEven((windowHeight - slideDownTop_) / 5.0L + 10));
    QTabWidget* leaving = pages(previous_);
    leaving->move(leaving->x(), slideDownTop_);
    if (slideDownTop_ < windowHeight) {
        return;
    }

    if (previous_ != current_) {
        leaving->hide();
    }
    QTabWidget* arriving = pages(current_);
    // Moved to the right edge before show(), so that a hidden page does not appear at its old
    // place first.
    arriving->move(windowWidth, pageTop_);
    arriving->show();
    moveDown_.stop();
    slideInLeft_ = windowWidth;
    moveRight_.start();
}

void SectionSwitcher::moveRightTick() {
    // From 800 the left edge goes to 635 (160 + 5 less), then to 503.
    slideInLeft_ -= static_cast<int>(RoundHalfEven(slideInLeft_ / 5.0L)) + 5;
    QTabWidget* arriving = pages(current_);
    arriving->move(slideInLeft_, arriving->y());
    if (slideInLeft_ > 5) {
        return;
    }

    moveRight_.stop();
    alignToClient_(arriving);
    for (QTabWidget* control : pages_) {
        control->repaint();
    }
    for (PanelButton* button : buttons_) {
        button->setEnabled(true);
    }
}
