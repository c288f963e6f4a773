/*
 * Drives the real main window as a user would and checks what it shows: the start-up layout, the
 * tabs of the four sections, the section bar, the menus and the About window. Tests named StartUp
 * begin with a window whose first activation is over. The two StartUpOrder tests build the windows
 * themselves, because they look at the moments before that. TabArea, TabInView and Arrow work out
 * what a scrolling tab bar really shows, and ChooseFromList works a popup menu that blocks its
 * caller. Modal windows are handled in callbacks given to AnswerModal, next to the action that
 * opens them.
 */
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/about_form.h"
#include "app/application.h"
#include "app/banner_rotator.h"
#include "app/main_form.h"
#include "app/section_switcher.h"
#include "gui_test_support.h"
#include "online/new_version_form.h"
#include "ui/click_area.h"
#include "ui/colors.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

namespace {

using StartUp = MainWindowTest;

// The numbers carry red in the lowest byte: 12286980 is 187·65536 + 124·256 + 4, which gives
// QColor(4, 124, 187).
QColor Colour(unsigned number) {
    return ColorFromNumber(number);
}

TEST_F(StartUp, CreatesThreeWindowsAndLaysOutAtFirstActivation) {
    // These two are assertions because the next lines call through the pointers: a null one must
    // end this test rather than crash the whole test program.
    ASSERT_NE(AboutForm, nullptr);
    ASSERT_NE(NewVersionForm, nullptr);
    EXPECT_FALSE(AboutForm->isVisible());
    EXPECT_FALSE(NewVersionForm->isVisible());
    EXPECT_EQ(window()->windowTitle(), "Pelagrum");

    EXPECT_TRUE(window()->firstActivationDone());
    EXPECT_EQ(window()->frameGeometry(), QRect(100, 100, 800, 600));
    // The pages start right under the three header bands, whose heights
    // SectionBarHeaderAndStatusBar checks: 86 + 55 + 5 = 146. A change to one band has to be
    // carried through to this number.
    EXPECT_EQ(window()->sections().pageTop(), 146);
    EXPECT_EQ(window()->sections().pageWidth(), window()->centralWidget()->width());
    // The same left edge that SectionBarHeaderAndStatusBar expects of RxBannerLabel, so the
    // banner's resting place and the label's start position must change together.
    EXPECT_EQ(window()->banner().homeLeft(), 516);

    QTabWidget* chemistry = window()->pageControl(TMainForm::Chemistry);
    EXPECT_EQ(chemistry->geometry(), window()->sectionArea());
    EXPECT_EQ(window()->sectionArea().top(), 146);
    // QRect::bottom() is top + height - 1, so the area reaches the last pixel row of the central
    // widget when it equals the height less one.
    EXPECT_EQ(window()->sectionArea().bottom(), window()->centralWidget()->height() - 1);
    EXPECT_TRUE(chemistry->isVisible());
    for (int section = 1; section <= 4; ++section) {
        QTabWidget* pages = window()->pageControl(section);
        EXPECT_EQ(pages->currentIndex(), 0) << "section " << section;
        EXPECT_EQ(pages->width(), window()->sections().pageWidth()) << "section " << section;
        // The other three page controls already have their full width while hidden, so they need
        // no new layout when their section is first shown.
        EXPECT_EQ(pages->isVisible(), section == 1);
    }
}

TEST_F(StartUp, ASecondActivationChangesNothing) {
    QTabWidget* chemistry = window()->pageControl(TMainForm::Chemistry);
    // The tab and the window's place are both moved off their start-up values. If the
    // first-activation layout ran again, it would show as tab 0 or as a window back at (100, 100).
    chemistry->setCurrentIndex(2);
    window()->move(150, 120);
    // Another window has to take the activation away first, since activating the window that is
    // already active would bring no second activation.
    QWidget other;
    ShowAndActivate(&other);
    ShowAndActivate(window());
    EXPECT_EQ(chemistry->currentIndex(), 2);
    EXPECT_EQ(window()->frameGeometry().topLeft(), QPoint(150, 120));
    EXPECT_EQ(window()->frameGeometry().size(), QSize(800, 600));
}

TEST_F(StartUp, PageControlsAndTabs) {
    // The two lists run in parallel: tabs[i] is the caption of the page whose object name is
    // pages[i]. A new page needs an entry at the same place in both.
    struct Expected {
        int section;
        const char* name;
        QStringList tabs;
        QStringList pages;
    };
    const Expected expected[] = {
        {1,
         "ChemPageControl",
         {"Добавки кальция", "Баллинг-метод", "Буфер (KH)", "Удобрения/микроэлементы", "Магний",
          "Расход (Баллинг)", "Карбонатная система", "Препараты", "Аммиак и кислород"},
         {"TabSheet2", "TabSheet1", "TabSheet8", "TabSheet5", "MagnesiumPage", "ConsumptionPage",
          "CarbonatePage", "ProductDosePage", "AmmoniaOxygenPage"}},
        {2,
         "AquariumPageControl",
         {"Объем аквариума", "Толщина стекол", "Грунт", "Подмены воды", "Другие формы"},
         {"TabSheet6", "TabSheet3", "TabSheet4", "TabSheet9", "TankShapesPage"}},
        {3,
         "DifferentPageControl",
         {"Потребление электроэнергии", "Мощность нагревателя"},
         {"TabSheet10", "TabSheet11"}},
        {4,
         "ConvertPageControl",
         {"Общие", "Соленость", "Электропроводность", "Удельный вес"},
         {"TabSheet13", "TabSheet14", "ConductivityPage", "GravityPage"}},
    };
    for (const Expected& e : expected) {
        QTabWidget* pages = window()->pageControl(e.section);
        EXPECT_EQ(pages->objectName(), e.name);
        // Ends the test on a wrong number of tabs, because the loop below uses the tab index to
        // read from the expected lists.
        ASSERT_EQ(pages->count(), e.tabs.size());
        for (int i = 0; i < pages->count(); ++i) {
            EXPECT_EQ(pages->tabText(i), e.tabs[i]);
            EXPECT_EQ(pages->widget(i)->objectName(), e.pages[i]);
        }
    }
    // Every page is a calculator, enabled, its tab too.
    for (const Expected& e : expected) {
        // A second pass over the same table, kept apart from the captions so that a disabled page
        // is reported under its object name.
        QTabWidget* pages = window()->pageControl(e.section);
        for (int i = 0; i < pages->count(); ++i) {
            EXPECT_TRUE(pages->widget(i)->isEnabled()) << e.pages[i].toStdString();
            EXPECT_TRUE(pages->isTabEnabled(i)) << e.pages[i].toStdString();
        }
    }
}

// The part of a tab bar its tabs show in: left of its scroll arrows while
// they are shown.
QRect TabArea(const QTabBar* bar) {
    QRect area = bar->rect();
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
        // Qt keeps the arrows as children of the bar even while they are hidden, and a hidden
        // arrow must not make the area smaller.
        if (arrow->isVisible()) {
            // QRect::right() is the last column inside, hence the - 1: an arrow at x = 700 leaves
            // columns up to 699. Taking the minimum lets the leftmost visible arrow decide, in
            // whatever order the children come.
            area.setRight(std::min(area.right(), arrow->x() - 1));
        }
    }
    return area;
}

