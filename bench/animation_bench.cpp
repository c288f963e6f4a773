// The real duration of a section slide and of a banner rotation, against
// their nominal tick counts (26 and 57 ticks of 20 ms). Prints
// "slide-ms M nominal-ms N" and "banner-ms M nominal-ms N", medians of runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/banner_rotator.h"
#include "app/main_form.h"
#include "http_test_server.h"
#include "ui/panel_button.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop until `done` holds, looking every millisecond, so that
// the measured time is not rounded up to a polling step.
template <typename Predicate>
void WaitUntil(Predicate done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    check.setTimerType(Qt::PreciseTimer);
    check.start(1);
    if (!done()) {
        loop.exec();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    HttpTestServer server;
    server.route("/pelagrum/pelagrum_news.txt", {200, "One\r\nTwo\r\nThree"});
    server.route("/pelagrum/pelagrum_links.txt", {200, "http://a\r\nhttp://b\r\nhttp://c"});
    server.route("/pelagrum/pelagrum.ver", {200, "1.3.1"});
    qputenv("PELAGRUM_SITE_URL", server.baseUrl().toUtf8());
    InitApplication(application);
    MainForm->show();
    MainForm->activateWindow();
    if (!QTest::qWaitForWindowActive(MainForm)) {
        std::fprintf(stderr, "the main window was never activated\n");
        return 1;
    }
    WaitUntil([] { return MainForm->banner().phase() == BannerRotator::Resting; });

    const int runs = 9;
    std::vector<double> slides;
    for (int run = 0; run < runs; ++run) {
        const int section = run % 4 + 1;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(MainForm->sectionButton(section), Qt::LeftButton);
        WaitUntil([] { return !MainForm->sectionSlideRunning(); });
        slides.push_back(clock.nsecsElapsed() / 1e6);
        // Let the banner that the click rotated come to rest.
        WaitUntil([] { return MainForm->banner().phase() == BannerRotator::Resting; });
    }

    std::vector<double> banners;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        MainForm->ShowNextBanner();
        WaitUntil([] { return MainForm->banner().phase() == BannerRotator::Resting; });
        banners.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("slide-ms %.1f nominal-ms %d\n", Median(slides), 26 * 20);
    std::printf("banner-ms %.1f nominal-ms %d\n", Median(banners), 57 * 20);
    std::fflush(stdout);
    std::_Exit(0);
}
