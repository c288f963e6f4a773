/*
 * Tests the slide that replaces one section's page control by another: the old one drops out at
 * the bottom, then the new one comes in from the right. The fixture's clock is stepped, so a test
 * clicks a button, runs stepDown() and then stepIn(), and compares every position on the way. That
 * order matters, because each phase ends on a state that the next one starts from. Other tests let
 * the fixture finish the slide, and one uses the real timers.
 */
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "app/main_form.h"
#include "app/section_switcher.h"
#include "gui_test_support.h"
#include "ui/colors.h"
#include "ui/panel_button.h"

namespace {

class SectionSwitch : public MainWindowTest {
protected:
    PanelButton* button(int section) { return window()->sectionButton(section); }
    QTabWidget* pages(int section) { return window()->pageControl(section); }

    // The section buttons are disabled from the click to the last tick of a slide, so all four
    // being enabled is the sign that it has ended.
    bool buttonsEnabled() {
        for (int s = 1; s <= 4; ++s) {
            if (!button(s)->isEnabled()) {
                return false;
            }
        }
        return true;
    }

    const SectionSwitcher& switcher() const { return window()->sections(); }

    // Clicks a section button; the window's clock is stepped, so each tick
    // comes from the test.
    void clickAndHoldTimers(int section) { Click(button(section)); }

    // Steps the down phase to its end; returns the tops the leaving page
    // control takes (the last one ends the phase).
    std::vector<int> stepDown() {
        std::vector<int> tops;
        QTabWidget* leaving = pages(switcher().previousSection());
        // The down phase is over once the slide-in timer runs. The bound of 100 ends the loop if
        // that never happens.
        while (!switcher().moveRightTimer().isActive() && tops.size() < 100) {
            window()->PanelMoveDownTimerTimer();
            tops.push_back(switcher().slideDownTop());
            // Skipped on the last tick, because by then the page control may have been moved on:
            // when a section replaces itself, it already stands at the right edge with y = 146,
            // not 607.
            if (!switcher().moveRightTimer().isActive()) {
                EXPECT_EQ(leaving->y(), switcher().slideDownTop());
            }
        }
        return tops;
    }

    // Steps the slide-in to its end; returns the lefts the arriving page
    // control takes before it is aligned.
    std::vector<int> stepIn() {
        std::vector<int> lefts;
        QTabWidget* arriving = pages(switcher().currentSection());
        while (!buttonsEnabled() && lefts.size() < 100) {
            window()->PanelMoveRightTimerTimer();
            lefts.push_back(switcher().slideInLeft());
            // The last tick lines the page control up with the section area, so its x no longer
            // equals the last computed left, which is 4 in the worked example.
            if (!buttonsEnabled()) {
                EXPECT_EQ(arriving->x(), switcher().slideInLeft());
            }
        }
        return lefts;
    }

    void waitForTheSlideToEnd() {
        finishSlide();
        EXPECT_TRUE(buttonsEnabled());
    }
};

// The steps get shorter as the page drops: from 146 to 247 is 101 pixels, from 596 to 607 only 11.
const std::vector<int> kTops = {247, 328, 392, 444, 485, 518, 544, 565, 582, 596, 607};
// Counted from the start at 800, the right edge: the first step is 165 pixels and the last, from
// 11 to 4, is 7.
const std::vector<int> kLefts = {635, 503, 397, 313, 245, 191, 148, 113, 85, 63, 45, 31, 20, 11, 4};

TEST_F(SectionSwitch, SlidesTickByTickAsInTheWorkedExample) {
    // The two series hold only for this window size and page top, so another size ends the test
    // here instead of giving a long list of wrong positions.
    ASSERT_EQ(window()->frameGeometry().size(), QSize(800, 600));
    ASSERT_EQ(switcher().pageTop(), 146);
    clickAndHoldTimers(TMainForm::Aquarium);

    // From the moment of the click: the new button selected, all disabled.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(button(s)->isLowered(), s == TMainForm::Aquarium) << s;
        EXPECT_EQ(
            button(s)->color(),
            ColorFromNumber(s == TMainForm::Aquarium ? kSelectedSectionColor : kSectionBarColor))
            << s;
        EXPECT_FALSE(button(s)->isEnabled()) << s;
    }
    EXPECT_EQ(switcher().previousSection(), TMainForm::Chemistry);
    EXPECT_EQ(switcher().currentSection(), TMainForm::Aquarium);
    EXPECT_FALSE(pages(TMainForm::Aquarium)->isVisible()) << "hidden during the down phase";

