/*
 * Lets timers run either on real time or on time moved by hand. A SteppedTimer registers with its
 * TimerClock, which switches its timers together and, when stepped, counts down their remaining
 * milliseconds in advance(). Both ways end in the same timeout signal, so listeners need not know
 * which clock is in use.
 */
#include "stepped_timer.h"

#include <algorithm>

void TimerClock::setStepped(bool stepped) {
    // Set before the loop, because a timer that is restarted there asks the clock which way to
    // run.
    stepped_ = stepped;
    for (SteppedTimer* timer : timers_) {
        timer->setStepped(stepped);
    }
}

void TimerClock::advance(int ms) {
    // Freshly started timers of 20 and 50 ms advanced by 50 fire at 20, 40 and 50; on a tie the
    // one registered first goes first.
    while (stepped_ && ms >= 0) {
        SteppedTimer* next = nullptr;
        for (SteppedTimer* timer : timers_) {
            if (timer->steppedActive_ &&
                (!next || timer->steppedRemaining_ < next->steppedRemaining_)) {
                next = timer;
            }
        }
        if (!next || next->steppedRemaining_ > ms) {
            break;
        }
        const int passed = next->steppedRemaining_;
        for (SteppedTimer* timer : timers_) {
            if (timer->steppedActive_) {
                timer->steppedRemaining_ -= passed;
            }
        }
        ms -= passed;
        // Reloaded before the signal, and the list is searched afresh after it, so a handler may
        // stop this timer or start another that comes due within the same call.
        next->steppedRemaining_ = next->interval_;
        emit next->timeout();
    }
    for (SteppedTimer* timer : timers_) {
        if (timer->steppedActive_) {
            timer->steppedRemaining_ -= std::max(ms, 0);
        }
    }
}

SteppedTimer::SteppedTimer(TimerClock& clock, const char* name, int interval, QObject* parent)
    : QObject(parent), clock_(clock), interval_(interval) {
    setObjectName(QString::fromLatin1(name));
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &SteppedTimer::timeout);
    clock_.timers_.push_back(this);
}

SteppedTimer::~SteppedTimer() {
    std::erase(clock_.timers_, this);
}

void SteppedTimer::start() {
    if (clock_.stepped()) {
        steppedActive_ = true;
        steppedRemaining_ = interval_;
    } else {
        timer_.start();
    }
}

void SteppedTimer::stop() {
    steppedActive_ = false;
    timer_.stop();
}

bool SteppedTimer::isActive() const {
    return clock_.stepped() ? steppedActive_ : timer_.isActive();
}

int SteppedTimer::remainingTime() const {
    if (clock_.stepped()) {
        return steppedActive_ ? steppedRemaining_ : -1;
    }
    return timer_.remainingTime();
}

void SteppedTimer::setStepped(bool stepped) {
    // A running timer goes on running on the other clock, a full interval on.
    const bool running = stepped ? timer_.isActive() : steppedActive_;
    // The running state was read from the old clock's own fields above, as isActive() already asks
    // the new one.
    timer_.stop();
    steppedActive_ = false;
    if (running) {
        start();
    }
}
