#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "app/application.h"
#include "app/main_form.h"
#include "desktop_test.h"
#include "fit_check.h"

namespace {

using Fit = DesktopTest;

// Under the window manager's frame every page of every section shows its
// controls whole.
TEST_F(Fit, EveryPageShowsItsControlsWhole) {
    startProgram();
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

// The same in English, whose captions are longer than the Russian in places.
TEST_F(Fit, EveryPageShowsItsControlsWholeInEnglish) {
    startProgram();
    const EnglishInterface english;
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

// The journal window, the first time it opens, lies inside the screen's
// free area (centred on the main window) with every column of its table in
// view on a 1280 × 1024 screen.
TEST_F(Fit, TheJournalWindowFirstFitsTheScreenWithEveryColumnInView) {
    startProgram();
    MainForm->findChild<QAction*>(QStringLiteral("JournalMenuItem"))->trigger();
    QWidget* journal = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        journal = window->objectName() == QStringLiteral("JournalForm") ? window : journal;
    }
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([journal] { return journal->isActiveWindow(); }, 10000));
    const QRect available = journal->screen()->availableGeometry();
    ASSERT_EQ(journal->screen()->geometry().size(), QSize(1280, 1024));
    // The window manager's frame is in place once the frame is wider.
    ASSERT_TRUE(QTest::qWaitFor(
        [journal] { return journal->frameGeometry().width() > journal->width(); }, 10000));
    EXPECT_TRUE(available.contains(journal->frameGeometry()))
        << journal->frameGeometry().x() << "," << journal->frameGeometry().y() << " "
        << journal->frameGeometry().width() << "x" << journal->frameGeometry().height();
    auto* table = Find<QTableView>(journal, "JournalTable");
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        EXPECT_GE(header->sectionViewportPosition(column), 0) << column;
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                  table->viewport()->width())
            << column;
    }
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    // Centred on the main window as far as the screen allows (the frame's
    // size is guessed before the window manager gives it: a few pixels).
    const QRect frame = journal->frameGeometry();
    const int centred = std::clamp(MainForm->frameGeometry().center().x() - frame.width() / 2,
                                   available.left(), available.right() + 1 - frame.width());
    EXPECT_LE(std::abs(frame.left() - centred), 10) << frame.left() << " " << centred;
}

using Screen = DesktopTest;

// The main window lies inside the screen, the window manager's frame
// included: as designed on the usual screen, moved whole onto a 1024 × 600
// one (PELAGRUM_TEST_SCREEN, tests.cmake runs these cases on both).
TEST_F(Screen, TheMainWindowLiesInsideTheScreen) {
    startProgram();
    ASSERT_EQ(MainForm->screen()->geometry().size(), XServer::ScreenSize());
    ASSERT_TRUE(
        QTest::qWaitFor([] { return MainForm->frameGeometry() != MainForm->geometry(); }, 10000))
        << "no frame";
    ExpectMainWindowFitsTheScreen([this](int section) { showSection(section); });
    const QRect frame = x_.frameGeometry(xWindow(MainForm));
    EXPECT_TRUE(MainForm->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// Above a task bar of 40 pixels (a netbook's 1024 × 600 screen then has less
// room than the window needs) the window fits the rest, and the section area
// scrolls.
TEST_F(Screen, AboveATaskBarTheMainWindowFitsTheRest) {
    const QRect screen(QPoint(), XServer::ScreenSize());
    const xcb_window_t panel = x_.createBottomPanel(40);
    struct Remove {
        XDesktop& x;
        xcb_window_t panel;
        ~Remove() {
            x.destroyWindow(panel);
            EXPECT_TRUE(QTest::qWaitFor([] {
                return QGuiApplication::primaryScreen()->availableGeometry().height() ==
                       XServer::ScreenSize().height();
            })) << "the panel's strut stayed";
        }
    } remove{x_, panel};
    ASSERT_TRUE(QTest::qWaitFor(
        [screen] {
            return QGuiApplication::primaryScreen()->availableGeometry() ==
                   screen.adjusted(0, 0, 0, -40);
        },
        10000))
        << "the panel's strut did not come";
    startProgram();
    ExpectMainWindowFitsTheScreen([this](int section) { showSection(section); });
    EXPECT_EQ(MainForm->sectionScrollArea() != nullptr, screen.height() - 40 < 600);
    const QRect frame = x_.frameGeometry(xWindow(MainForm));
    EXPECT_TRUE(MainForm->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

}  // namespace