// The tab lies wholly in the part of the bar its tabs show in.
bool TabInView(const QTabBar* bar, int tab) {
    // A tab scrolled partly off the left has a negative left edge and one under the arrows ends
    // past the area, so contains() turns down both.
    return TabArea(bar).contains(bar->tabRect(tab));
}

// The scroll arrow of a tab bar that points to `direction`.
QToolButton* Arrow(const QTabBar* bar, Qt::ArrowType direction) {
    for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
        if (arrow->arrowType() == direction) {
            return arrow;
        }
    }
    // Records the failure but can't end the calling test, so the caller has to check the result
    // for null before using it.
    ADD_FAILURE() << "no scroll arrow";
    return nullptr;
}

// Chemistry's tabs are wider than the window, so its tab bar scrolls under
// arrows: every tab can be scrolled to with them and made current with a
// click, and the current tab's caption shows whole, whether a click or the
// program made it current. The sections whose tabs fit show no arrows.
TEST_F(StartUp, EveryTabCanBeReachedAndShowsItsCaptionWhole) {
    for (int section = 1; section <= 4; ++section) {
        SCOPED_TRACE(section);
        showSection(section);
        QTabWidget* pages = window()->pageControl(section);
        QTabBar* bar = pages->tabBar();
        EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
        EXPECT_TRUE(bar->usesScrollButtons());
        QToolButton* back = Arrow(bar, Qt::LeftArrow);
        QToolButton* forward = Arrow(bar, Qt::RightArrow);
        ASSERT_TRUE(back && forward);
        // Guards the case the test depends on: if Chemistry's tabs came to fit, the arrow clicks
        // below would never run and the scrolling would go untested.
        EXPECT_EQ(forward->isVisible(), section == TMainForm::Chemistry)
            << "arrows only where the tabs do not fit";
        for (int tab = 0; tab < pages->count(); ++tab) {
            SCOPED_TRACE(pages->tabText(tab).toStdString());
            // The bound of 20 clicks ends the loop when the arrows don't move the bar. A tab
            // already in view takes no click at all.
            for (int click = 0; click < 20 && !TabInView(bar, tab); ++click) {
                // A tab that starts left of the visible area needs the back arrow. One that is out
                // of view otherwise sticks out on the right, so the forward arrow brings it in.
                const bool leftOfArea = bar->tabRect(tab).left() < TabArea(bar).left();
                QToolButton* arrow = leftOfArea ? back : forward;
                // An arrow that is hidden or disabled here means the bar believes it is at its end
                // while the tab is still out of view.
                ASSERT_TRUE(arrow->isVisible() && arrow->isEnabled());
                QTest::mouseClick(arrow, Qt::LeftButton);
            }
            // Must hold before the click below, which aims at the tab's centre: for a tab out of
            // view that point could lie under an arrow or outside the bar.
            ASSERT_TRUE(TabInView(bar, tab)) << "the arrows never bring the tab in";
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            EXPECT_EQ(pages->currentIndex(), tab);
            EXPECT_TRUE(TabInView(bar, tab));
            // Being in view is not enough, as a tab squeezed narrower than its text would pass
            // that check. The width is measured in the bar's own font.
            EXPECT_GE(bar->tabRect(tab).width(),
                      bar->fontMetrics().horizontalAdvance(pages->tabText(tab)))
                << "the caption is shortened";
        }
        // Back and forth by the program, as the journal brings a page in.
        for (const int tab : {0, pages->count() - 1, 0}) {
            pages->setCurrentIndex(tab);
            EXPECT_TRUE(TabInView(bar, tab)) << pages->tabText(tab).toStdString();
        }
    }
}

