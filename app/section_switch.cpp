/*
 * Turns a click on a section button into a two-phase slide: the page control shown drops out at
 * the bottom of the window, then the chosen one comes in from the right. switchSection records
 * both sections, lays out the pages and starts the first timer; the last tick of that phase starts
 * the second. The two section numbers, SlideDownTop and SlideInLeft carry the state from tick to
 * tick.
 */
#include <QTabWidget>

#include "calc/number_text.h"
#include "main_form.h"
#include "ui/colors.h"
#include "ui/panel_button.h"

void TMainForm::ChemButtonPanelClick() {
    switchSection(Chemistry);
}
void TMainForm::AquaButtonPanelClick() {
    switchSection(Aquarium);
}
void TMainForm::DifferentButtonPanelClick() {
    switchSection(Miscellaneous);
}
void TMainForm::ConvertButtonPanelClick() {
    switchSection(Conversion);
}

void TMainForm::switchSection(int section) {
    fillHiddenSections();
    for (int other : {Miscellaneous, Conversion, Chemistry, Aquarium}) {
        sectionButton(other)->setLowered(false);
    }
    sectionButton(section)->setLowered(true);

    // Clicking the section already shown replays the slide with it.
    PreviousSection = CurrentSection;
    // PrepareSectionSwitch colours the button of CurrentSection, so the new number is set before
    // that call.
    CurrentSection = section;
    PrepareSectionSwitch();

    SlideDownTop = PageTop;
    PanelMoveDownTimer->start();
    ShowNextBanner();
}

void TMainForm::PrepareSectionSwitch() {
    alignToClient(nullptr);  // every page control keeps its place and size
    for (int section = Chemistry; section <= Conversion; ++section) {
        // Disabled buttons keep a second click from changing the two section numbers in mid-slide;
        // the last tick of the second phase enables them again.
        sectionButton(section)->setEnabled(false);
    }
    for (int section = Chemistry; section <= Conversion; ++section) {
        QTabWidget* pages = pageControl(section);
        // A page that slid out earlier was left at the bottom edge, so its top is put back here.
        pages->setGeometry(pages->x(), PageTop, PageWidth, pages->height());
    }
    const int height = pageControl(Chemistry)->height();
    for (int section : {Aquarium, Miscellaneous, Conversion}) {
        pageControl(section)->resize(pageControl(section)->width(), height);
    }
    for (int section = Chemistry; section <= Conversion; ++section) {
        sectionButton(section)->setColor(ColorFromNumber(kSectionBarColor));
    }
    sectionButton(CurrentSection)->setColor(ColorFromNumber(kSelectedSectionColor));
}

void TMainForm::PanelMoveDownTimerTimer() {
    const int windowWidth = frameGeometry().width();
    const int windowHeight = frameGeometry().height();
    // A step is a fifth of the way left plus 10, so the page slows down but still arrives: from
    // 150 in a window 600 high the tops are 250, 330, 394.
    SlideDownTop += static_cast<int>(RoundHalfEven((windowHeight - SlideDownTop) / 5.0L + 10));
    QTabWidget* leaving = pageControl(PreviousSection);
    leaving->move(leaving->x(), SlideDownTop);
    if (SlideDownTop < windowHeight) {
        return;
    }

    if (PreviousSection != CurrentSection) {
        leaving->hide();
    }
    QTabWidget* arriving = pageControl(CurrentSection);
    arriving->move(windowWidth, PageTop);
    arriving->show();
    PanelMoveDownTimer->stop();
    SlideInLeft = windowWidth;
    PanelMoveRightTimer->start();
}

void TMainForm::PanelMoveRightTimerTimer() {
    SlideInLeft -= static_cast<int>(RoundHalfEven(SlideInLeft / 5.0L)) + 5;
    QTabWidget* arriving = pageControl(CurrentSection);
    arriving->move(SlideInLeft, arriving->y());
    if (SlideInLeft > 5) {
        return;
    }

    PanelMoveRightTimer->stop();
    // The last step ends between 0 and 5 (12 gives 12 - 2 - 5 = 5), so the final place comes from
    // alignToClient.
    alignToClient(arriving);
    for (int section = Chemistry; section <= Conversion; ++section) {
        pageControl(section)->repaint();
    }
    for (int section = Chemistry; section <= Conversion; ++section) {
        sectionButton(section)->setEnabled(true);
    }
}
