/*
 * Measures the live main window and its pages against the screen and against what their widgets
 * ask for, and reports each miss as a test failure. Both checks reach the pages through one walk,
 * ForEveryPage, which brings sections in the way the caller gives. The window check branches on
 * the free area: with enough room only the frame and the section area are compared, while a
 * smaller screen has its controls scrolled to and then walked by Tab. MainForm has to be on show
 * beforehand, and since widgets are measured in place, the current page, the scroll position and
 * the focus are changed.
 */
#include "fit_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/application.h"
#include "app/main_form.h"
#include "line_edit_fit.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

// Failures print this, so a widget without an object name still has to be recognisable: it gives
// its class, a space and, for a label, its text, such as "QLabel Volume". For other classes
// nothing follows the space.
std::string Name(const QWidget* widget) {
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                 (qobject_cast<const QLabel*>(widget)
                                      ? qobject_cast<const QLabel*>(widget)->text()
                                      : QString())
                           : name)
        .toStdString();
}

// The widest text a result shows: the largest yearly electricity cost and
// energy on the electricity page, and elsewhere a result of eight
// significant digits with a sign and two decimals or an exponent.
QString WidestText(const QWidget* result) {
    // The electricity results are known by their object names alone. A field renamed away from
    // these prefixes falls through to the general text, with no failure to tell of it.
    const QString name = result->objectName();
    if (name.startsWith(u"PowerCostPrice") && !name.startsWith(u"PowerCostPRICE")) {
        // The text comes from the field class itself, so what is measured is what that class
        // writes for the amount.
        return MoneyField::displayTextFor(70080000000.0L);
    }
    if (name.startsWith(u"PowerCostPower") && !name.contains(u"RxSpinEdit")) {
        return QStringLiteral("700800,0");
    }
    return QStringLiteral("-88888888,88");
}

std::string Text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The controls a user works with on a page: what takes input or shows a result.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Whether `part` (in `widget`'s coordinates) lies in the scroll area's view
// and in the free area.
::testing::AssertionResult InView(const QScrollArea* scroll, const QWidget* widget,
                                  const QRect& part, const QRect& available) {
    const QWidget* view = scroll->viewport();
    // Mapping to the view or to the screen only shifts the rectangle, so its corner is mapped and
    // its size kept. The first test catches a part scrolled away, the second a part the view holds
    // but the free area does not.
    const QRect inView(widget->mapTo(view, part.topLeft()), part.size());
    const QRect onScreen(widget->mapToGlobal(part.topLeft()), part.size());
    if (view->rect().contains(inView) && available.contains(onScreen)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << Name(widget) << " at " << Text(inView) << " in a view of " << Text(view->rect())
           << ", on the screen at " << Text(onScreen);
}

// What of a widget with the focus a scroll area keeps in view: an input's
// cursor, or the whole widget.
QRect FocusPart(const QWidget* widget) {
    // The call qualified with QWidget:: bypasses any override and gives the base class's stock
    // rectangle. A widget that answers differently, as a line edit does, has a cursor of its own;
    // one that gives the stock answer, such as a button, has to be in view whole.
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor != widget->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect()
               ? cursor
               : widget->rect();
}

// Brings in every section the way `showSection` does, and every page of it
// in turn, and hands each page, laid out, to `check` with its section and
// page control; the page's name goes with the failures. Stops at a fatal
// failure.
using PageCheck = std::function<void(int section, QTabWidget* pages, int index, QWidget* page)>;
// A fatal failure inside a callback returns only from that callback, so the walk asks for one
// after each call and stops by itself. Callers that go on after the walk have to ask again for the
// same reason.
void ForEveryPage(const std::function<void(int section)>& showSection, const PageCheck& check) {
    for (const SectionEntry& section : Sections()) {
        showSection(section.id);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        QTabWidget* pages = MainForm->pageControl(section.id);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QWidget* page = pages->widget(i);
            ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }, 5000));
            // A page just brought in may still have its layout queued as a posted event.
            // Delivering those requests now gives the final geometry; without this the checks
            // could measure sizes from before the layout.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            SCOPED_TRACE(page->objectName().toStdString());
            check(section.id, pages, i, page);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

}  // namespace