// Opens the menu of `list` with a click, as a user does, and chooses its
// item `index` with a click. Fails the test, and never hangs, when no menu
// comes; returns whether the item was chosen.
bool ChooseFromList(QToolButton* list, int index) {
    bool chosen = false;
    // The click that opens the menu returns only when the menu has closed, so nothing after it
    // could choose an item. The timer still fires in the menu's own event loop and does the
    // choosing from there.
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Only the menu that belongs to this button is clicked. Another popup that happens to be
        // open is left for the timeout below to close.
        if (menu && menu == list->menu() && !chosen) {
            // Set before the click, so that a tick arriving while the click is being handled
            // doesn't click a second time.
            chosen = true;
            // value() gives a null pointer for an index outside the list, where at() would assert.
            QAction* item = menu->actions().value(index);
            if (item) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(item).center());
            }
        }
        // Closes a popup that is still open after the choice, or one that stayed for more than 5
        // seconds without it. Either way the blocked click in the function body can return.
        if (QWidget* popup = QApplication::activePopupWidget();
            popup && (chosen || waited.elapsed() > 5000)) {
            popup->close();
        }
    });
    poll.start();
    // Blocks here while the menu is open. The timer has to be running by now, or nothing would
    // ever close the menu.
    QTest::mouseClick(list, Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(chosen) << "no menu came";
    return chosen;
}

