/*
 * Drives the main window's banner, a news line with a link that slides out to the right and comes
 * back with the next text, fed by two lists from a local HTTP server. A test routes its files
 * first and then calls showAndActivate, because the lists are downloaded during the first
 * activation. Most tests then hold the timers and call the tick handlers themselves, so that
 * positions and captions can be checked tick by tick. The last test leaves the real timer running.
 */
#include <QTest>
#include <vector>

#include "app/application.h"
#include "app/banner_rotator.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online_test_support.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

namespace {

class Banner : public ContentSiteTest {
protected:
    void serveThreePairs() {
        server_.serveNews(Cp1251("Первая новость\r\nВторая новость\r\nТретья новость"));
        server_.serveLinks("http://example.org/1\r\nhttp://example.org/2\r\nhttp://example.org/3");
        server_.serveVersion("1.3.1");
    }
    TMainForm* window() const { return MainForm; }
    ShadowLabel* label() const { return MainForm->bannerLabel(); }

    const BannerRotator& banner() const { return window()->banner(); }

    // Steps the window's time from now on and puts the label at rest, so that
    // the test steps every tick itself.
    void holdTimers() {
        window()->clock().setStepped(true);
        window()->bannerRotator().restAtHome();
    }

    // Steps the slide until the label rests; returns its lefts tick by tick.
    std::vector<int> stepSlide() {
        std::vector<int> lefts;
        // The limit of 200 ticks ends the loop if the label never comes to rest; a full slide
        // takes 57.
        while (banner().phase() != 0 && lefts.size() < 200) {
            window()->DrawBannerTimerTimer();
            lefts.push_back(label()->x());
        }
        return lefts;
    }
};

TEST_F(Banner, LoadsAtFirstActivationAndStartsRotating) {
    serveThreePairs();
    showAndActivate();
    EXPECT_FALSE(versionWindowShown());
    EXPECT_EQ(banner().count(), 3);
    EXPECT_TRUE(label()->isVisible());
    // The index is already one ahead of the text on show and counts from 1: with pair 1 shown it
    // is 2, and with a single pair it wraps back to 1.
    EXPECT_EQ(banner().index(), 2) << "the first rotation took pair 1";
    EXPECT_EQ(banner().text(), "Первая новость");
    EXPECT_EQ(banner().link(), "http://example.org/1");
    EXPECT_TRUE(banner().changeTimer().isActive());
    EXPECT_EQ(banner().changeTimer().interval(), 8000);
    EXPECT_EQ(banner().drawTimer().interval(), 20);
}

TEST_F(Banner, SlidesOutAndBackAsInTheWorkedExample) {
    serveThreePairs();
    showAndActivate();
    holdTimers();
    // Activation has already used pair 1. Rewinding makes the next ShowNextBanner take that pair
    // again, which is why the caption expected below is the first news line.
    window()->bannerRotator().rewind();
    window()->ShowNextBanner();
    EXPECT_TRUE(banner().drawTimer().isActive());

    // The way out takes 13 ticks, with steps growing from 5 (520 to 525) to 58 (732 to 790). The
    // way back takes 44, first 9 pixels to 781, then from 19 pixels down to 1, and ends at 516.
    // Together that is 57.
    const std::vector<int> expected = {
        520, 525, 531, 539, 549, 561, 576, 595, 619, 649, 686, 732, 790,  // sliding out
        781, 762, 745, 729, 714, 700, 687, 675, 663, 652, 642, 633, 624, 616, 608,
        601, 594, 588, 582, 577, 572, 567, 563, 559, 555, 551, 548, 545, 542, 539,
        536, 534, 532, 530, 528, 526, 524, 522, 521, 520, 519, 518, 517, 516};
    std::vector<int> lefts;
    std::vector<QString> captions;
    while (banner().phase() != 0 && lefts.size() < 200) {
        window()->DrawBannerTimerTimer();
        lefts.push_back(label()->x());
        captions.push_back(label()->text());
    }
    EXPECT_EQ(lefts, expected);
    // A mismatch in the comparison above does not stop the test, so the size is asserted before
    // captions 12 and 13 are read.
    ASSERT_EQ(lefts.size(), 57u);
    // Entry 12 belongs to the tick at 790, the last one outward, and entry 13 to the tick at 781,
    // the first one back.
    EXPECT_NE(captions[12], "Первая новость")
        << "the caption changes only when the label turns back";
    EXPECT_EQ(captions[13], "Первая новость");
    EXPECT_FALSE(banner().drawTimer().isActive()) << "stopped at rest";
}

TEST_F(Banner, RotatesInOrderAndASectionClickRotatesAtOnce) {
    serveThreePairs();
    showAndActivate();
    holdTimers();
    QStringList shown;
    // Pair 1 is on show from the activation, so four rotations give pairs 2, 3, 1 and 2 and pass
    // the wrap once. The rotator's text changes at each rotation, without a slide being stepped in
    // between.
    for (int i = 0; i < 4; ++i) {
        window()->ChangeBannerTimerTimer();
        shown << banner().text();
    }
    EXPECT_EQ(shown, QStringList(
                         {"Вторая новость", "Третья новость", "Первая новость", "Вторая новость"}));

    // A section click shows the next line and restarts the 8 s interval.
    window()->clock().advance(7000);
    ASSERT_EQ(banner().text(), "Вторая новость") << "no rotation before 8 s";
    Click(window()->sectionButton(TMainForm::Aquarium));
    EXPECT_EQ(banner().text(), "Третья новость");
    EXPECT_EQ(banner().link(), "http://example.org/3");
    // 7000 ms had passed before the click. Without a restart the next rotation would come 1000 ms
    // after it, so the text staying for 7999 ms shows that the click began a new interval.
    window()->clock().advance(7999);
    EXPECT_EQ(banner().text(), "Третья новость") << "restarted by the click";
    window()->clock().advance(1);
    EXPECT_EQ(banner().text(), "Первая новость");
}

TEST_F(Banner, TwoRotationsWithinOneSlideTurnBackFromWhereTheLabelIs) {
    serveThreePairs();
    showAndActivate();
    holdTimers();
    window()->bannerRotator().rewind();
    window()->ShowNextBanner();
    stepSlide();
    window()->ShowNextBanner();  // pair 2 starts sliding out
    // Phase -1 is the way out, 1 the way back and 0 rest. The way out takes 13 ticks from rest, so
    // 20 are enough to reach the turn.
    for (int i = 0; i < 20 && banner().phase() == -1; ++i) {
        window()->DrawBannerTimerTimer();
    }
    ASSERT_EQ(banner().phase(), 1);
    for (int i = 0; i < 5; ++i) {
        window()->DrawBannerTimerTimer();
    }
    const int turnedAt = label()->x();
    // Five ticks into the way back each further tick would lower x. A larger x after the next tick
    // therefore shows that the slide changed direction without jumping.
    window()->ShowNextBanner();  // pair 3, while pair 2 slides in
    EXPECT_EQ(banner().link(), "http://example.org/3") << "the link changes at once";
    window()->DrawBannerTimerTimer();
    EXPECT_GT(label()->x(), turnedAt) << "moves right again from where it was";
    stepSlide();
    EXPECT_EQ(label()->text(), "Третья новость");
    EXPECT_EQ(label()->x(), 516);
}

TEST_F(Banner, ASinglePairSlidesTheSameTextAgain) {
    server_.serveNews("Only");
    server_.serveLinks("http://example.org/only");
    showAndActivate();
    holdTimers();
    window()->ChangeBannerTimerTimer();
    EXPECT_EQ(banner().text(), "Only");
    EXPECT_EQ(banner().index(), 1);
    stepSlide();
    EXPECT_EQ(label()->text(), "Only");
}

TEST_F(Banner, InvalidListsHideTheBannerForTheWholeRun) {
    struct Case {
        const char* what;
        QByteArray news;
        QByteArray links;
        bool serveLinksFile;
    };
    // Each case gives lists of unequal length: 2 news lines against 3 links, since a closing line
    // break adds an empty line, then 1 against none, then 3 against 2.
    const Case cases[] = {
        {"links end with a line break, news do not", "a\r\nb", "1\r\n2\r\n", true},
        {"no links file", "a", "", false},
        {"lists of different lengths", "a\r\nb\r\nc", "1\r\n2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_.serveNews(c.news);
        if (c.serveLinksFile) {
            server_.serveLinks(c.links);
        } else {
            // This replaces the links route that the case before left on the same server.
            server_.route("/pelagrum/pelagrum_links.txt", {404, ""});
        }
        showAndActivate();
        EXPECT_EQ(banner().count(), 0);
        EXPECT_FALSE(label()->isVisible());
        Click(window()->sectionButton(TMainForm::Conversion));
        EXPECT_TRUE(banner().text().isEmpty()) << "section clicks do nothing to it";
        EXPECT_FALSE(banner().changeTimer().isActive());
        // The next showAndActivate must start the windows afresh to get another first activation
        // with its downloads. After the last case, TearDown shuts down once more.
        ShutdownApplication();
    }
}

// A real-time smoke test: the real 20 ms timer brings the first line in.
TEST_F(Banner, RealTimeSmokeTheFirstLineComesIn) {
    serveThreePairs();
    showAndActivate();
    // 57 ticks of 20 ms come to about 1.1 s, so 5 s leaves room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return banner().phase() == 0; }, 5000));
    EXPECT_EQ(label()->text(), "Первая новость");
    EXPECT_EQ(label()->x(), 516);
    EXPECT_TRUE(banner().drawTimer().isActive() == false);
}

}  // namespace