    EXPECT_EQ(stepDown(), kTops);
    EXPECT_FALSE(pages(TMainForm::Chemistry)->isVisible());
    EXPECT_FALSE(switcher().moveDownTimer().isActive());
    EXPECT_TRUE(pages(TMainForm::Aquarium)->isVisible());
    EXPECT_EQ(pages(TMainForm::Aquarium)->pos(), QPoint(800, 146)) << "just outside the right edge";

    EXPECT_EQ(stepIn(), kLefts);
    EXPECT_FALSE(switcher().moveRightTimer().isActive());
    EXPECT_EQ(pages(TMainForm::Aquarium)->geometry(), window()->sectionArea());
    EXPECT_EQ(pages(TMainForm::Chemistry)->y(), 607) << "the page that slid out stays below";
}

TEST_F(SectionSwitch, ClickingTheCurrentSectionReplaysTheSlide) {
    clickAndHoldTimers(TMainForm::Chemistry);
    // The same page control leaves and arrives, so the end of the down phase must move it to the
    // right edge without hiding it.
    EXPECT_EQ(switcher().previousSection(), TMainForm::Chemistry);
    EXPECT_EQ(stepDown(), kTops);
    EXPECT_TRUE(pages(TMainForm::Chemistry)->isVisible()) << "not hidden";
    EXPECT_EQ(pages(TMainForm::Chemistry)->pos(), QPoint(800, 146));
    EXPECT_EQ(stepIn(), kLefts);
    EXPECT_EQ(pages(TMainForm::Chemistry)->geometry(), window()->sectionArea());
}

TEST_F(SectionSwitch, ClicksDuringASlideHaveNoEffect) {
    clickAndHoldTimers(TMainForm::Conversion);
    Click(button(TMainForm::Aquarium));
    EXPECT_EQ(switcher().currentSection(), TMainForm::Conversion);
    EXPECT_FALSE(button(TMainForm::Aquarium)->isLowered());
    stepDown();
    // This click falls between the two phases, when the buttons must still be disabled.
    Click(button(TMainForm::Miscellaneous));
    EXPECT_EQ(switcher().currentSection(), TMainForm::Conversion);
    stepIn();
    EXPECT_TRUE(buttonsEnabled());
    Click(button(TMainForm::Miscellaneous));
    EXPECT_EQ(switcher().currentSection(), TMainForm::Miscellaneous)
        << "responds again after the last tick";
}

TEST_F(SectionSwitch, TheClockBringsEverySectionInAndKeepsSizesAndTabs) {
    pages(TMainForm::Aquarium)->setCurrentIndex(2);
    pages(TMainForm::Conversion)->setCurrentIndex(1);
    const int sectionHeight = window()->sectionArea().height();
    // Conversion comes twice in a row to include a section that replaces itself, and Aquarium
    // returns at the end to show that its tab was kept.
    for (int section : {TMainForm::Aquarium, TMainForm::Miscellaneous, TMainForm::Conversion,
                        TMainForm::Conversion, TMainForm::Chemistry, TMainForm::Aquarium}) {
        Click(button(section));
        waitForTheSlideToEnd();
        EXPECT_EQ(pages(section)->geometry(), window()->sectionArea());
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(pages(s)->isVisible(), s == section);
            EXPECT_EQ(pages(s)->width(), switcher().pageWidth()) << s;
            EXPECT_EQ(pages(s)->height(), sectionHeight) << s;
        }
    }
    EXPECT_EQ(pages(TMainForm::Aquarium)->currentIndex(), 2);
    EXPECT_EQ(pages(TMainForm::Conversion)->currentIndex(), 1);
    EXPECT_EQ(pages(TMainForm::Chemistry)->currentIndex(), 0);
}

// A real-time smoke test: the real 20 ms timers end a slide too.
TEST_F(SectionSwitch, RealTimeSmokeTimersEndASlide) {
    // From here the window's own timers run. The slide takes 11 + 15 = 26 ticks, about half a
    // second at 20 ms, so the 20 second limit only matters on a very slow machine.
    window()->clock().setStepped(false);
    Click(button(TMainForm::Miscellaneous));
    EXPECT_TRUE(QTest::qWaitFor([this] { return buttonsEnabled(); }, 20000));
    EXPECT_EQ(pages(TMainForm::Miscellaneous)->geometry(), window()->sectionArea());
}

TEST_F(SectionSwitch, TheKeyboardReachesTheSectionButtons) {
    FocusOn(button(TMainForm::Conversion));
    // Space presses the button that has the focus, so the slide has to start without any mouse
    // event.
    QTest::keyClick(button(TMainForm::Conversion), Qt::Key_Space);
    EXPECT_EQ(switcher().currentSection(), TMainForm::Conversion);
    waitForTheSlideToEnd();
    EXPECT_TRUE(pages(TMainForm::Conversion)->isVisible());
}

}  // namespace