// Each section's tab bar has at its right a list of the section's pages by
// their captions: a choice there brings the page to the front with its tab's
// caption whole, as a click on the tab does, and the list marks the page in
// front.
TEST_F(StartUp, EveryPageCanBeChosenFromItsSectionsList) {
    for (int section = 1; section <= 4; ++section) {
        SCOPED_TRACE(section);
        showSection(section);
        QTabWidget* pages = window()->pageControl(section);
        QTabBar* bar = pages->tabBar();
        // The button's object name is built from that of its page control, for example
        // ChemPageControlListButton for the first section.
        auto* list = Find<QToolButton>(pages, pages->objectName() + QStringLiteral("ListButton"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(pages->cornerWidget(Qt::TopRightCorner), list);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(pages->rect().contains(list->geometry())) << "the button shows whole";
        // Both positions are relative to the page control, the parent of the tab bar and of the
        // corner button, so they can be compared directly.
        EXPECT_GT(list->x(), bar->geometry().right()) << "the button is right of the tabs";
        // In this mode a press opens the menu at once, and ChooseFromList relies on that when it
        // sends a plain click.
        EXPECT_EQ(list->popupMode(), QToolButton::InstantPopup);
        EXPECT_FALSE(list->toolTip().isEmpty());
        EXPECT_EQ(list->accessibleName(), list->toolTip());
        ASSERT_NE(list->menu(), nullptr);
        const QList<QAction*> items = list->menu()->actions();
        // The menu entries and the tabs are matched by index from here on, so their numbers have
        // to agree before items[tab] is read.
        ASSERT_EQ(items.size(), pages->count());
        for (int tab = 0; tab < pages->count(); ++tab) {
            EXPECT_EQ(items[tab]->text(), pages->tabText(tab));
        }
        // From the last page to the first and back to the last, so that the
        // bar has to scroll both ways where its tabs do not fit.
        std::vector<int> order;
        // With five pages the order is 4, 3, 2, 1, 0, 4.
        for (int tab = pages->count() - 1; tab >= 0; --tab) {
            order.push_back(tab);
        }
        order.push_back(pages->count() - 1);
        for (const int tab : order) {
            SCOPED_TRACE(pages->tabText(tab).toStdString());
            ASSERT_TRUE(ChooseFromList(list, tab));
            EXPECT_EQ(pages->currentIndex(), tab);
            EXPECT_TRUE(pages->widget(tab)->isVisible());
            EXPECT_TRUE(TabInView(bar, tab)) << "the chosen page's tab is in view";
            EXPECT_GE(bar->tabRect(tab).width(),
                      bar->fontMetrics().horizontalAdvance(pages->tabText(tab)))
                << "the caption is shortened";
            // Goes through all the entries, not just the chosen one, to catch a mark left behind
            // on the page that was in front before.
            for (int other = 0; other < items.size(); ++other) {
                EXPECT_EQ(items[other]->isChecked(), other == tab) << other;
            }
        }
        // A page brought in otherwise moves the mark too.
        pages->setCurrentIndex(0);
        EXPECT_TRUE(items[0]->isChecked());
    }
}

TEST_F(StartUp, SectionBarHeaderAndStatusBar) {
    struct Button {
        const char* name;
        const char* caption;
        int left;
        unsigned colour;
        bool lowered;
    };
    // The buttons are 188 wide and leave gaps of 6 or 7 pixels: the first ends at 9 + 188 = 197
    // and the second starts at 203. Only the Chemistry button is lowered and has the other colour,
    // as its section is the one shown at the start.
    const Button buttons[] = {
        {"ChemButtonPanel", "Химия", 9, 12286980, true},
        {"AquaButtonPanel", "Аквариум", 203, 8211719, false},
        {"DifferentButtonPanel", "Разное", 398, 8211719, false},
        {"ConvertButtonPanel", "Конвертация", 593, 8211719, false},
    };
    for (const Button& b : buttons) {
        auto* button = Find<PanelButton>(window(), b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->caption(), b.caption);
        EXPECT_EQ(button->geometry(), QRect(b.left, 6, 188, 41));
        EXPECT_EQ(button->color(), Colour(b.colour));
        EXPECT_EQ(button->isLowered(), b.lowered);
    }
    // The button colours above are compared through the same conversion on both sides, so a swap
    // of red and blue could go unnoticed there. These two lines pin the byte order against
    // written-out components.
    EXPECT_EQ(Colour(12286980), QColor(4, 124, 187));
    EXPECT_EQ(Colour(16501435), QColor(187, 202, 251));

    EXPECT_EQ(Find(window(), "Image1")->geometry().height(), 86);
    // The bands take their width from the central widget rather than from a fixed number, because
    // the window's frame decides how much of the 800 pixels is left inside.
    EXPECT_EQ(Find(window(), "Panel3")->geometry(),
              QRect(0, 86, window()->centralWidget()->width(), 55));
    EXPECT_EQ(Find(window(), "Panel1")->geometry(),
              QRect(0, 141, window()->centralWidget()->width(), 5));
    EXPECT_EQ(Find(window(), "Image1")->palette().color(QPalette::Window).isValid(), true);

    const std::pair<const char*, QRect> areas[] = {
        {"Image9", {0, 3, 129, 83}},    {"Image11", {152, 24, 281, 41}},
        {"Image2", {151, 65, 44, 22}},  {"Image4", {193, 65, 43, 22}},
        {"Image5", {238, 65, 34, 22}},  {"Image3", {272, 65, 38, 22}},
        {"Image10", {312, 65, 38, 22}}, {"Image6", {352, 65, 25, 22}},
        {"Image7", {376, 65, 46, 22}},  {"Image8", {424, 65, 47, 22}},
    };
    for (const auto& [name, rect] : areas) {
        auto* area = Find<ClickArea>(window(), name);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->geometry(), rect) << name;
        EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor) << name;
    }

    auto* banner = Find<ShadowLabel>(window(), "RxBannerLabel");
    EXPECT_EQ(banner->geometry(), QRect(516, 5, 273, 49));
    EXPECT_EQ(banner->text(), "") << "the design text never shows";

    EXPECT_EQ(window()->statusBar()->height(), 19);
    EXPECT_EQ(Find<QLabel>(window(), "StatusBar1Panel1")->text(), "Аквариумный калькулятор");
    EXPECT_EQ(Find<QLabel>(window(), "StatusBar1Panel1")->width(), 200);
    // The four spaces at the end are part of the panel's text, so a comparison with the bare
    // credit line would fail.
    EXPECT_EQ(Find<QLabel>(window(), "StatusBar1Panel2")->text(), CreditLine() + "    ");
}