void ExpectMainWindowFitsTheScreen(const std::function<void(int section)>& showSection) {
    TMainForm* window = MainForm;
    ASSERT_NE(window, nullptr);
    // The free area leaves out panels and task bars, and the frame counts the window manager's
    // title bar and borders. Both are in screen coordinates, so they can be compared directly.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << Text(frame) << " in " << Text(available);
    const QRect designed(100, 100, 800, 600);
    QScrollArea* scroll = window->sectionScrollArea();
    // One short side is enough: a free area of 1024 × 560 holds the width of 800 but not the
    // height of 600, and the window counts as cut down.
    const bool smaller =
        available.width() < designed.width() || available.height() < designed.height();
    if (!smaller) {
        EXPECT_EQ(frame.size(), designed.size());
        // An area can be large enough and still not hold the designed place: in 850 × 650 from 0,
        // 0 the size fits, but a window at 100 would reach 900 across. Then only the size is
        // fixed, and the containment tested above covers the place.
        if (available.contains(designed)) {
            EXPECT_EQ(frame.topLeft(), designed.topLeft());
        }
        EXPECT_EQ(scroll, nullptr);
        EXPECT_EQ(window->pagesArea(), window->sectionArea());
        return;
    }
    ASSERT_NE(scroll, nullptr) << "a window smaller than designed without a scroll area";
    EXPECT_LE(frame.width(), available.width());
    EXPECT_LE(frame.height(), available.height());
    EXPECT_EQ(scroll->geometry(), window->sectionArea());
    // The pages at the size of the section area of a window of 800 × 600.
    const QSize frameExtra = frame.size() - window->size();
    const int top = window->sectionArea().top();
    // What the frame adds is taken from the real window, so the expected size follows the window
    // manager: with 2 pixels of borders across, the pages are 798 wide.
    const QSize designedPages(designed.width() - frameExtra.width(),
                              designed.height() - frameExtra.height() -
                                  window->menuBar()->height() - window->statusBar()->height() -
                                  top);
    QWidget* contents = scroll->widget();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->size(), designedPages);
    EXPECT_EQ(window->pagesArea(), contents->rect());
    // No scroll bar but where the free area lacks the room.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum() > 0, available.width() < designed.width())
        << scroll->horizontalScrollBar()->maximum();

    // The page whose lowest control lies lowest, for the Tab key below.
    int lowestSection = 0;
    int lowestPage = 0;
    int lowestBottom = 0;
    ForEveryPage(showSection, [&](int section, QTabWidget* pages, int index, QWidget* page) {
        if (index == 0) {
            EXPECT_EQ(pages->parentWidget(), contents);
            EXPECT_EQ(pages->geometry(), contents->rect());
        }
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // A spin box or an editable combo box holds a line edit of its own, which findChildren
            // returns as well. The outer widget stands for both, so the inner one is skipped.
            if (!IsControl(widget) || !widget->isVisibleTo(page) ||
                qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
                qobject_cast<QComboBox*>(widget->parentWidget())) {
                continue;
            }
            const QPoint centre = widget->mapTo(contents, widget->rect().center());
            // The margins reach from the centre to the edges, with one pixel more because halves
            // are rounded down: a control 81 wide has its centre at 40 and asks for 41 on each
            // side, which covers its pixels 0 to 80.
            scroll->ensureVisible(centre.x(), centre.y(), widget->width() / 2 + 1,
                                  widget->height() / 2 + 1);
            EXPECT_TRUE(InView(scroll, widget, widget->rect(), available));
            const int bottom = widget->mapTo(contents, QPoint(0, widget->height())).y();
            // Only controls that Tab can stop at count, since the second half looks for them by
            // key. The bottom is measured in the contents, so scrolling does not change it.
            if (widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus &&
                bottom > lowestBottom) {
                lowestSection = section;
                lowestPage = index;
                lowestBottom = bottom;
            }
        }
    });
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    // If the lowest control lay within the first view, the Tab walk below would need no scrolling
    // and prove nothing.
    ASSERT_GT(lowestBottom, scroll->viewport()->height()) << "every control fits in the view";

    // Tab through that page from its first control, the view at the top: the
    // control with the focus comes into view, down to the lowest one.
    showSection(lowestSection);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    QTabWidget* pages = window->pageControl(lowestSection);
    pages->setCurrentIndex(lowestPage);
    QWidget* page = pages->widget(lowestPage);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }, 5000));
    SCOPED_TRACE(page->objectName().toStdString());
    // The walk above left the view at the last control it looked at.
    scroll->ensureVisible(0, 0, 0, 0);
    QWidget* first = nullptr;
    int controls = 0;
    // Editors inside spin boxes are not skipped here. The count only limits the presses, and a
    // focus that leaves the page ends the loop sooner.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (IsControl(widget) && widget->isVisibleTo(page) && widget->isEnabled() &&
            widget->focusPolicy() & Qt::TabFocus) {
            first = first ? first : widget;
            ++controls;
        }
    }
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    int reached = 0;
    for (int press = 0; press < controls; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Past the page's controls the focus goes on to widgets outside it, which this check is
        // not about. Stopping here also keeps mapTo below valid, as it needs a widget inside the
        // contents.
        if (!page->isAncestorOf(focused)) {
            break;
        }
        EXPECT_TRUE(InView(scroll, focused, FocusPart(focused), available));
        reached = std::max(reached, focused->mapTo(contents, QPoint(0, focused->height())).y());
    }
    // The view started at the top, so a control whose bottom lies beyond the view's height can
    // only have been shown by scrolling.
    EXPECT_GT(reached, scroll->viewport()->height()) << "Tab reached no control below the view";
}

