#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "stepped_timer.h"

class PanelButton;
class QTabWidget;
class QWidget;

// The slide between sections: the page control shown slides down out of the
// window, then the chosen one slides in from the right edge, each by one
// step a tick of its 20 ms timer; the section buttons are disabled meanwhile.
// Sections are numbered from 1 in the order of the section bar.
class SectionSwitcher : public QObject {
    Q_OBJECT
public:
    SectionSwitcher(QWidget* window, std::vector<PanelButton*> buttons,
                    std::vector<QTabWidget*> pages, std::function<void(QTabWidget*)> alignToClient,
                    TimerClock& clock);

    // The page controls' top and width, taken at the first activation.
    void setPageMetrics(int top, int width);

    // Selects `section`'s button and starts the slide (the section already
    // shown slides out and in again).
    void begin(int section);
    // Every page control to the shown one's top and width and height; the
    // buttons disabled and the chosen one coloured.
    void prepare();
    // The tick handlers of the two phases.
    void moveDownTick();
    void moveRightTick();

    int currentSection() const { return current_; }
    int previousSection() const { return previous_; }
    int slideDownTop() const { return slideDownTop_; }
    int slideInLeft() const { return slideInLeft_; }
    int pageTop() const { return pageTop_; }
    int pageWidth() const { return pageWidth_; }
    bool running() const { return moveDown_.isActive() || moveRight_.isActive(); }
    const SteppedTimer& moveDownTimer() const { return moveDown_; }
    const SteppedTimer& moveRightTimer() const { return moveRight_; }

private:
    QTabWidget* pages(int section) const { return pages_[section - 1]; }
    int count() const { return static_cast<int>(pages_.size()); }

    QWidget* window_;
    std::vector<PanelButton*> buttons_;
    std::vector<QTabWidget*> pages_;
    std::function<void(QTabWidget*)> alignToClient_;
    SteppedTimer moveDown_;
    SteppedTimer moveRight_;
    int current_ = 1;
    int previous_ = 1;
    int slideDownTop_ = 0;
    int slideInLeft_ = 0;
    int pageTop_ = 0;
    int pageWidth_ = 0;
};