TEST_F(StartUp, ElectricityPriceLabelShowsTheCurrency) {
    EXPECT_EQ(Find<QLabel>(window(), "Label26")->text(),
              "Цена электроэнергии (₽/кВт·ч):");
}

TEST_F(StartUp, MenuItems) {
    QMenuBar* bar = window()->menuBar();
    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "Файл");
    EXPECT_EQ(top[1]->text(), "Настройки");
    // This entry has no menu under it: it is an action in the bar itself, which is why it can be
    // triggered directly below.
    EXPECT_EQ(top[1]->menu(), nullptr);
    EXPECT_EQ(top[2]->text(), "Помощь");
    auto* exit = Find<QAction>(window(), "N4");
    EXPECT_EQ(exit->text(), "Выход");
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(Find<QAction>(window(), "N3")->text(), "О программе...");

    // "Настройки" opens the settings window over the main window.
    EXPECT_EQ(top[1]->objectName(), "N11");
    // The first function opens the window and the second is handed that window while it is open.
    // After the call no modal window may be left, or it would block input to the main window.
    AnswerModal([&] { top[1]->trigger(); },
                [](QWidget* dialog) {
                    EXPECT_EQ(dialog->objectName(), "SettingsForm");
                    EXPECT_EQ(dialog->parentWidget(), MainForm);
                });
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StartUp, AltXClosesTheMainWindow) {
    // Sent to the window and not to the menu action, so that the shortcut itself is tested along
    // with what the action does.
    QTest::keyClick(window(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(StartUp, AboutWindowIsModalAndItsCreditLineKeepsItOpen) {
    // A failed ASSERT inside the callback leaves only the callback, and a callback that never ran
    // would fail nothing. The flag shows that the checks were reached and passed through to the
    // end.
    bool checked = false;
    AnswerModal([this] { Find<QAction>(window(), "N3")->trigger(); },
                [&](QWidget* dialog) {
                    ASSERT_EQ(dialog, AboutForm);
                    EXPECT_EQ(AboutForm->windowTitle(), "О программе Pelagrum");
                    EXPECT_EQ(AboutForm->size(), QSize(356, 133));
                    EXPECT_EQ(Find<ShadowLabel>(AboutForm, "RxLabel2")->text(), "Pelagrum");
                    EXPECT_EQ(Find<ShadowLabel>(AboutForm, "RxLabel3")->text(), "Версия 1.3.1");
                    EXPECT_EQ(Find<ShadowLabel>(AboutForm, "RxLabel3")->shadowSize(), 5);
                    auto* credit = Find<ShadowLabel>(AboutForm, "RxLabel1");
                    EXPECT_EQ(credit->text(), CreditLine());
                    EXPECT_EQ(credit->x(), 8);
                    Click(credit);
                    EXPECT_TRUE(AboutForm->isVisible()) << "the credit line leaves the window open";
                    auto* ok = Find<QPushButton>(AboutForm, "Button1");
                    EXPECT_EQ(ok->text(), "ОК");
                    EXPECT_EQ(ok->geometry(), QRect(276, 104, 75, 25));
                    checked = true;
                    // Closing the window ends the modal run, so the action that opened it returns
                    // and the checks below can go on.
                    Click(ok);
                });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(AboutForm->isVisible());
    // Back in the main window: the activation that follows changes nothing.
    EXPECT_EQ(window()->frameGeometry(), QRect(100, 100, 800, 600));
}

// Every line shows its text and shadow whole, inside the window, in the
// fonts of this system: the last one, the credit line, ends no lower than
// the button and starts below the version.
TEST_F(StartUp, AboutWindowShowsEveryLineWhole) {
    AnswerModal(
        [this] { Find<QAction>(window(), "N3")->trigger(); },
        [](QWidget* dialog) {
            for (const char* name : {"RxLabel2", "RxLabel3", "RxLabel1"}) {
                const auto* label = Find<ShadowLabel>(dialog, name);
                ASSERT_NE(label, nullptr);
                const QRect box = label->geometry();
                EXPECT_TRUE(dialog->rect().contains(box))
                    << name << " leaves the window: " << box.x() << "," << box.y() << " "
                    << box.width() << "x" << box.height();
                // The size hint is the room the label asks for in its current font, so a smaller
                // box would cut the text or its shadow on a system with wider fonts.
                EXPECT_GE(box.width(), label->sizeHint().width()) << name;
                EXPECT_GE(box.height(), label->sizeHint().height()) << name;
            }
            const QRect credit = Find<ShadowLabel>(dialog, "RxLabel1")->geometry();
            EXPECT_LE(credit.bottom(), Find<QPushButton>(dialog, "Button1")->geometry().bottom());
            const QRect version = Find<ShadowLabel>(dialog, "RxLabel3")->geometry();
            const QFontMetrics metrics = Find<ShadowLabel>(dialog, "RxLabel3")->fontMetrics();
            // Compares the tops by one line height of the version's font and not by its box. The
            // boxes may overlap a little as long as the text lines don't.
            EXPECT_GE(credit.top(), version.top() + metrics.height());
        });
}

// Enter (either key) closes the About window, as Esc does.
TEST_F(StartUp, EnterClosesTheAboutWindowAsEscapeDoes) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Read inside the callback straight after the key, so that it is the key that closed the
        // window and not something that ends the modal run later.
        bool closed = false;
        AnswerModal([this] { Find<QAction>(window(), "N3")->trigger(); },
                    [&](QWidget* dialog) {
                        QTest::keyClick(dialog, key);
                        closed = !dialog->isVisible();
                    });
        EXPECT_TRUE(closed) << QKeySequence(key).toString().toStdString();
        EXPECT_FALSE(AboutForm->isVisible());
    }
}

}  // namespace

