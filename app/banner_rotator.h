#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "stepped_timer.h"

class ShadowLabel;
class QWidget;

// The news banner over the header picture: every 8 s (and at every section
// click) the next news line slides out to the right edge of the window and
// back in, each step a tick of its 20 ms timer; a click opens the line's link.
class BannerRotator : public QObject {
    Q_OBJECT
public:
    // Where the label is in its slide.
    enum Phase { Resting = 0, SlidingOut = -1, SlidingIn = 1 };

    BannerRotator(QWidget* window, ShadowLabel* label, TimerClock& clock);

    // The label's place at rest, taken at the first activation.
    void setHomeLeft(int left) { homeLeft_ = left; }

    // Takes the downloaded lists: when they pair up, shows the first line and
    // starts rotating; otherwise hides the banner for the whole run.
    void load(const QStringList& news, const QStringList& links);
    // Starts the next line's slide and, when rotating, restarts the 8 s interval.
    void showNext();
    // The tick handlers: the 8 s rotation and the 20 ms slide.
    void changeTick();
    void drawTick();
    // Opens the link of the line shown.
    void openLink() const;

    // Test seams: puts the label at rest at home with its slide stopped, and
    // makes the first pair the next one shown.
    void restAtHome();
    void rewind() { index_ = 1; }

    int count() const { return count_; }
    int index() const { return index_; }
    const QString& text() const { return text_; }
    const QString& link() const { return link_; }
    int phase() const { return phase_; }
    int homeLeft() const { return homeLeft_; }
    const SteppedTimer& drawTimer() const { return draw_; }
    const SteppedTimer& changeTimer() const { return change_; }

    // Starts the slide timer (the window starts it when it is made).
    void startDrawing() { draw_.start(); }

private:
    QWidget* window_;
    ShadowLabel* label_;
    SteppedTimer draw_;
    SteppedTimer change_;
    QStringList news_;
    QStringList links_;
    int homeLeft_ = 0;
    int count_ = 0;
    int index_ = 0;
    QString text_;
    QString link_;
    int phase_ = Resting;
};
