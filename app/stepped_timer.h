#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

class SteppedTimer;

// The time the main window's animations and rotations run on. Normally the
// real clock: each timer is a QTimer. Stepped (for tests), no timer fires by
// itself and advance() moves the time on by hand, firing every timer that
// comes due on the way in the order of its due time.
class TimerClock {
public:
    void setStepped(bool stepped);
    bool stepped() const { return stepped_; }
    // Moves stepped time on by `ms` milliseconds.
    void advance(int ms);

private:
    friend class SteppedTimer;
    bool stepped_ = false;
    std::vector<SteppedTimer*> timers_;
};

// A repeating timer on a TimerClock.
class SteppedTimer : public QObject {
    Q_OBJECT
public:
    SteppedTimer(TimerClock& clock, const char* name, int interval, QObject* parent);
    ~SteppedTimer() override;

    void start();
    void stop();
    bool isActive() const;
    int interval() const { return interval_; }
    // Milliseconds until it fires next; -1 when it is not running.
    int remainingTime() const;

signals:
    void timeout();

private:
    friend class TimerClock;
    void setStepped(bool stepped);

    TimerClock& clock_;
    QTimer timer_;
    int interval_;
    bool steppedActive_ = false;
    int steppedRemaining_ = 0;
};