void ExpectEveryPageFits(const std::function<void(int section)>& showSection) {
    ForEveryPage(showSection, [](int, QTabWidget*, int, QWidget* page) {
        const bool fixedSizes = page->objectName() == u"TabSheet13";
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // A child that is a window of its own, such as a drop-down list, has no place on the
            // page to compare.
            if (!widget->isVisibleTo(page) || widget->window() != page->window()) {
                continue;
            }
            const QRect box(widget->mapTo(page, QPoint()), widget->size());
            EXPECT_TRUE(page->rect().contains(box)) << Name(widget) << " lies outside its page";
            if (fixedSizes) {
                // The converters keep their designed heights; each field
                // shows seven digits before the separator, a sign and
                // its decimals whole.
                if (auto* field = qobject_cast<NumericField*>(widget)) {
                    // With a comma and two decimals this is "-9999999,99".
                    const QString widest = QStringLiteral("-9999999") +
                                           AppLocale().decimalSeparator +
                                           QString(field->settings().decimal, u'9');
                    EXPECT_LE(TextNeeds(field, widest), TextRoom(field))
                        << Name(widget) << " too narrow for " << widest.toStdString();
                }
                continue;
            }
            // The larger value is taken for each side. A widget without a hint returns -1 × -1, so
            // its minimum size decides, and where that is 0 × 0 any size passes.
            const QSize needed = widget->minimumSizeHint().expandedTo(widget->minimumSize());
            EXPECT_GE(widget->height(), needed.height()) << Name(widget) << " squeezed";
            EXPECT_GE(widget->width(), needed.width()) << Name(widget) << " squeezed";
            // Only lists told to follow their contents are held to their size hint; others may be
            // narrower than their longest item.
            if (auto* list = qobject_cast<QComboBox*>(widget);
                list && list->sizeAdjustPolicy() == QComboBox::AdjustToContents) {
                EXPECT_GE(list->width(), list->sizeHint().width()) << Name(widget) << " cut";
            }
            auto* edit = qobject_cast<QLineEdit*>(widget);
            // A read-only line edit is taken for a result; one open to typing has no widest text
            // to be measured by.
            if (edit && edit->isReadOnly()) {
                EXPECT_GE(edit->width(), LineEditWidthFor(edit, WidestText(edit)))
                    << Name(widget) << " too narrow for " << WidestText(edit).toStdString();
            }
        }
    });
}

EnglishInterface::EnglishInterface() {
    SetInterfaceLanguage(QStringLiteral("en"));
}

// Russian is set whatever the language was before, so two of these do not nest: the end of the
// inner one would leave the rest of the outer one in Russian.
EnglishInterface::~EnglishInterface() {
    SetInterfaceLanguage(QStringLiteral("ru"));
}
