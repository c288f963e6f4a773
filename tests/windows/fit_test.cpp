#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "app/application.h"
#include "app/main_form.h"
#include "fit_check.h"
#include "gui_test_support.h"

namespace {

using WindowsFit = MainWindowTest;

// The display scale the run is meant for, in per cent
// (PELAGRUM_TEST_SCALE, set by scripts/windows-tests with the prefix's
// LogPixels): 100 unless told. A prefix whose setting did not take would
// test the unscaled windows again, so the scale the windows got is checked.
int ExpectedScale() {
    const int scale = qEnvironmentVariableIntValue("PELAGRUM_TEST_SCALE");
    return scale > 0 ? scale : 100;
}

// A size in pixels of the screen, WIDTHxHEIGHT, from the environment
// variable `name`; invalid when it is not set.
QSize SizeFrom(const char* name) {
    const QList<QByteArray> size = qgetenv(name).split('x');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// With the Windows platform the main window lies inside the screen's free
// area at the display scale of the run. scripts/windows-tests runs it on a
// 1920 × 1080 screen, where the window is as designed, and on a laptop's
// 1366 × 768 screen at 125 % (PELAGRUM_TEST_SCREEN) above a task bar
// (PELAGRUM_TEST_TASKBAR, its height in pixels): 1093 × 574 logical pixels
// are free there, less than the window's 600, so its section area scrolls.
TEST_F(WindowsFit, TheMainWindowLiesInsideTheScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    const qreal scale = window()->devicePixelRatioF();
    ASSERT_DOUBLE_EQ(scale * 100.0, ExpectedScale());
    const QScreen* screen = window()->screen();
    if (const QSize expected = SizeFrom("PELAGRUM_TEST_SCREEN"); expected.isValid()) {
        EXPECT_NEAR(screen->geometry().width() * scale, expected.width(), 1.0);
        EXPECT_NEAR(screen->geometry().height() * scale, expected.height(), 1.0);
        const int taskBar = qEnvironmentVariableIntValue("PELAGRUM_TEST_TASKBAR");
        ASSERT_NEAR(screen->availableGeometry().height() * scale, expected.height() - taskBar, 2.0)
            << "the task bar's room is not off the free area";
    }
    ExpectMainWindowFitsTheScreen([this](int section) { showSection(section); });
}

// With the Windows platform (real windows, Windows' fonts and frame) every
// page of every section shows its controls whole, at the display scale of
// the run.
TEST_F(WindowsFit, EveryPageShowsItsControlsWhole) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    ASSERT_DOUBLE_EQ(window()->devicePixelRatioF() * 100.0, ExpectedScale());
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

// The same in English, whose captions are longer than the Russian in places.
TEST_F(WindowsFit, EveryPageShowsItsControlsWholeInEnglish) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    const EnglishInterface english;
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

// The journal window, the first time it opens, lies inside the screen's
// free area with every column of its table in view.
TEST_F(WindowsFit, TheJournalWindowFirstFitsTheScreenWithEveryColumnInView) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    Find<QAction>(window(), "JournalMenuItem")->trigger();
    QWidget* journal = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        journal = candidate->objectName() == QStringLiteral("JournalForm") ? candidate : journal;
    }
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([journal] { return journal->isActiveWindow(); }, 10000));
    ASSERT_DOUBLE_EQ(journal->devicePixelRatioF() * 100.0, ExpectedScale());
    // (The frame is Windows' own on Windows, and counts in frameGeometry();
    // under Wine with a window manager the manager draws it and Qt sees none.)
    const QRect available = journal->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(journal->frameGeometry()))
        << journal->frameGeometry().x() << "," << journal->frameGeometry().y() << " "
        << journal->frameGeometry().width() << "x" << journal->frameGeometry().height() << " in "
        << available.width() << "x" << available.height();
    auto* table = Find<QTableView>(journal, "JournalTable");
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        EXPECT_GE(header->sectionViewportPosition(column), 0) << column;
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                  table->viewport()->width())
            << column;
    }
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    // The journal's own controls (buttons, labels, lists, fields, the date's
    // and the values' boxes), inside its window and none squeezed; the
    // fields inside a box are the box's to size.
    for (QWidget* widget : journal->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget);
        QWidget* parent = widget->parentWidget();
        const bool part =
            qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent);
        if (!control || part || !widget->isVisibleTo(journal) || widget->window() != journal ||
            table->isAncestorOf(widget)) {
            continue;
        }
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        const QRect box(widget->mapTo(journal, QPoint()), widget->size());
        EXPECT_TRUE(journal->rect().contains(box)) << name.toStdString() << " lies outside";
        const QSize needed = widget->minimumSizeHint().expandedTo(widget->minimumSize());
        EXPECT_GE(widget->height(), needed.height()) << name.toStdString() << " squeezed";
        EXPECT_GE(widget->width(), needed.width()) << name.toStdString() << " squeezed";
    }
}

}  // namespace
