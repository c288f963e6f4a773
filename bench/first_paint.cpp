/*
 * Times a window from process start to its first painted frame. An event filter on the window and
 * its descendants catches the first paint, a zero timer then prints the time, and the process
 * either exits or keeps counting paints and ticks for a set period first.
 */
#include "first_paint.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Milliseconds since the process started, from the kernel's start time.
double MillisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // Leaves the 22nd word in `field`, the start time in clock ticks since boot. CLOCK_BOOTTIME
    // counts from the same origin, so the two subtract: at 100 ticks a second, 5000 ticks are
    // 50000 ms.
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The first paint event opens the frame; the frame is complete
            // (every widget painted and flushed) when the event loop comes
            // back.
            QTimer::singleShot(0, this, [this] { framePainted(); });
        } else if (event->type() == QEvent::Paint) {
            // Counts paint events per widget, not frames, including the rest of the first frame.
            ++paints_;
        }
        Q_UNUSED(watched);
        return false;
    }

private:
    void framePainted() {
        std::printf("first-paint-ms %.1f\n", MillisecondsSinceStart());
        const int watchMs = qEnvironmentVariableIntValue("PELAGRUM_BENCH_WATCH_MS");
        if (watchMs <= 0) {
            std::fflush(stdout);
            // _Exit does not flush stdio, hence the fflush before it.
            std::_Exit(0);
        }
        auto* ticker = new QTimer(this);
        QObject::connect(ticker, &QTimer::timeout, [this] { ++ticks_; });
        ticker->start(20);
        QTimer::singleShot(watchMs, [this, watchMs] {
            std::printf("watched-ms %d paints %d ticks %d\n", watchMs, paints_, ticks_);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    QWidget* window_;
    bool painted_ = false;
    int paints_ = 0;
    int ticks_ = 0;
};

}  // namespace

void ExitAfterFirstPaint(QWidget* window) {
    auto* watcher = new FirstPaintWatcher(window);
    // Paint events reach the window and every child: watch them all.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets created after this call are not watched.
        widget->installEventFilter(watcher);
    }
    window->installEventFilter(watcher);
}