namespace {

// Uses no fixture, since the fixture's window is past its first activation and the unfilled state
// could no longer be seen.
TEST(StartUpOrder, PagesFilledAfterTheFirstActivationShowTheFirstPages) {
    ApplicationWindows windows;
    EXPECT_FALSE(MainForm->pagesFilled()) << "only the page shown first is filled with the window";
    // The first activation comes before the first frame here.
    MainForm->FormActivate();
    MainForm->show();
    // Runs the event loop until the remaining pages are filled, and gives up after 5 seconds. The
    // loops below read those pages, so a timeout ends the test here.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 5000));
    for (int section = 1; section <= 4; ++section) {
        // Filling a page control late must not leave a newly added page in front.
        EXPECT_EQ(MainForm->pageControl(section)->currentIndex(), 0) << section;
    }
    EXPECT_EQ(Find<QLabel>(MainForm, "Label26")->text(),
              "Цена электроэнергии (₽/кВт·ч):");
}

TEST(StartUpOrder, ASectionClickBeforeTheFirstFrameFillsThePages) {
    ApplicationWindows windows;
    MainForm->sectionButtonClick(TMainForm::Miscellaneous);
    // Checked with no event loop in between, so the click itself has to fill the pages. A slide
    // can't bring in a page control that is still empty.
    EXPECT_TRUE(MainForm->pagesFilled());
    EXPECT_EQ(MainForm->pageControl(TMainForm::Miscellaneous)->count(), 2);
}

}  // namespace
